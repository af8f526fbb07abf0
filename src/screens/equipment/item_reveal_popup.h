#pragma once

#include "engine/ui/widgets_fwd.h"
#include "foundation/ui_popup.h"

namespace drav {

class ItemData;

/// Base of the popups that present an item the player has just gained.
class ItemRevealPopup : public UIPopup {
public:
    void OnClickClose() { OnClose(); }

    // Set by the scene.
    Ref<Image> _imgItem, _imgGradeBg;
    Ref<Text> _txtItemName, _txtItemClass;
    Ref<Object> _effectGacha;
    /// By grade - 1.
    std::vector<Ref<Object>> _effectGrade;

protected:
    void ShowItem(const ItemData& cell);
    /// The light in the colour of the item's grade, and the burst of an opened chest.
    void ShowEffects(bool gradeLight, bool burst);

    int _grade = 0;

private:
    void ChangeGradeBg(int grade);
    void UpdateGradeTxt(int grade);
};

}  // namespace drav
