#include "screens/equipment/item_details_popup.h"

#include "screens/equipment/item_data.h"
#include "screens/equipment/item_presentation.h"
#include "screens/lobby/lobby_common.h"

namespace drav {

void ItemDetailsPopup::ShowItem(ItemData& cell) {
    _currentItemData = &cell;
    SetLocalizeText(*_txtTitle, cell._name);
    _imgItem->sprite = cell._itemSprite;
    _imgGradeBg->sprite = GradeBackground(cell._grade);
    UpdateGradeImg(cell._grade);
    ShowLevelAndOptions();
}

void ItemDetailsPopup::ShowLevelAndOptions() {
    const ItemData& cell = *_currentItemData;
    _txtLevel->SetText(cell.Level() == 0 ? ""
                                         : fmt::format("{} : {}/{}", Localized("107"), cell.Level(), cell._maxLevel));
    _desc_1->SetText(OptionLines(cell));
}

void ItemDetailsPopup::UpdateGradeImg(int grade) {
    const GradeStyle* style = StyleOfGrade(grade);
    if (!style) return;
    _imgBorderBgFront->color = style->front;
    _imgBorderBgBack->color = style->back;
    SetLocalizeText(*_txtGrade, style->nameKey);
}

}  // namespace drav
