/*
 * Shows a gained item's name, picture and grade. ShowItem stores the grade that ShowEffects later
 * uses to choose a light, so it has to be called first.
 */
#include "screens/equipment/item_reveal_popup.h"

#include "screens/equipment/item_data.h"
#include "screens/equipment/item_presentation.h"
#include "screens/lobby/lobby_common.h"

namespace drav {

void ItemRevealPopup::ShowItem(const ItemData& cell) {
    _grade = cell._grade;
    SetLocalizeText(*_txtItemName, cell._name);
    _imgItem->sprite = cell._itemSprite;
    ChangeGradeBg(_grade);
    UpdateGradeTxt(_grade);
}

void ItemRevealPopup::ChangeGradeBg(int grade) {
    _imgGradeBg->sprite = GradeBackground(grade);
}

void ItemRevealPopup::UpdateGradeTxt(int grade) {
    if (const GradeStyle* style = StyleOfGrade(grade)) SetLocalizeText(*_txtItemClass, style->nameKey);
}

void ItemRevealPopup::ShowEffects(bool gradeLight, bool burst) {
    _effectGacha->SetActive(burst);
    // Grade 3 lights index 2 and switches the others off. Grade 0 matches no index, so every light
    // goes off.
    for (int i = 0; i < std::ssize(_effectGrade); ++i) _effectGrade[i]->SetActive(gradeLight && i == _grade - 1);
}

}  // namespace drav
