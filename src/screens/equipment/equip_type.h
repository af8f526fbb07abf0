#pragma once

namespace drav {

/// An item's kind. It is also the equip position that the kind goes to, except that rings have a second.
enum class EquipType { Weapon = 1, Head, Aramor, Shoes, Ring };

/// The type, 11 to 15, of the stones that enhance one kind of item.
constexpr int StoneTypeOf(int itemKind) {
    return itemKind + 10;
}

/// What a tap on an item's cell does.
enum class BTNType { Equip, AlreadyEquip, ReinForce, Fusion };

}  // namespace drav
