#pragma once

#include "screens/equipment/item_reveal_popup.h"

namespace drav {

/// Presents a fused item beside what it was a grade ago.
class Popup_FusionResult : public ItemRevealPopup {
public:
    /// The cell already has its new grade.
    void Init(ItemData& cell);
    /// Goes on to what the materials gave back.
    void OnClose() override;

    // Set by the scene.
    Ref<Text> _mainValueDesc, _txtPreMaxLv, _txtPrePower, _txtCurrentMaxLv, _txtCurrentPower, _desc_1;

private:
    void Infomation(const ItemData& cell);
    void Explanation(const ItemData& cell);

    Ref<ItemData> _itemData;
};

}  // namespace drav
