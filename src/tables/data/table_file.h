#pragma once

#include <algorithm>
#include <stdexcept>
#include <string_view>

#include "tables/data/specs.h"

namespace drav {

/// A table that cannot be used. The message names the table, and the line and column where there are any.
class TableError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// All twenty tables, under their keys in the server's table file.
struct ReadSeverData {
    std::vector<HeroSpec> Hero;
    std::vector<MonsterSpec> Monster;
    std::vector<ObjectSpec> Object;
    std::vector<BuffSpec> Buff;
    std::vector<drav::MainBuffLevel> MainBuffLevel;
    std::vector<drav::ItemList> ItemList;
    std::vector<drav::ItemInfo> ItemInfo;
    std::vector<drav::ItemOption> ItemOption;
    std::vector<ShrineSpec> Shrine;
    std::vector<GimmickSpec> Gimmick;
    std::vector<ChapterSpec> Chapter;
    std::vector<RoomSpec> RoomData;
    std::vector<drav::ItemEnhance> ItemEnhance;
    std::vector<drav::ItemDismantle> ItemDismantle;
    std::vector<CurrencySpec> Currency;
    std::vector<HeroExpSpec> HeroExp;
    std::vector<WaveExpSpec> WaveExp;
    std::vector<drav::Shop> Shop;
    std::vector<drav::ItemInventory> ItemInventory;
    std::vector<LocalizeText> Localization;
};

/// Reads the CSV resources under "LocalSpec/". A missing or empty one is logged and gives an empty table. A cell that
/// does not convert throws `TableError`, which leaves `tables` filled up to that table.
void ReadShippedTables(ReadSeverData& tables);

/// The most values that a table file may hold, all tables together, counted as `JsonValue::Parse` counts them: over a
/// hundred times what the shipped tables hold. A served file of millions of empty rows is refused before it is parsed,
/// so that it cannot hold the title up.
constexpr size_t MOST_TABLE_VALUES = 1'000'000;

/// Throws `TableError` when the text is no table file, or one of more than `MOST_TABLE_VALUES` values. A table that
/// the file lacks is empty.
ReadSeverData ParseTableFile(std::string_view json);

std::string WriteTableFile(const ReadSeverData& tables);

/// The integers of an id list. Pieces that are no integer are dropped.
std::vector<int> StringToTable(std::string_view idList);

/// `None` unless the text is exactly the name of an enumerator.
StateEffectType SkillNameToType(std::string_view name);

/// The first row whose `column` holds `value`, or null.
template <class Rows, class Column>
auto* FindRow(Rows& rows, Column column, int value) {
    const auto found = std::ranges::find(rows, value, column);
    return found == rows.end() ? nullptr : &*found;
}

template <class Rows>
auto* FindItemInfo(Rows& rows, int itemIdx, int grade) {
    const auto found =
        std::ranges::find_if(rows, [&](const ItemInfo& row) { return row.ItemIdx == itemIdx && row.Grade == grade; });
    return found == rows.end() ? nullptr : &*found;
}

}  // namespace drav
