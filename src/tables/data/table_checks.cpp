#include "tables/data/table_checks.h"

#include <fmt/format.h>

#include <map>
#include <unordered_map>
#include <unordered_set>

#include "engine/core/log.h"
#include "tables/data/item_rules.h"
#include "tables/data/table_ranges.h"

namespace drav {
namespace {

// As the first id of a shrine's buff list, these stand for whole categories.
constexpr int CATEGORY_IDS[] = {100, 101, 102, 200};
constexpr int OFFERED_CURRENCIES[] = {1, 2, 3};
constexpr int SHOP_ROWS[] = {
    ShopRow::FIRST_COIN_PACK, ShopRow::FIRST_COIN_PACK + 1, ShopRow::FIRST_COIN_PACK + 2, ShopRow::AD_ENERGY,
    ShopRow::JEWEL_ENERGY,    ShopRow::NORMAL_CHEST,        ShopRow::EPIC_CHEST,          ShopRow::REVIVAL};
constexpr int ANY_STONE[] = {0, 36};
constexpr size_t NAMED_AT_MOST = 12;
/// Each row of a wave is bounded, but not how many rows a wave has. Every monster of a wave is queued and its spawn
/// shown at once, so a wave of thousands would fill the memory before the first of them fights.
constexpr int MOST_WAVE_MONSTERS = 4 * MOST_MONSTERS;

/// What is missing, each thing once, grouped by what it is. Only the first few of a group are named; the rest are
/// counted, so that a file that lacks thousands of things costs no more than one that lacks a few.
class Lacks {
public:
    void Need(bool present, const std::string& what, const std::string& which) {
        if (present) return;
        Group& group = GroupOf(what);
        if (!group.seen.insert(which).second) return;
        ++group.count;
        if (group.named.size() < NAMED_AT_MOST) group.named.push_back(which);
    }

    void Need(bool present, const std::string& what, int which) { Need(present, what, std::to_string(which)); }

    /// Each of `from` to `to` must be a key of `present`. Costs no more than the keys there are, however wide the
    /// range.
    template <class Keys>
    void NeedEach(const Keys& present, int64_t from, int64_t to, const std::string& what) {
        int64_t inRange = 0;
        for (const int key : present) inRange += key >= from && key <= to;
        const int64_t missing = std::max<int64_t>(0, to - from + 1 - inRange);
        if (missing == 0) return;
        Count(what, missing);
        for (int64_t key = from, named = 0; key <= to && named < missing && Naming(what); ++key) {
            if (present.contains(static_cast<int>(key))) continue;
            Name(what, std::to_string(key));
            ++named;
        }
    }

    /// Counts that many more things of `what`, which no call of `Need` names; `Name` may then name a few of them.
    void Count(const std::string& what, int64_t count) { GroupOf(what).count += static_cast<size_t>(count); }
    /// Whether another name of `what` would be shown.
    bool Naming(const std::string& what) { return GroupOf(what).named.size() < NAMED_AT_MOST; }
    void Name(const std::string& what, std::string which) { GroupOf(what).named.push_back(std::move(which)); }

    void ThrowAny() const {
        if (_groups.empty()) return;
        std::vector<std::string> parts;
        for (const Group& group : _groups) {
            std::string part = fmt::format("{} {}", group.what, fmt::join(group.named, ", "));
            if (group.count > group.named.size()) part += fmt::format(" and {} more", group.count - group.named.size());
            parts.push_back(std::move(part));
        }
        throw TableError(fmt::format("table file: it lacks {}", fmt::join(parts, "; ")));
    }

private:
    struct Group {
        std::string what;
        std::vector<std::string> named;
        std::unordered_set<std::string> seen;
        size_t count = 0;
    };

    Group& GroupOf(const std::string& what) {
        // There are a few groups, each named in the code.
        auto group = std::ranges::find(_groups, what, &Group::what);
        if (group == _groups.end()) group = _groups.insert(group, {what});
        return *group;
    }

