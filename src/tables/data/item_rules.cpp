/*
 * Sums and prices taken straight from the table rows, with amounts of currency held between 0 and
 * LARGEST_AMOUNT; DismantleRefund builds on EnhancementCost.
 */
#include "tables/data/item_rules.h"

namespace drav {

Refund EnhancementCost(const ReadSeverData& tables, int level) {
    Refund cost;
    for (const ItemEnhance& row : tables.ItemEnhance) {
        // Rows may come in any order, since each one up to the level counts.
        if (row.EnhanLv > level) continue;
        AddClamped(cost.coins, row.Coin);
        AddClamped(cost.stones, row.EStone);
    }
    return cost;
}

Refund DismantleRefund(const ReadSeverData& tables, int grade, int level) {
    Refund refund = EnhancementCost(tables, level);
    // A grade without a row still returns the cost of its levels.
    if (const ItemDismantle* row = FindRow(tables.ItemDismantle, &ItemDismantle::Grade, grade)) {
        AddClamped(refund.coins, row->Coin);
        AddClamped(refund.stones, row->EStone);
    }
    return refund;
}

int InventoryExpansionCost(const ItemInventory& row, int size) {
    constexpr int EXPANSIONS_PER_PRICE = 5;
    const int expansions = row.AddCount == 0 ? 0 : (size - FIRST_INVENTORY_SIZE) / row.AddCount;
    // A size of 100 with an AddCount of 5 makes 10 expansions, so IncAddCost is added twice. The
    // 64-bit sum cannot overflow before the clamp.
    const long long cost = 0LL + row.AddCost + 1LL * row.IncAddCost * (expansions / EXPANSIONS_PER_PRICE);
    return static_cast<int>(std::clamp(cost, 0LL, 0LL + LARGEST_AMOUNT));
}

int TopGrade(const ReadSeverData& tables) {
    const int count = static_cast<int>(tables.ItemDismantle.size());
    return FindRow(tables.ItemDismantle, &ItemDismantle::Grade, count) ? count : 0;
}

}  // namespace drav
