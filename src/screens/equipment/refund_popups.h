#pragma once

#include "engine/ui/widgets_fwd.h"
#include "foundation/ui_popup.h"

namespace drav {

class ItemData;

/// Base of the popups that show an item with the coins and stones that it gives back.
class RefundPopup : public UIPopup {
public:
    void OnClickClose() { OnClose(); }

    // Set by the scene.
    Ref<Image> _imgBg, _imgItem, _imgReinForce;
    Ref<Text> _txtReinforce, _txtCoin, _txtLevel;
    Ref<Object> _coinCell, _reforceCell;

protected:
    void ShowRefund(const ItemData& cell, int grade, int coins, int stones);
};

/// Asks before an item is dismantled.
class Popup_DisassembleNoti : public RefundPopup {
public:
    void Init(ItemData& cell);
    void OnClickConfirm();

private:
    Ref<ItemData> _itemData;
    int _coin = 0;
};

/// Shows what the materials of the last fusion gave back.
class Popup_ItemReturn : public RefundPopup {
public:
    /// Opens the popup, unless there was nothing.
    void Init(const ItemData& fused);
};

}  // namespace drav
