#include "support/outfit.h"

namespace drav {

void Outfit(server::Account& account, int grade, int level, int weapon) {
    const int itemsByPosition[] = {weapon, 5, 7, 9, 11, 12};
    ItemRecords& worn = account.item.equip.equip;
    worn.clear();
    for (const int index : itemsByPosition) {
        const int pos = static_cast<int>(worn.size()) + 1;
        worn.push_back(std::make_shared<InventoryItemData>(
            InventoryItemData{.pos = pos, .index = index, .grade = grade, .level = level}));
    }
}

}  // namespace drav
