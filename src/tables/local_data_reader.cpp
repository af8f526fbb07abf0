#include "tables/local_data_reader.h"

#include <list>
#include <map>
#include <unordered_map>

#include "engine/core/engine.h"
#include "tables/data/item_rules.h"
#include "tables/localization_manager.h"

namespace drav {
namespace {

constexpr int NO_CATEGORY = -1;

template <class Row, class Key = int>
class RowIndex {
public:
    template <class Column>
    void Build(std::string_view name, std::vector<Row>& rows, Column column) {
        _rows.clear();
        for (Row& row : rows) {
            if (!_rows.emplace(row.*column, &row).second) {
                throw TableError(fmt::format("{}: the row of Index {} repeats a key", name, row.Index));
            }
        }
    }

    Row* Find(const Key& key) const {
        const auto found = _rows.find(key);
        return found == _rows.end() ? nullptr : found->second;
    }

private:
    std::unordered_map<Key, Row*> _rows;
};

struct Indexes {
    RowIndex<MonsterSpec> monsters;
    RowIndex<BuffSpec> buffs;
    RowIndex<BuffSpec, StateEffectType> buffsByType;
    RowIndex<ObjectSpec> objects;
    RowIndex<ObjectSpec, std::string> objectsByName;
    RowIndex<ChapterSpec> chapters;
    std::map<int, std::map<int, std::vector<const RoomSpec*>>> rooms;
    RowIndex<ItemInfo> itemInfos;
    RowIndex<ItemList> items;
    RowIndex<ItemOption> options;
    RowIndex<ItemEnhance> enhancements;
    RowIndex<ItemDismantle> dismantling;
    RowIndex<CurrencySpec> currencies;
    RowIndex<HeroExpSpec> heroExp;
    RowIndex<WaveExpSpec> waveExp;
    RowIndex<Shop> shop;
    RowIndex<ItemInventory> inventories;
};

struct State : Indexes {
    ReadSeverData& Rows() { return readings.back(); }

