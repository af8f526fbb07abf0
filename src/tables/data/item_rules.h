#pragma once

// Prices and refunds that the screens show and the server charges.

#include "tables/data/table_file.h"

namespace drav {

/// The values of the shop table's column `Rno`.
namespace ShopRow {
constexpr int FIRST_COIN_PACK = 11;
constexpr int AD_ENERGY = 14;
constexpr int JEWEL_ENERGY = 15;
constexpr int NORMAL_CHEST = 16;
constexpr int EPIC_CHEST = 17;
constexpr int REVIVAL = 18;
}  // namespace ShopRow

/// The stones of weapon, head, armour, shoes and ring have consecutive ids.
constexpr int FIRST_STONE_ID = 31;
constexpr int LAST_STONE_ID = 35;

/// 0 when the id is no stone's.
constexpr int ItemKindOfStone(int stoneId) {
    return stoneId >= FIRST_STONE_ID && stoneId <= LAST_STONE_ID ? stoneId - FIRST_STONE_ID + 1 : 0;
}

/// The most of a currency, or of anything else that a player counts, that a player can hold. Two such amounts add up
/// or differ without overflow.
constexpr int LARGEST_AMOUNT = 999'999'999;

/// Adds to a currency, which stays at or above 0 and grows no further than `LARGEST_AMOUNT`. A balance that was
/// written higher than that is never lowered by an addition.
constexpr void AddClamped(int& balance, int amount) {
    const long long most = std::max(0LL + LARGEST_AMOUNT, 0LL + balance);
    balance = static_cast<int>(std::clamp(0LL + balance + amount, 0LL, most));
}

constexpr int FIRST_INVENTORY_SIZE = 50;

struct Refund {
    int coins = 0;
    int stones = 0;
};

/// What it cost to enhance an item up to `level`.
Refund EnhancementCost(const ReadSeverData& tables, int level);

/// The cost of the item's levels, and its grade's own return.
Refund DismantleRefund(const ReadSeverData& tables, int grade, int level);

/// Jewels for the next expansion of an inventory that has `size` places.
int InventoryExpansionCost(const ItemInventory& row, int size);

/// The highest grade; 0 unless the dismantle table holds the grades from 1 up.
int TopGrade(const ReadSeverData& tables);

}  // namespace drav
