#pragma once

#include "engine/ui/widgets_fwd.h"
#include "foundation/singleton.h"
#include "screens/equipment/equip_type.h"

#include <array>

namespace drav {

class ItemData;
class PlayerEquip;
class Popup_Equip;
class Popup_Fusion;
class Popup_ItemReturn;
class Popup_ReinForce;
class ReinForceData;
struct InventoryItemData;

/// The equipment panel: the hero in his gear, the six slots, the inventory grid and the stones. It owns one cell for
/// each item, and redraws from the player-state manager's events.
class UIEquipManager : public MonoSingleton<UIEquipManager> {
public:
    /// Builds the cells; once for each lobby.
    void Init();
    /// Makes the cells again from the player-state manager's lists, closing the item popups that held the old ones.
    void Rebuild();

    /// All item cells in display order, the worn ones last.
    const std::vector<Ref<ItemData>>& Cells() const { return _myCellList; }

    // Buttons
    void OnClickSort();
    void OnClickFusionUi();
    void OnClickInventoryUpgrade();

    // Order
    /// Puts the cells into their slots and into the grid, in the saved order.
    void ItemSort();
    /// Moves every cell into the fusion popup's grid, those that can be fused first.
    void MoveItemCell();

    // Stones
    /// The cell of the stones for one kind of item; null when there is none.
    ReinForceData* GetReinForceDataList(int itemKind) const;
    void RemoveReinForceCell(ReinForceData& stones);
    /// Brings the stones for that item's kind up to date with the user record, making their cell if it is null.
    void RefreshStones(ItemData& cell, ReinForceData* stones, bool showsResult);

    // Marks
    /// After the item at that position was put on or taken off.
    void UpdateEquipIcon(int position, bool isEquip);
    void UpdateReinforceIcon();
    void FusionNoti();
    /// Locks the cells that cannot be fused with that item.
    void CellViewLockImg(const InventoryItemData& record);
    void CellUnViewLockImg();

    // The hero
    void UpdateAnim();
    void LobbyPlayerActive(bool on);
    /// Call before destroying a cell: the effect may be sitting on it.
    void DetachEquipEffect();

    BTNType _btnType = BTNType::Equip;

    // Set by the scene.
    Ref<PlayerEquip> _player;
    Ref<Popup_Equip> _popupEquip;
    Ref<Popup_ReinForce> _popupReinforce;
    Ref<Popup_Fusion> _scUiFusion;
    Ref<Popup_ItemReturn> _scUiItmeReturn;
    Ref<ScrollView> _scroller;
    Template _cell, _reforceCell;
    Ref<Object> _cellParents, _reforcecellParents;
    Ref<Object> _trWeapon, _trHead, _trArmor, _trShoes, _trRing_1, _trRing_2;
    Ref<Object> _equipEffect, _fusionNoti;
    Ref<Text> _txtInventory, _txtSort, _txtExplanationGrade, _txtAbility;

private:
    using Record = std::shared_ptr<InventoryItemData>;

    /// An equip position and its slot. Position 0 is the grid; a null slot means that both rings are worn.
    struct Slot {
        int position;
        Object* object;
    };

    void OnAwake() override;

    // Cells: ui_equip_manager.cpp
    void CreateItem();
    void InitCreateItemCell(const std::vector<Record>& records, bool isEquip);
    /// Null, with an error line, when the item's table rows or art are missing.
    ItemData* CreateItemCell(const Record& record, bool isEquip);
    ReinForceData* InitCreatReinForceCell(int type, int count);
    void AddCreateItemCell(const Record& record);
    void AddCreateReinforceCell(ItemData& cell, int count, bool isFusion);
    void OnRemovedItem(const Record& record);
    void UpdateInventoryCount();
    void ViewItemReturnReseult(ItemData& cell, ReinForceData* stones);
    void OnClickItem();
    void OnClickReforce();
    void OnCheckNewItem();
    void OnValueChangeNewItem();

    // Slots and the hero: ui_equip_manager_slots.cpp
    Slot InitEquip(int position, bool isEquip) const;
    void UpdateEquipItemImage(ItemData& cell);
    void AskWhichRingToReplace(ItemData& cell);
    void UpdateRingImg(ItemData& wornRing, ItemData& cell);
    void HideRingChoice();
    void RemoveRingBtn();
    void UnlockItem(ItemData& cell);
    void EquipEffect(Object& place);
    void EquipItem(ItemData& cell, bool isUnlock);
    void ShowWeapon(const Template& model, int weaponType, bool isUnlock);
    void ChangePlayerShader();
    void UpdatePlayerAbility();

    // Order: ui_equip_manager_order.cpp
    void InItItemSort();
    void GradeSort();
    void LevelSort();
    /// Orders the inventory and its cells, the lowest rank first.
    void SortBy(std::array<int, 3> (*rank)(const Record&));
    void SortFusion();
    void ResetItemCell();
    void CheckFusion();
    bool InitCheckFusion() const;

    std::vector<Ref<ItemData>> _myCellList;
    std::vector<Ref<ReinForceData>> _myReinForceCellList;
    /// The cells that were new when the panel was last left; their marks go when it is next entered.
    std::vector<Ref<ItemData>> _invenNewItem;
    std::vector<Ref<Object>> _currentWeapon;
    Ref<Object> _currentHead;
};

}  // namespace drav
