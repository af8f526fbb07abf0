#pragma once

#include "foundation/ui_popup.h"
#include "player/player_records.h"
#include "run/hud/acquired_cells.h"

namespace drav {

/// A popup of the run. The joystick is off while it shows.
class RunPopup : public UIPopup {
public:
    void OnClose() override;

protected:
    void Open();

    /// The cell at `index`, which is made from `recipe` when `cells` is one short.
    template <class Cell>
    static Cell& CellAt(std::vector<Ref<Cell>>& cells, std::size_t index, const Template& recipe, Object& parent) {
        if (index == cells.size()) cells.emplace_back(recipe.Instantiate(&parent).Get<Cell>());
        return *cells.at(index);
    }
};

/// A popup that lists loot: the coins, then the stones, then the equipment.
class LootPopup : public RunPopup {
public:
    // Set by the scene.
    Ref<Object> _itemParent;
    Ref<UIAcquiredGold> _acquiredCoin;
    Template _stoneCellPrefab;
    Template _itemCellPrefab;
    /// Shown in place of an empty list.
    Ref<Object> _noLoot;

protected:
    /// The cells are kept for the next call, whose lists must be no shorter.
    void ShowLoot(int coins, const std::vector<DropStoneData>& stones, const std::vector<DropItemData>& items);

private:
    std::vector<Ref<UIAcquiredItem>> _acquiredItems;
    std::vector<Ref<UIAcquiredStone>> _acquiredStones;
};

}  // namespace drav
