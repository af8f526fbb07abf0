/*
 * Sets a fused item's values beside those of the grade below, and on closing raises the event that
 * leads UIEquipManager to show the refund.
 */
#include "screens/equipment/popup_fusion_result.h"

#include "screens/equipment/item_data.h"
#include "screens/equipment/item_presentation.h"
#include "screens/equipment/ui_equip_manager.h"
#include "screens/lobby/lobby_common.h"

namespace drav {
namespace {

/// Each grade from this one up adds a sub option.
constexpr int FIRST_SUB_OPTION_GRADE = 3;

}  // namespace

void Popup_FusionResult::Init(ItemData& cell) {
    _itemData = &cell;
    ShowItem(cell);
    ShowEffects(true, false);
    Infomation(cell);
    Explanation(cell);
}

void Popup_FusionResult::Infomation(const ItemData& cell) {
    _txtCurrentMaxLv->SetText(std::to_string(cell._maxLevel));
    _txtCurrentPower->SetText(cell.UpdateTextMainValue());
    // Without a row for the grade below, the earlier column keeps its old texts. Its power is
    // worked out at the cell's present level, so that the two powers differ by grade alone.
    const ItemInfo* before = LocalDataReader::GetItemInfoSpec(cell._idx, _grade - 1);
    if (!before) return;
    _mainValueDesc->SetText(Localized(before->LocalCode));
    _txtPreMaxLv->SetText(std::to_string(before->maxLv));
    _txtPrePower->SetText(MainValueText(before->MOValue1, before->IncValue, cell.Level()));
}

void Popup_FusionResult::Explanation(const ItemData& cell) {
    std::string lines;
    int grade = FIRST_SUB_OPTION_GRADE;
    for (const int option : {cell._subOption1, cell._subOption2, cell._subOption3}) {
        const std::string line = SubOptionLine(option);
        // The options belong to grades 3, 4 and 5 in turn; after a fusion to grade 4 the second
        // one turns green.
        lines += grade++ == _grade ? "<color=#00ff00>" + line + "</color>" : line;
    }
    _desc_1->SetText(lines);
}

void Popup_FusionResult::OnClose() {
    ShowEffects(false, false);
    ItemData& cell = *_itemData;
    DravData::Instance()->OnItemResultHandler(cell, UIEquipManager::Instance()->GetReinForceDataList(cell._type));
    UIPopup::OnClose();
}

}  // namespace drav