    /// The last one is current. Earlier ones stay, because their rows may still be held.
    std::list<ReadSeverData> readings{1};
    bool isSeverOn = false;
    bool isInitialized = false;
};

State& Current() {
    return Engine::Local<State>();
}

void FinishReading(ReadSeverData& rows) {
    for (RoomSpec& row : rows.RoomData) {
        row.BaseMCoinRate = row.MCoinRate;
        row.BaseOCoinRate = row.OCoinRate;
    }
    LocalizationManager::Instance()->Build(rows.Localization);
}

void DeriveFields(ReadSeverData& rows) {
    for (MonsterSpec& row : rows.Monster) {
        row.DieBuffTable = StringToTable(row.DieBuffIdx);
        row.HpBuffTable = StringToTable(row.BHPBuffIdx);
    }
    for (BuffSpec& row : rows.Buff) {
        row.SkillType = SkillNameToType(row.SkillName);
        row.BonusDropRate = row.DieRate;
    }
    for (ShrineSpec& row : rows.Shrine) {
        row.ShrineType = static_cast<ShrineType>(row.Type);
        row.BuffTable = StringToTable(row.BuffIdx);
    }
    for (ObjectSpec& row : rows.Object) row.BuffTable = StringToTable(row.BuffIdx);
    for (ChapterSpec& row : rows.Chapter) {
        row.NormalDropTable = StringToTable(row.ItemIdx);
        row.EleteDropTable = StringToTable(row.EMobItemIdx);
    }
}

/// Once for each file, when it is read.
void LogBadSkillNames(const ReadSeverData& rows) {
    for (const BuffSpec& row : rows.Buff) {
        if (row.SkillType == StateEffectType::None) Log::Error("잘못된 스킬이름입니다. {}", row.SkillName);
    }
}

void BuildIndexes(Indexes& indexes, ReadSeverData& rows) {
    indexes.monsters.Build("Monster.Index", rows.Monster, &LocalSpec::Index);
    indexes.buffs.Build("Buff.Index", rows.Buff, &LocalSpec::Index);
    indexes.buffsByType.Build("Buff.SkillType", rows.Buff, &BuffSpec::SkillType);
    indexes.objects.Build("Object.Index", rows.Object, &LocalSpec::Index);
    indexes.objectsByName.Build("Object.Name", rows.Object, &ObjectSpec::Name);
    indexes.chapters.Build("Chapter.Index", rows.Chapter, &LocalSpec::Index);
    indexes.rooms.clear();
    for (const RoomSpec& row : rows.RoomData) indexes.rooms[row.Chapter][row.Room].push_back(&row);
    indexes.itemInfos.Build("ItemInfo.Index", rows.ItemInfo, &LocalSpec::Index);
    indexes.items.Build("ItemList.Index", rows.ItemList, &LocalSpec::Index);
    indexes.options.Build("ItemOption.Index", rows.ItemOption, &LocalSpec::Index);
    indexes.enhancements.Build("ItemEnhance.EnhanLv", rows.ItemEnhance, &ItemEnhance::EnhanLv);
    indexes.dismantling.Build("ItemDismantle.Grade", rows.ItemDismantle, &ItemDismantle::Grade);
    indexes.currencies.Build("Currency.Index", rows.Currency, &LocalSpec::Index);
    indexes.heroExp.Build("HeroExp.Level", rows.HeroExp, &HeroExpSpec::Level);
    indexes.waveExp.Build("WaveExp.Wave", rows.WaveExp, &WaveExpSpec::Wave);
    indexes.shop.Build("Shop.Rno", rows.Shop, &Shop::Rno);
    indexes.inventories.Build("ItemInventory.Index", rows.ItemInventory, &LocalSpec::Index);
}

template <class Rows, class Predicate>
auto Select(Rows& rows, Predicate matches) {
    std::vector<decltype(rows.data())> selected;
    for (auto& row : rows) {
        if (matches(row)) selected.push_back(&row);
    }
    return selected;
}

/// Without these the game has nothing to start: the hero it plays, the chapter that the lobby plays with its rooms,
/// the items that the player owns, and the texts of every screen.
void RequirePlayable(const ReadSeverData& rows) {
    const auto require = [](bool holds, std::string_view lack, auto... arguments) {
        if (!holds) throw TableError("table file: " + fmt::format(fmt::runtime(lack), arguments...));
    };
    require(FindRow(rows.Hero, &HeroSpec::Index, PLAYED_HERO), "it has no Hero row of Index {}", PLAYED_HERO);
    require(FindRow(rows.Chapter, &ChapterSpec::Index, FIRST_CHAPTER), "it has no Chapter row of Index {}",
            FIRST_CHAPTER);
    require(std::ranges::any_of(rows.RoomData, [](const RoomSpec& row) { return row.Chapter == FIRST_CHAPTER; }),
            "it has no RoomData rows of chapter {}", FIRST_CHAPTER);
    require(!rows.ItemList.empty() && !rows.ItemInfo.empty(), "it has no ItemList or no ItemInfo rows");
    // The first row names the languages.
    require(rows.Localization.size() > 1, "it has no Localization rows");
}

}  // namespace

bool LocalDataReader::ReadServerData(std::string_view json) {
    try {
        ReadSeverData rows = ParseTableFile(json);
        RequirePlayable(rows);
        DeriveFields(rows);
        LogBadSkillNames(rows);
        // Built aside, so that a file that cannot be built is refused before it replaces anything.
        Indexes trial;
        BuildIndexes(trial, rows);
        FinishReading(Current().readings.emplace_back(std::move(rows)));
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
            FinishReading(state.Rows());
        }
        DeriveFields(state.Rows());
        // A server file's were logged as it was read.
        if (!state.isSeverOn) LogBadSkillNames(state.Rows());
        BuildIndexes(state, state.Rows());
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

int LocalDataReader::GetMainBuffMaxLevel() {
    return Tables().MainBuffLevel.empty() ? 0 : Tables().MainBuffLevel.back().Level;
}

int LocalDataReader::GetMaxRoomNumber(int chapter) {
    const auto rooms = Current().rooms.find(chapter);
    return rooms == Current().rooms.end() ? 0 : std::max(0, rooms->second.rbegin()->first);
}

std::vector<const RoomSpec*> LocalDataReader::GetRoomSpec(int chapter, int room) {
    const auto rooms = Current().rooms.find(chapter);
    if (rooms == Current().rooms.end() || !rooms->second.contains(room)) return {};
    return rooms->second.at(room);
}

std::vector<RoomSpec>& LocalDataReader::GetAllRoomSpec() {
    return Current().Rows().RoomData;
}

BuffSpec* LocalDataReader::GetBuffSpec(int index) {
    return Current().buffs.Find(index);
}

BuffSpec* LocalDataReader::GetBuffSpec(StateEffectType type) {
    return Current().buffsByType.Find(type);
}

std::vector<BuffSpec*> LocalDataReader::GetBuffSpecs() {
    return GetBuffSpecsFilter(NO_CATEGORY);
}

std::vector<BuffSpec*> LocalDataReader::GetBuffSpecs(int category) {
    return Select(Current().Rows().Buff,
                  [=](const BuffSpec& row) { return row.Type != NO_CATEGORY && row.Type == category; });
}

std::vector<BuffSpec*> LocalDataReader::GetBuffSpecsFilter(int excludedCategory) {
    return Select(Current().Rows().Buff,
                  [=](const BuffSpec& row) { return row.Type != NO_CATEGORY && row.Type != excludedCategory; });
}

std::vector<BuffSpec*> LocalDataReader::GetBuffSpecsChapter(int chapter) {
    return Select(Current().Rows().Buff, [=](const BuffSpec& row) {
        return row.Chapter != 0 && row.Chapter <= chapter && !row.isSelectEnd && !row.isSelect;
    });
}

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

std::vector<const Shop*> LocalDataReader::GetShopsSpec(int group) {
    return Select(Tables().Shop, [=](const Shop& row) { return row.Index == group; });
}

}  // namespace drav
