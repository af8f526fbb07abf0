#pragma once

#include <fmt/format.h>

#include <map>
#include <unordered_map>

#include "tables/data/table_file.h"

namespace drav {

/// Rows by a column that no two of them share. Holds their addresses, so the rows must stay where they are.
template <class Row, class Key = int>
class RowIndex {
public:
    /// Throws `TableError`, naming `name`, when two rows share a key.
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

/// The indexes that the lookups answer from.
struct TableIndexes {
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

    /// Anew from `rows`, which must then stay where they are. Throws `TableError` at a repeated key.
    void Build(ReadSeverData& rows);
};

/// Fills the fields that come from other columns: the id lists' integers, the skill types and the drop rates.
void DeriveFields(ReadSeverData& rows);

}  // namespace drav
