#pragma once

#include "engine/ui/widgets_fwd.h"
#include "foundation/ui_popup.h"

namespace drav {

/// Sells more inventory places for jewels.
class Popup_InventoryMax : public UIPopup {
public:
    void OnClickInventoryExpand();
    void OnClickClose() { OnClose(); }

    // Set by the scene.
    Ref<Text> _txtInventory, _nextInvetoey;
    /// The price, in jewels.
    Ref<Text> _coin;

private:
    void OnEnable() override;

    int expandvalue = 0;
};

/// Says that the inventory is as large as it gets.
class Popup_InventoryFull : public UIPopup {
public:
    /// Also takes the player to the equipment panel, to make room.
    void OnClickClose();
};

}  // namespace drav
