/*
 * Switches the joystick off while a popup of the run is open, and fills the loot list from cells
 * that are kept and rewritten on later calls.
 */
#include "run/hud/run_popup.h"

#include "run/hud/in_game_ui.h"

namespace drav {

void RunPopup::Open() {
    Self().SetActive(true);
    InGameUI::Instance()->_joystic->SetActive(false);
}

void RunPopup::OnClose() {
    UIPopup::OnClose();
    InGameUI::Instance()->_joystic->SetActive(true);
}

void LootPopup::ShowLoot(int coins, const std::vector<DropStoneData>& stones, const std::vector<DropItemData>& items) {
    std::size_t place = 0;
    _acquiredCoin->Init(coins);
    _acquiredCoin->Self().SetActive(coins > 0);
    _acquiredCoin->Self().SetSiblingIndex(place++);

    // The coin cell holds place 0 even when hidden, so two stones get places 1 and 2. Setting the
    // place again also moves a stone cell made on a later call ahead of equipment cells that
    // already exist.
    for (std::size_t i = 0; i < stones.size(); ++i) {
        UIAcquiredStone& cell = CellAt(_acquiredStones, i, _stoneCellPrefab, *_itemParent);
        cell.Init(stones[i].index - UIAcquiredStone::ID_OFFSET, stones[i].count);
        cell.Self().SetSiblingIndex(place++);
    }
    for (std::size_t i = 0; i < items.size(); ++i) {
        CellAt(_acquiredItems, i, _itemCellPrefab, *_itemParent).Init(items[i].index, items[i].grade);
    }
    _noLoot->SetActive(coins <= 0 && stones.empty() && items.empty());
}

}  // namespace drav
