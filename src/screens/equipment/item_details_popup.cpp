/*
 * Shows one item in a details popup. ShowItem remembers the cell and fills name, pictures, grade,
 * level and option lines from it, and derived popups can later refresh the level and the options
 * alone.
 */
#include "screens/equipment/item_details_popup.h"

#include "screens/equipment/item_data.h"
#include "screens/equipment/item_presentation.h"
#include "screens/equipment/popup_fusion.h"
#include "screens/equipment/ui_equip_manager.h"
#include "screens/lobby/lobby_common.h"

namespace drav {

void ItemDetailsPopup::ShowItem(ItemData& cell) {
    // Has to come first, because TxtLevelUpdate takes the maximum level from the remembered cell.
    _currentItemData = &cell;
    SetLocalizeText(*_txtTitle, cell._name);
    _imgItem->sprite = cell._itemSprite;
    _imgGradeBg->sprite = GradeBackground(cell._grade);
    UpdateGradeImg(cell._grade);
    TxtLevelUpdate(cell.Level());
    Explanation(cell);
}

void ItemDetailsPopup::TxtLevelUpdate(int level) {
    // Level 0 shows no text. Level 3 of 20 ends in "3/20".
    _txtLevel->SetText(level == 0 ? ""
                                  : fmt::format("{} : {}/{}", Localized("107"), level, _currentItemData->_maxLevel));
}

void ItemDetailsPopup::Explanation(const ItemData& cell) {
    _desc_1->SetText(OptionLines(cell));
}

void ItemDetailsPopup::UpdateGradeImg(int grade) {
    const GradeStyle* style = StyleOfGrade(grade);
    if (!style) return;
    _imgBorderBgFront->color = style->front;
    _imgBorderBgBack->color = style->back;
    SetLocalizeText(*_txtGrade, style->nameKey);
}

void Popup_FusionItemInfo::OnClickClose() {
    // Leaving through this button also brings back the fusion panel's own close button, which
    // OnClose is not asked to do here.
    UIEquipManager::Instance()->_scUiFusion->_btnClose->SetActive(true);
    OnClose();
}

}  // namespace drav
