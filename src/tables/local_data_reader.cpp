/*
 * Keeps the table readings and answers the game's lookups from the newest one. A server's file
 * goes through `ReadServerData`, then `SetSeverOn(true)`, then `ReadLocalData`; without a server,
 * `ReadLocalData` alone reads the shipped tables. In both cases `ReadLocalData` derives the fields
 * and builds the indexes, so lookups should wait until it has returned true. Some lookups use an
 * index and others scan the rows, but both give pointers into the reading itself.
 */
#include "tables/local_data_reader.h"

#include <list>

#include "engine/core/engine.h"
#include "tables/data/item_rules.h"
#include "tables/localization_manager.h"

namespace drav {
namespace {

// A buff row with this `Type` belongs to no category, and the category lookups leave it out.
constexpr int NO_CATEGORY = -1;

// A list, unlike a vector, does not move its elements when one is added, so pointers into earlier
// readings stay valid. It starts with one empty reading, so `Rows` has something to return before
// anything is read.
struct State : TableIndexes {
    ReadSeverData& Rows() { return readings.back(); }

    /// The last one is current. Earlier ones stay, because their rows may still be held.
    std::list<ReadSeverData> readings{1};
    // Tells `ReadLocalData` to use the newest reading as it is instead of reading the shipped
    // tables.
    bool isSeverOn = false;
    bool isInitialized = false;
};

State& Current() {
    return Engine::Local<State>();
}

// Must run once for each reading. The room rows can be changed through `GetAllRoomSpec`, and the
// Base fields keep the rates that the file gave; a second run would overwrite them with changed
// ones.
void FinishReading(ReadSeverData& rows) {
    for (RoomSpec& row : rows.RoomData) {
        row.BaseMCoinRate = row.MCoinRate;
        row.BaseOCoinRate = row.OCoinRate;
    }
    LocalizationManager::Instance()->Build(rows.Localization);
}

template <class Rows, class Predicate>
auto Select(Rows& rows, Predicate matches) {
    // The pointer type follows the table: const rows give const pointers, and the Buff rows,
    // passed as mutable, give pointers that callers may write through.
    std::vector<decltype(rows.data())> selected;
    for (auto& row : rows) {
        if (matches(row)) selected.push_back(&row);
    }
    return selected;
}

}  // namespace

bool LocalDataReader::ReadServerData(std::string_view json) {
    try {
        // `ReadTableFile` finishes before the list grows, so a refused file leaves the earlier
        // reading current. After a success the indexes still point into the earlier reading until
        // `ReadLocalData` builds them anew.
        FinishReading(Current().readings.emplace_back(ReadTableFile(json)));
        return true;
    } catch (const TableError& error) {
        Log::Error("{}", error.what());
        return false;
    }
}

bool LocalDataReader::ReadLocalData() {
    State& state = Current();
    try {
        if (!state.isSeverOn) {
            ReadShippedTables(state.readings.emplace_back());
            // Done only for shipped tables, because `ReadServerData` has already finished a served
            // reading.
            FinishReading(state.Rows());
        }
        DeriveFields(state.Rows());
        // A server file's were logged as it was read.
        if (!state.isSeverOn) LogBadSkillNames(state.Rows());
        // Comes after `DeriveFields`, since the buffs are also indexed by their derived
        // `SkillType`.
        state.Build(state.Rows());
    } catch (const TableError& error) {
        Log::Error("{}", error.what());
        return false;
    }
    state.isInitialized = true;
    return true;
}

bool LocalDataReader::IsInitialized() {
    return Current().isInitialized;
}

bool LocalDataReader::IsSeverOn() {
    return Current().isSeverOn;
}

void LocalDataReader::SetSeverOn(bool on) {
    Current().isSeverOn = on;
}

const ReadSeverData& LocalDataReader::Tables() {
    return Current().Rows();
}

// The hero, gimmick, shrine and main buff level tables have no index, so these lookups scan, and a
// repeated key gives the first row instead of an error.
const HeroSpec* LocalDataReader::GetHeroSpec(int index) {
    return FindRow(Tables().Hero, &HeroSpec::Index, index);
}

const MonsterSpec* LocalDataReader::GetMonsterSpec(int index) {
    return Current().monsters.Find(index);
}

const GimmickSpec* LocalDataReader::GetGimmickSpec(int index) {
    return FindRow(Tables().Gimmick, &GimmickSpec::Index, index);
}

const ShrineSpec* LocalDataReader::GetShrineSpec(int index) {
    return FindRow(Tables().Shrine, &ShrineSpec::Index, index);
}

// Matches the row's `Index`, not its `Chapter` column.
const ChapterSpec* LocalDataReader::GetChapterSpec(int chapter) {
    return Current().chapters.Find(chapter);
}

const ObjectSpec* LocalDataReader::GetObjectSpec(int index) {
    return Current().objects.Find(index);
}

const ObjectSpec* LocalDataReader::GetObjectSpec(const std::string& name) {
    return Current().objectsByName.Find(name);
}

const HeroExpSpec* LocalDataReader::GetHeroExpSpec(int level) {
    return Current().heroExp.Find(level);
}

const WaveExpSpec* LocalDataReader::GetWaveExpSpec(int wave) {
    return Current().waveExp.Find(wave);
}

const MainBuffLevel* LocalDataReader::GetMainBuffLevel(int level) {
    return FindRow(Tables().MainBuffLevel, &MainBuffLevel::Level, level);
}

// Takes the last row without comparing, so the table must list its levels in ascending order. An
// empty table gives 0.
int LocalDataReader::GetMainBuffMaxLevel() {
    return Tables().MainBuffLevel.empty() ? 0 : Tables().MainBuffLevel.back().Level;
}

int LocalDataReader::GetMaxRoomNumber(int chapter) {
    const auto rooms = Current().rooms.find(chapter);
    // The rooms are sorted by number, so the last key is the highest: rooms 1, 2 and 15 give 15,
    // although there are three.
    return rooms == Current().rooms.end() ? 0 : std::max(0, rooms->second.rbegin()->first);
}

std::vector<const RoomSpec*> LocalDataReader::GetRoomSpec(int chapter, int room) {
    const auto rooms = Current().rooms.find(chapter);
    // Looks before it reads, because `[]` would add an empty room to the index and so could change
    // what `GetMaxRoomNumber` returns.
    if (rooms == Current().rooms.end() || !rooms->second.contains(room)) return {};
    return rooms->second.at(room);
}

// Values written here also show in `GetRoomSpec`, which points to the same rows. Adding or
// removing rows would leave the room index with stale addresses, and changing `Chapter` or `Room`
// would not move a row within it.
std::vector<RoomSpec>& LocalDataReader::GetAllRoomSpec() {
    return Current().Rows().RoomData;
}

// The row is the shared one, so a change to it is seen by every later lookup in this reading.
BuffSpec* LocalDataReader::GetBuffSpec(int index) {
    return Current().buffs.Find(index);
}

BuffSpec* LocalDataReader::GetBuffSpec(StateEffectType type) {
    return Current().buffsByType.Find(type);
}

std::vector<BuffSpec*> LocalDataReader::GetBuffSpecs() {
    // Excluding the category that is left out anyway gives the rows of all real categories.
    return GetBuffSpecsFilter(NO_CATEGORY);
}

std::vector<BuffSpec*> LocalDataReader::GetBuffSpecs(int category) {
    // The first test makes a request for category -1 return nothing instead of the rows without a
    // category.
    return Select(Current().Rows().Buff,
                  [=](const BuffSpec& row) { return row.Type != NO_CATEGORY && row.Type == category; });
}

std::vector<BuffSpec*> LocalDataReader::GetBuffSpecsFilter(int excludedCategory) {
    return Select(Current().Rows().Buff,
                  [=](const BuffSpec& row) { return row.Type != NO_CATEGORY && row.Type != excludedCategory; });
}

std::vector<BuffSpec*> LocalDataReader::GetBuffSpecsChapter(int chapter) {
    return Select(Current().Rows().Buff, [=](const BuffSpec& row) {
        // A row opens at its chapter and stays open: with `chapter` 3, rows of 1, 2 and 3 qualify
        // and one of 4 does not. `Chapter` 0 keeps a row out altogether, and either selection flag
        // removes it.
        return row.Chapter != 0 && row.Chapter <= chapter && !row.isSelectEnd && !row.isSelect;
    });
}

// Scans for the first row with both this item and this grade; the overload below takes the row's
// own `Index` instead.
const ItemInfo* LocalDataReader::GetItemInfoSpec(int itemIdx, int grade) {
    return FindItemInfo(Tables().ItemInfo, itemIdx, grade);
}

const ItemInfo* LocalDataReader::GetItemInfoSpec(int index) {
    return Current().itemInfos.Find(index);
}

const ItemList* LocalDataReader::GetItemListSpec(int itemIdx) {
    return Current().items.Find(itemIdx);
}

const ItemOption* LocalDataReader::GetItemOptionSpec(int index) {
    return Current().options.Find(index);
}

const ItemEnhance* LocalDataReader::GetItemLevelSpec(int level) {
    return Current().enhancements.Find(level);
}

std::vector<const ItemEnhance*> LocalDataReader::GetItemLevelSpecs(int highestLevel) {
    // Includes `highestLevel` itself, and keeps the order of the file rather than sorting by
    // level.
    return Select(Tables().ItemEnhance, [=](const ItemEnhance& row) { return row.EnhanLv <= highestLevel; });
}

const ItemDismantle* LocalDataReader::GetItemDismantleSpec(int grade) {
    return Current().dismantling.Find(grade);
}

int LocalDataReader::MaxGrade() {
    return TopGrade(Tables());
}

const ItemInventory* LocalDataReader::GetItemInventorySpec(int index) {
    return Current().inventories.Find(index);
}

const CurrencySpec* LocalDataReader::GetCurrencySpec(int index) {
    return Current().currencies.Find(index);
}

const Shop* LocalDataReader::GetShopSpec(int rowNumber) {
    return Current().shop.Find(rowNumber);
}

// `group` is the `Index` that shop rows share, whereas `GetShopSpec` finds a single row by its
// unique `Rno`. An unknown group gives an empty list.
std::vector<const Shop*> LocalDataReader::GetShopsSpec(int group) {
    return Select(Tables().Shop, [=](const Shop& row) { return row.Index == group; });
}

}  // namespace drav
