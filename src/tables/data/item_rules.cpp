#include "tables/data/item_rules.h"

namespace drav {

Refund EnhancementCost(const ReadSeverData& tables, int level) {
    Refund cost;
    for (const ItemEnhance& row : tables.ItemEnhance) {
        if (row.EnhanLv > level) continue;
        cost.coins += row.Coin;
        cost.stones += row.EStone;
    }
    return cost;
}

Refund DismantleRefund(const ReadSeverData& tables, int grade, int level) {
    Refund refund = EnhancementCost(tables, level);
    if (const ItemDismantle* row = FindRow(tables.ItemDismantle, &ItemDismantle::Grade, grade)) {
        refund.coins += row->Coin;
        refund.stones += row->EStone;
    }
    return refund;
}

int InventoryExpansionCost(const ItemInventory& row, int size) {
    constexpr int EXPANSIONS_PER_PRICE = 5;
    const int expansions = row.AddCount == 0 ? 0 : (size - FIRST_INVENTORY_SIZE) / row.AddCount;
    return row.AddCost + row.IncAddCost * (expansions / EXPANSIONS_PER_PRICE);
}

int TopGrade(const ReadSeverData& tables) {
    const int count = static_cast<int>(tables.ItemDismantle.size());
    return FindRow(tables.ItemDismantle, &ItemDismantle::Grade, count) ? count : 0;
}

}  // namespace drav
