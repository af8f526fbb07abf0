/*
 * Fills and refreshes the cell of one item. SetInit copies the table values and keeps a shared
 * pointer to the item's record, then draws the picture, grade, level and marks from them. The
 * level is read from the record each time, so a change made there counts at once, but the text and
 * marks change only when their update methods are called.
 */
#include "screens/equipment/item_data.h"

#include "screens/equipment/item_presentation.h"
#include "screens/equipment/rein_force_data.h"
#include "screens/equipment/ui_equip_manager.h"
#include "screens/lobby/lobby_common.h"

namespace drav {
namespace {

// Rings have two positions, so one is free until both are worn. For the other kinds the kind's
// number is also the position to look up.
bool HasFreeSlot(EquipType kind) {
    return kind == EquipType::Ring ? !AreBothRingsWorn()
                                   : !DravData::Instance()->GetEquipItemData(static_cast<int>(kind));
}

}  // namespace

void ItemData::SetInit(const ItemInfo& info, const ItemList& item, Sprite sprite,
                       std::shared_ptr<InventoryItemData> record, bool isEquip) {
    _idx = info.ItemIdx;
    _name = item.Name;
    _type = item.Type;
    _equipType = static_cast<EquipType>(item.Type);
    _itemSprite = std::move(sprite);
    _invenData = std::move(record);
    _isEquip = isEquip;

    // The fields come first because the updates read them: Level() needs the record, the
    // background needs _grade, and the reinforce mark needs _maxLevel, _type and _isEquip.
    SetGrade(info);
    GetSubItemData();
    TxtLevelUpdate(Level());
    ChangeItemImage();
    ChangeGradeSprite();
    UpdateReinforceIcon();
    UpdateEquipIcon();
}

// Copies only the two sprites and the level text. No record is set here, so whatever needs Level()
// has to ask the original cell.
void ItemData::ShowCopyOf(const ItemData& cell) {
    _imgItem->sprite = cell._imgItem->sprite;
    _imgGrade->sprite = cell._imgGrade->sprite;
    TxtLevelUpdate(cell.Level());
}

void ItemData::SetGrade(const ItemInfo& info) {
    _grade = info.Grade;
    _maxLevel = info.maxLv;
    _incValue = info.IncValue;
    _mainOption1 = info.MainOption1;
    _mainOption2 = info.MainOption2;
    _mainOption3 = info.MainOption3;
    _mOValue1 = info.MOValue1;
    _mOValue2 = info.MOValue2;
    _mOValue3 = info.MOValue3;
}

void ItemData::ChangeItemImage() {
    // A sprite without a name leaves the present picture in place.
    if (!_itemSprite.Name().empty()) _imgItem->sprite = _itemSprite;
}

void ItemData::ChangeGradeSprite() {
    _imgGrade->sprite = GradeBackground(_grade);
}

void ItemData::GetSubItemData() {
    int* const options[] = {&_subOption1, &_subOption2, &_subOption3};
    const std::vector<int>& ids = _invenData->ability;
    // A list of more than three ids is ignored as a whole, which keeps the writes inside the
    // array. With two ids the third option keeps its value, 0 in a new cell.
    if (ids.size() > std::size(options)) return;
    for (std::size_t i = 0; i < ids.size(); ++i) *options[i] = ids[i];
}

int ItemData::Level() const {
    return _invenData->level;
}

std::string ItemData::UpdateTextMainValue() const {
    return MainValueText(_mOValue1, _incValue, Level());
}

void ItemData::TxtLevelUpdate(int level) {
    _txtLevel->SetText(level == 0 ? "" : fmt::format("Lv{}", level));
}

void ItemData::UpdateReinforceIcon() {
    // The mark is for worn items below their maximum level. An item at level 4 is judged by the
    // row for level 5, and without such a row the mark goes off.
    const ItemEnhance* next = _isEquip && !IsAtMaxLevel() ? LocalDataReader::GetItemLevelSpec(Level() + 1) : nullptr;
    if (!next) return _reinforceIcon->SetActive(false);
    const ReinForceData* stones = UIEquipManager::Instance()->GetReinForceDataList(_type);
    // A kind without an entry in the stone list counts as not affordable. Reaching FREE_LEVEL
    // shows the mark regardless of stones and coins.
    const bool affordable = stones && stones->_count >= next->EStone && UserRecord().coin >= next->Coin;
    _reinforceIcon->SetActive(next->EnhanLv == FREE_LEVEL || affordable);
}

void ItemData::UpdateEquipIcon() {
    _newIcon->SetActive(_invenData->isNew);
    if (_invenData->isNew) return;
    if (_isEquip) {
        _equpIcon->SetActive(false);
    } else if (HasFreeSlot(_equipType)) {
        _equpIcon->SetActive(true);
    }
}

void ItemData::NewIconFalse() {
    _newIcon->SetActive(false);
    _equpIcon->SetActive(false);
}

void ItemData::ViewEquipText(bool view) {
    ViewEquip(view && _isEquip);
    if (!view) ViewSelectImg(false);
}

}  // namespace drav
