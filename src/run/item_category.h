#pragma once

namespace drav {

enum class ItemCategory { Equipment, Consumable, Stone, Coin, Skill, Exp, FeverPoint };

/// What a pick-up is worth.
struct IngameItemData {
    ItemCategory _itemCategory = ItemCategory::Equipment;
    /// The item's index, or the stone's id.
    int _id = 0;
    /// The amount.
    int _exValue1 = 0;
};

}  // namespace drav
