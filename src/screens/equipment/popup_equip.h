#pragma once

#include "screens/equipment/item_details_popup.h"

namespace drav {

class Popup_DisassembleNoti;
class ReinForceData;
struct ItemEnhance;

/// The item popup, from which an item is put on or taken off, enhanced and dismantled.
class Popup_Equip : public ItemDetailsPopup {
public:
    /// `stones` is null when the player has none for the item's kind.
    void init(ItemData& cell, ReinForceData* stones);

    void OnClickEquip();
    void OnClickReinForce();
    void OnClickDismantle();
    void OnClickClose() { OnClose(); }

    // Set by the scene.
    /// On the equip button.
    Ref<Text> _txtBtn;
    Ref<Object> _effectLevel;
    Ref<Image> _imgReinForce;
    Ref<Text> _txtReinForceCount, _txtReinforceCoin;
    Ref<Object> _neededCoin, _neededStone, _dismatleBtn;
    Ref<Popup_DisassembleNoti> _popupNoti;

private:
    void OnStart() override;
    void OnDisable() override;

    /// An item of the top grade cannot be dismantled.
    void MaxGrade();
    void ChnageBtnText();
    /// The stones held for one kind of item.
    static int GetReinForceData(int itemKind);
    /// The cost of the next level; null at the highest.
    const ItemEnhance* NextLevel() const;
    void UpdateReinForceData();

    // The replies.
    void ReqReinForce(const ItemEnhance& cost);
    void ReqClickDismantle();
    void ReqDismantle();

    void DiscardItem(bool showsResult);
    Routine ReleaseLockLater();

    Ref<ReinForceData> _reinforceData;
    /// An enhancement, or the pause after it, is under way.
    bool _isReinForce = false;
};

}  // namespace drav
