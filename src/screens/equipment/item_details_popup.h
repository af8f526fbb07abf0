#pragma once

#include "engine/ui/widgets_fwd.h"
#include "foundation/ui_popup.h"

namespace drav {

class ItemData;

/// Base of the popups that describe one item: its name, picture, grade, level and options.
class ItemDetailsPopup : public UIPopup {
public:
    // Set by the scene.
    Ref<Image> _imgItem, _imgGradeBg, _imgBorderBgBack, _imgBorderBgFront;
    Ref<Text> _txtTitle, _txtGrade, _txtLevel, _desc_1;

protected:
    void ShowItem(ItemData& cell);
    void TxtLevelUpdate(int level);
    /// The option lines.
    void Explanation(const ItemData& cell);

    Ref<ItemData> _currentItemData;

private:
    void UpdateGradeImg(int grade);
};

/// Describes an item that lies in a fusion slot.
class Popup_FusionItemInfo : public ItemDetailsPopup {
public:
    void Init(ItemData& cell) { ShowItem(cell); }
    void OnClickClose();
};

}  // namespace drav
