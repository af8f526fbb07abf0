/*
 * Holds each number of a table file to the range that its column's meaning allows. `KeepInRange`
 * walks the tables, their rows and their fields, looks up the range by table and column name in
 * `COLUMNS`, and lets `Bound` either clamp the value or refuse the file. The names in `COLUMNS`
 * must therefore match those that `ForEachField` passes. Run it before fields are derived, so that
 * a derived copy such as `BonusDropRate` takes the bounded number.
 */
#include "tables/data/table_ranges.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/serial/text.h"
#include "tables/data/item_rules.h"
#include "tables/data/spec_fields.h"

namespace drav {
namespace {

// Both ends belong to the range. They are doubles so that one type serves the int and the float
// columns.
struct Range {
    double least;
    double most;
    /// Whether a value below `least` means that the file cannot be played, rather than that it is read as `least`.
    bool refused = false;
};

/// Keys, ids and kinds stay as they are: they name rows, which the file's checks find or miss.
constexpr Range KEY{-2147483648.0, 2147483647.0};
// From here to `DROPS`, a negative number refuses the file, while one that is too large is only
// lowered. A speed of -1 throws, 0 stays and 80 becomes 50.
constexpr Range SPEED{0, MOST_SPEED, true};
constexpr Range TIME{0, MOST_SECONDS, true};
constexpr Range HEALTH{0, MOST_HEALTH, true};
constexpr Range MONSTERS{0, MOST_MONSTERS, true};
constexpr Range DROPS{0, MOST_DROPS, true};
// From here on nothing is refused: an attack of -5 is read as 0 and one of 250,000 as 100,000.
constexpr Range POWER{0, MOST_POWER};
constexpr Range DISTANCE{0, MOST_DISTANCE};
// Chances are written as percentages, so 100 means that the event is certain and 150 is read as
// 100.
constexpr Range CHANCE{0, 100};
constexpr Range PERCENT{0, MOST_PERCENT};
constexpr Range FRACTION{0, 1};
constexpr Range LEVEL{0, MOST_LEVEL};
constexpr Range GAIN{0, MOST_GAIN};
constexpr Range WEIGHT{0, MOST_WEIGHT};
constexpr Range AMOUNT{0, LARGEST_AMOUNT};

// One table has several entries, one for each range that its columns use.
struct Columns {
    std::string_view table;
    // Split at single blanks and compared exactly, including case: `maxLv` of ItemInfo and `MaxLv`
    // of Buff are different names.
    std::string_view names;  ///< Joined by blanks.
    Range range;
};

/// Every number column of every table, by what it means to the game.
constexpr Columns COLUMNS[] = {
    {"Hero", "Index", KEY},
    {"Hero", "AtkSpd MoveSpd JMvSpd", SPEED},
    {"Hero", "KBDelay", TIME},
    {"Hero", "HP", HEALTH},
    {"Hero", "Atk HPRegen", POWER},
    {"Hero", "Range KBDis", DISTANCE},
    {"Hero", "CrtRate DodgeRate", CHANCE},
    {"Hero", "CrtDam MBPlus MBMinus RangeUp AtkSpdUp WAniSpdUp MvSpdUp", PERCENT},
    {"Hero", "JStopZone JFastZone", FRACTION},
    {"Hero", "MBLvMax", LEVEL},
    {"Hero", "FeverMax FeverMinus", AMOUNT},
    {"Monster", "Index", KEY},
    {"Monster", "AtkSpd ProjectileSpd MoveSpd", SPEED},
    {"Monster", "AtkDelay", TIME},
    {"Monster", "HP", HEALTH},
    {"Monster", "DieBuffCnt BHPCnt", DROPS},
    {"Monster", "Atk", POWER},
    {"Monster", "ProjectileZone Range DetectRng KBDis", DISTANCE},
    {"Monster", "CrtRate DieRate BuffHPPercent AtkRate", CHANCE},
    {"Monster", "CrtDam", PERCENT},
    {"Monster", "FeverPlus", GAIN},
    {"Object", "Index", KEY},
    {"Object", "HP", HEALTH},
    {"Object", "DieBuffCnt", DROPS},
    {"Object", "DieRate", CHANCE},
    {"Buff", "Index Type Chapter Color", KEY},
    {"Buff", "Time", TIME},
    {"Buff", "MaxLv", LEVEL},
    {"Buff", "Rate", WEIGHT},
    {"Buff", "DieRate HPRate ShrineRate", CHANCE},
    {"Buff", "Value1 Value2 Value3 Value4 Value5", PERCENT},
    {"MainBuffLevel", "Index Level", KEY},
    {"MainBuffLevel", "AniSpd", SPEED},
    {"MainBuffLevel", "MaxTime", TIME},
    {"ItemList", "Index Type WType", KEY},
    {"ItemInfo", "Index ItemIdx Grade MainOption1 MainOption2 MainOption3 LocalCode", KEY},
    {"ItemInfo", "maxLv", LEVEL},
    {"ItemInfo", "IncValue MOValue1 MOValue2 MOValue3", PERCENT},
    {"ItemOption", "Index optionIndex LocalCode", KEY},
    {"ItemOption", "value1 value2", PERCENT},
    // A summoning shrine's first value names a monster, its second is their level and its third their number.
    {"Shrine", "Index Type", KEY},
    {"Shrine", "Value1", AMOUNT},
    {"Shrine", "Value3", MONSTERS},
    {"Shrine", "Value2", LEVEL},
    {"Shrine", "CoinMin CoinMax", GAIN},
    {"Gimmick", "Index", KEY},
    {"Gimmick", "AtkSpd ProjectileSpd", SPEED},
    {"Gimmick", "Atk", POWER},
    {"Gimmick", "ProjectileZone Value1 Value2", DISTANCE},
    {"Chapter", "Index Chapter Difficulty StoneIdx EMobStoneIdx", KEY},
    {"Chapter", "ItemCnt StoneCnt EMobItemCnt EMobStoneCnt", DROPS},
    {"Chapter", "MobItemRate ObItemRate MobStoneRate ObStoneRate EMobItemRate EMobStoneRate", CHANCE},
    {"Chapter", "EnergyCost", AMOUNT},
    {"RoomData", "Index Chapter Room ShrineIdx WvIdx MobIdx", KEY},
    {"RoomData", "MobCnt", MONSTERS},
    {"RoomData", "MobLv", LEVEL},
    {"RoomData", "MCoinRate OCoinRate", CHANCE},
    {"RoomData", "MCoinMin MCoinMax OCoinMin OCoinMax Exp", GAIN},
    {"ItemEnhance", "Index EnhanLv", KEY},
    {"ItemEnhance", "EStone Coin", AMOUNT},
    {"ItemDismantle", "Index Grade", KEY},
    {"ItemDismantle", "Coin EStone", AMOUNT},
    {"Currency", "Index", KEY},
    {"HeroExp", "Index Level", KEY},
    {"HeroExp", "Exp", AMOUNT},
    {"WaveExp", "Index Wave", KEY},
    {"WaveExp", "Exp", GAIN},
    {"Shop", "Index Rno Type PriceType", KEY},
    {"Shop", "Count LimitedCount Price", AMOUNT},
    {"ItemInventory", "Index", KEY},
    {"ItemInventory", "MaxCount AddCount AddCost IncAddCost", AMOUNT},
    {"Localization", "Index", KEY},
};

// Searches the entries in order, so a column listed twice for one table would take its first
// range. The same column name may have other meanings in other tables: `Exp` is an amount in
// HeroExp but a gain in WaveExp, which is why the table is compared too. The result refers into
// `COLUMNS` and stays valid. A column without an entry throws `std::logic_error` rather than
// `TableError`, so `ReadServerData` does not take it for a bad file.
const Range& RangeOf(std::string_view table, std::string_view column) {
    for (const Columns& columns : COLUMNS) {
        if (columns.table != table) continue;
        for (const std::string_view name : Split(columns.names, " ")) {
            if (name == column) return columns.range;
        }
    }
    // A column added to a table must be given its meaning above.
    throw std::logic_error(fmt::format("the number column {}.{} has no range", table, column));
}

// `table`, `index` and `column` serve only the message, which leads a reader of the log to the
// cell.
template <class Number>
void Bound(Number& value, const Range& range, std::string_view table, int index, std::string_view column) {
    // This must come before the clamp, which would turn the negative value into `least` and hide
    // it.
    if (range.refused && value < range.least) {
        throw TableError(fmt::format("table file: {} row of Index {}: {} is {}, below {}", table, index, column, value,
                                     range.least));
    }
    // A double holds every 32-bit int and every float exactly, so a value within the range comes
    // back unchanged, ids near the ends of the int range included.
    value = static_cast<Number>(std::clamp(static_cast<double>(value), range.least, range.most));
}

}  // namespace

// Recognises a key by its bounds, not by its name. The other ranges start at 0, so giving one of
// them the full int range would make its columns count as keys. An unknown column throws, as in
// `RangeOf`.
bool IsKeyColumn(std::string_view table, std::string_view column) {
    const Range& range = RangeOf(table, column);
    return range.least == KEY.least && range.most == KEY.most;
}

// Changes the rows in place and stops at the first refused value, so after a throw the tables are
// bounded only in part and should be dropped.
void KeepInRange(ReadSeverData& tables) {
    ForEachField(tables, [](std::string_view table, auto& rows) {
        for (auto& row : rows) {
            ForEachField(row, [&](std::string_view column, auto& value) {
                using Value = std::remove_cvref_t<decltype(value)>;
                // Only fields of exactly these two types are bounded. A number column of another
                // type, such as double or a 64-bit integer, would pass by unbounded and without
                // the missing-range error.
                if constexpr (std::is_same_v<Value, int> || std::is_same_v<Value, float>) {
                    Bound(value, RangeOf(table, column), table, row.Index, column);
                }
            });
        }
    });
}

}  // namespace drav