    std::vector<Group> _groups;
};

/// The values of a column, for checks that would otherwise walk the rows once for each value that they look for.
template <class Rows, class Column>
std::unordered_set<int> Keys(const Rows& rows, Column column) {
    std::unordered_set<int> keys;
    for (const auto& row : rows) keys.insert(row.*column);
    return keys;
}

bool NamesCategories(const std::vector<int>& ids) {
    return !ids.empty() && std::ranges::find(CATEGORY_IDS, ids.front()) != std::end(CATEGORY_IDS);
}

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

void RequireRooms(const ReadSeverData& tables, const TableIndexes& indexes, Lacks& lacks) {
    const auto& rooms = indexes.rooms.at(FIRST_CHAPTER);
    for (int room = 1; room <= CHAPTER_ROOMS; ++room) {
        lacks.Need(rooms.contains(room), fmt::format("RoomData rows of chapter {} for room", FIRST_CHAPTER), room);
    }
    for (const auto& [room, rows] : rooms) {
        lacks.Need(room >= 1 && room <= CHAPTER_ROOMS, fmt::format("a room of chapter {} numbered", FIRST_CHAPTER),
                   room);
    }
    const auto shrines = Keys(tables.Shrine, &ShrineSpec::Index);
    for (const RoomSpec& row : tables.RoomData) {
        if (row.MobCnt > 0) lacks.Need(indexes.monsters.Find(row.MobIdx), "Monster rows", row.MobIdx);
        if (row.ShrineIdx != 0) lacks.Need(shrines.contains(row.ShrineIdx), "Shrine rows", row.ShrineIdx);
    }
    for (int index = 1; index <= SCENE_OBJECTS; ++index) lacks.Need(indexes.objects.Find(index), "Object rows", index);
    for (int index = 1; index <= SCENE_GIMMICKS; ++index) {
        lacks.Need(FindRow(tables.Gimmick, &GimmickSpec::Index, index), "Gimmick rows", index);
    }
}

void RequireWavesThatCanBeFought(const TableIndexes& indexes) {
    for (const auto& [room, rows] : indexes.rooms.at(FIRST_CHAPTER)) {
        std::map<int, int> monsters;
        for (const RoomSpec* row : rows) monsters[row->WvIdx] += row->MobCnt;
        for (const auto& [wave, count] : monsters) {
            if (count <= MOST_WAVE_MONSTERS) continue;
            throw TableError(fmt::format("table file: room {} of chapter {} sends {} monsters in wave {}, more than {}",
                                         room, FIRST_CHAPTER, count, wave, MOST_WAVE_MONSTERS));
        }
    }
}

void RequireAbilities(const ReadSeverData& tables, const TableIndexes& indexes, Lacks& lacks) {
    for (const ShrineSpec& row : tables.Shrine) {
        if (!NamesCategories(row.BuffTable)) {
            for (const int buff : row.BuffTable) lacks.Need(indexes.buffs.Find(buff), "Buff rows", buff);
        }
        if (row.ShrineType == ShrineType::SummonShrine) {
            lacks.Need(indexes.monsters.Find(static_cast<int>(row.Value1)), "Monster rows",
                       static_cast<int>(row.Value1));
        }
    }
    lacks.Need(std::ranges::any_of(
                   tables.Buff, [](const BuffSpec& row) { return row.Chapter != 0 && row.Chapter <= FIRST_CHAPTER; }),
               "Buff rows that offer a level-up card in chapter", FIRST_CHAPTER);
    const HeroSpec& hero = *FindRow(tables.Hero, &HeroSpec::Index, PLAYED_HERO);
    lacks.NeedEach(Keys(tables.MainBuffLevel, &MainBuffLevel::Level), 0, hero.MBLvMax, "MainBuffLevel rows of Level");
    // The hero starts at level 1 and must be able to reach the next, and each level up to the highest that the table
    // names. That may be any key, up to the largest integer, so the levels are counted from the rows that exist.
    const int highest = tables.HeroExp.empty() ? 0 : std::ranges::max(tables.HeroExp, {}, &HeroExpSpec::Level).Level;
    lacks.NeedEach(Keys(tables.HeroExp, &HeroExpSpec::Level), 1, std::max(highest, 2), "HeroExp rows of Level");
}

/// Each item has an ItemInfo row of each grade 1 to `grades`. Items and grades may both be many, so rather than look
/// for each pair, the pairs that each item has are counted.
void RequireEveryGrade(const ReadSeverData& tables, int grades, Lacks& lacks) {
    std::unordered_map<int, std::unordered_set<int>> gradesOf;
    for (const ItemInfo& row : tables.ItemInfo) {
        if (row.Grade >= 1 && row.Grade <= grades) gradesOf[row.ItemIdx].insert(row.Grade);
    }
    const std::string what = "ItemInfo rows of item and grade";
    for (const ItemList& item : tables.ItemList) {
        const auto found = gradesOf.find(item.Index);
        const auto& has = found == gradesOf.end() ? std::unordered_set<int>{} : found->second;
        // Item indexes are unique, as the trial build of the indexes found, so no pair is counted twice.
        const int missing = grades - static_cast<int>(has.size());
        if (missing == 0) continue;
        lacks.Count(what, missing);
        for (int grade = 1, named = 0; grade <= grades && named < missing && lacks.Naming(what); ++grade) {
            if (has.contains(grade)) continue;
            lacks.Name(what, fmt::format("{}/{}", item.Index, grade));
            ++named;
        }
    }
}

void RequireItems(const ReadSeverData& tables, const TableIndexes& indexes, Lacks& lacks) {
    const ChapterSpec& chapter = *indexes.chapters.Find(FIRST_CHAPTER);
    for (const auto* drops : {&chapter.NormalDropTable, &chapter.EleteDropTable}) {
        for (const int drop : *drops) lacks.Need(indexes.itemInfos.Find(drop), "ItemInfo rows", drop);
    }
    for (const int stone : {chapter.StoneIdx, chapter.EMobStoneIdx}) {
        lacks.Need(ItemKindOfStone(stone) || std::ranges::find(ANY_STONE, stone) != std::end(ANY_STONE),
                   "a stone numbered", stone);
    }
    // Grades are 1 to n, and fusion turns each into the next.
    const int grades = static_cast<int>(tables.ItemDismantle.size());
    for (int grade = 1; grade <= std::max(grades, 1); ++grade) {
        lacks.Need(indexes.dismantling.Find(grade), "ItemDismantle rows of Grade", grade);
    }
    RequireEveryGrade(tables, grades, lacks);
    for (const ItemInfo& info : tables.ItemInfo) {
        lacks.Need(indexes.items.Find(info.ItemIdx), "ItemList rows", info.ItemIdx);
        for (const int option : {info.MainOption1, info.MainOption2, info.MainOption3}) {
            if (option != 0) lacks.Need(indexes.options.Find(option), "ItemOption rows", option);
        }
        for (const std::string* list : {&info.subOption1, &info.subOption2, &info.subOption3}) {
            for (const int option : StringToTable(*list)) {
                if (option != 0) lacks.Need(indexes.options.Find(option), "ItemOption rows", option);
            }
        }
    }
    const int highestLevel =
        tables.ItemInfo.empty() ? 0 : std::ranges::max(tables.ItemInfo, {}, &ItemInfo::maxLv).maxLv;
    lacks.NeedEach(Keys(tables.ItemEnhance, &ItemEnhance::EnhanLv), 1, highestLevel, "ItemEnhance rows of EnhanLv");
    for (const int currency : OFFERED_CURRENCIES)
        lacks.Need(indexes.currencies.Find(currency), "Currency rows", currency);
    for (int stone = FIRST_STONE_ID; stone <= LAST_STONE_ID; ++stone) {
        lacks.Need(indexes.currencies.Find(stone), "Currency rows", stone);
    }
    for (const int row : SHOP_ROWS) lacks.Need(indexes.shop.Find(row), "Shop rows of Rno", row);
    lacks.Need(indexes.inventories.Find(1), "ItemInventory rows", 1);
}

/// The texts that the tables name; the screens' own are shipped with the game.
void RequireTexts(const ReadSeverData& tables, Lacks& lacks) {
    std::unordered_set<std::string> names;
    std::unordered_set<int> keys;
    for (const LocalizeText& row : tables.Localization) {
        names.insert(row.Name);
        keys.insert(row.Index);
    }
    const auto name = [&](const std::string& text) { lacks.Need(names.contains(text), "texts named", text); };
    const auto key = [&](int text) { lacks.Need(keys.contains(text), "texts of Index", text); };
    for (const ItemList& row : tables.ItemList) name(row.Name);
    for (const CurrencySpec& row : tables.Currency) name(row.Name);
    for (const BuffSpec& row : tables.Buff) {
        name(row.SkillName);
        name(row.SkillName + "_Ex");
    }
    for (const ItemOption& row : tables.ItemOption) key(row.LocalCode);
    for (const ItemInfo& row : tables.ItemInfo) key(row.LocalCode);
}

}  // namespace

void RequireComplete(const ReadSeverData& tables, const TableIndexes& indexes) {
    Lacks lacks;
    RequireRooms(tables, indexes, lacks);
    RequireAbilities(tables, indexes, lacks);
    RequireItems(tables, indexes, lacks);
    RequireTexts(tables, lacks);
    lacks.ThrowAny();
}

void LogBadSkillNames(const ReadSeverData& rows) {
    for (const BuffSpec& row : rows.Buff) {
        if (row.SkillType == StateEffectType::None) Log::Error("잘못된 스킬이름입니다. {}", row.SkillName);
    }
}

ReadSeverData ReadTableFile(std::string_view json) {
    ReadSeverData rows = ParseTableFile(json);
    RequirePlayable(rows);
    KeepInRange(rows);
    DeriveFields(rows);
    LogBadSkillNames(rows);
    // Built aside, so that a file that cannot be built is refused before it replaces anything.
    TableIndexes trial;
    trial.Build(rows);
    RequireWavesThatCanBeFought(trial);
    RequireComplete(rows, trial);
    return rows;
}

}  // namespace drav
