#pragma once

#include "engine/ui/widgets_fwd.h"
#include "foundation/ui_popup.h"

#include <array>

namespace drav {

class Animator;
class ItemData;
class Popup_FusionItemInfo;
class Popup_FusionResult;
class ReinForceData;

/// Fuses three copies of an item into one of the next grade. While it is open, all item cells sit in its grid.
class Popup_Fusion : public UIPopup {
public:
    /// The main item's slot comes first, then the two materials'.
    static constexpr int SLOT_COUNT = 3;

    /// A tap on a cell of the grid: puts the item into the first free slot if it belongs there, or takes it out.
    void OnFusionRegiste(ItemData& cell);
    void OnClickFusion();
    /// The animation's key moment, at which the request is sent.
    void OnAnimEvent_Fusion();
    void OnClickClose() { OnClose(); }
    /// Refused while a fusion runs.
    void OnClose() override;

    // Set by the scene.
    std::array<Ref<Object>, SLOT_COUNT> _trFusionSlot;
    std::array<Ref<Button>, SLOT_COUNT> _btnSlotItemData;
    Ref<Object> _btnFusion, _btnClose, _inputBlocker, _trCellParent;
    Ref<Popup_FusionItemInfo> _popupItemInfo;
    Ref<Popup_FusionResult> _popupResult;
    Ref<Animator> _fusionAnim;
    Ref<Text> _explanationFuision;

private:
    void OnStart() override;
    void OnEnable() override;

    ItemData& MakeCopy(const ItemData& cell, int slot) const;
    void FillSlot(int slot, ItemData& cell);
    void CreateDummyData(const ItemData& main);
    void RemoveSlot(ItemData& cell);
    void EmptySlot(int slot);
    void RemoveAllSlotData();
    /// Hides the slots' info buttons.
    void ActiveItemInfoBtn();
    /// The guidance while a slot is still empty.
    void OnChangeFusionEx(bool hasMain);
    /// Offers the fusion once every slot is filled.
    void CheckRemainSlot();
    void OnClickItemInfo(ItemData& cell);

    void SetDoing(bool doing);
    void CompeleteFusion(ItemData& main, bool anyEquipped);
    /// The cell of that item's stones; null when there is none.
    static ReinForceData* GetReinForceData(const ItemData& cell);
    /// Shows the stones that the materials gave back.
    void ReqDismantle(ItemData& main);
    /// Destroys the materials' cells and empties the slots.
    void CompeleteRemove();

    /// The pictures in the slots. Each knows the cell that it stands for.
    std::array<Ref<ItemData>, SLOT_COUNT> _slotCopies;
    std::vector<Ref<Object>> _dummySlot;
    Ref<ItemData> _mainItemData;
    /// The materials, in the order they were chosen.
    std::vector<Ref<ItemData>> _resisterItem;
    /// Something was fused since the popup opened.
    bool _isFusionOn = false;
    bool _isDoing = false;
};

}  // namespace drav
