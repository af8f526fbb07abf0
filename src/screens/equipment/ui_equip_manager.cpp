/*
 * Makes a cell for each item record and for each kind of stone held, and keeps both lists in step
 * with DravData. OnAwake hooks the panel to DravData's events, Init or Rebuild makes the cells,
 * and from then on the events add, drop and redraw them. A cell shares its record with DravData,
 * so marks such as isNew are read and changed on the record itself. Taps on items go to the fusion
 * popup or the item popup, as _btnType says. Fusion borrows these same cells, and Popup_Fusion
 * gives them back through ItemSort when it closes.
 */
#include "screens/equipment/ui_equip_manager.h"

#include "engine/ui/scroll_view.h"
#include "player/drav_data.h"
#include "screens/equipment/item_data.h"
#include "screens/equipment/item_presentation.h"
#include "screens/equipment/popup_equip.h"
#include "screens/equipment/popup_fusion.h"
#include "screens/equipment/popup_rein_force.h"
#include "screens/equipment/refund_popups.h"
#include "screens/equipment/rein_force_data.h"
#include "screens/lobby/drav_ui.h"
#include "screens/lobby/lobby_common.h"
#include "tables/drav_res.h"

namespace drav {
namespace {

// The click handlers receive no argument, so they look up the cell on the object pressed last.
// Null when nothing was pressed or the object has no such component.
template <class Cell>
Cell* PressedCell() {
    const Object* pressed = PointerRouter::Instance().LastPressed();
    return pressed ? pressed->Get<Cell>() : nullptr;
}

}  // namespace

// On waking rather than on starting, so that it is done before the lobby's root calls `Init`.
void UIEquipManager::OnAwake() {
    MonoSingleton::OnAwake();
    DravData& data = *DravData::Instance();
    data.OnItemRemovedHandler.Set(this, &UIEquipManager::OnRemovedItem);
    data.OnItemAddHandler.Set(this, &UIEquipManager::AddCreateItemCell);
    data.OnReinforceItemAddHandler.Set(this, &UIEquipManager::AddCreateReinforceCell);
    data.OnChangeEquipImg.Set(this, &UIEquipManager::UpdateEquipItemImage);
    data.OnEquipmenetHandler.Set(this, &UIEquipManager::EquipItem);
    data.OnUnlockItem.Set(this, &UIEquipManager::UnlockItem);
    data.OnItemGradeSortHandler.Set(this, &UIEquipManager::ItemSort);
    data.OnItemResultHandler.Set(this, &UIEquipManager::ViewItemReturnReseult);
    data.OnInventoryUpgradeHandler.Set(this, &UIEquipManager::UpdateInventoryCount);
    data.OnCheckeNewItemHandler.Set(this, &UIEquipManager::OnCheckNewItem);
    data.OnValueChangeNewItemHandler.Set(this, &UIEquipManager::OnValueChangeNewItem);
    data.OnUpdatePlayerAbility.Set(this, &UIEquipManager::UpdatePlayerAbility);
}

void UIEquipManager::Init() {
    CreateItem();
    ChangePlayerShader();
    UpdateInventoryCount();
    _scroller->SetVerticalPosition(1);
    FusionNoti();
    SetLocalizeText(*_txtExplanationGrade, "218");
    UpdatePlayerAbility();
}

void UIEquipManager::Rebuild() {
    for (Object* popup : std::initializer_list<Object*>{&_popupEquip->Self(), &_popupReinforce->Self(),
                                                        &_scUiFusion->Self(), &_scUiItmeReturn->Self()}) {
        popup->SetActive(false);
    }
    DetachEquipEffect();
    // The lists are emptied before their cells go, so that nothing reached during the destruction
    // finds a dead cell in them. _invenNewItem refers to the same cells and has to be cleared with
    // them.
    for (ItemData* cell : std::exchange(_myCellList, {})) cell->Self().DestroyNow();
    for (ReinForceData* stones : std::exchange(_myReinForceCellList, {})) stones->Self().DestroyNow();
    _invenNewItem.clear();
    CreateItem();
    UpdateInventoryCount();
    FusionNoti();
    UpdatePlayerAbility();
}

// Stones come first, then the inventory, then the worn items, which thus end up last in
// _myCellList. The sort needs all cells and so comes at the end.
void UIEquipManager::CreateItem() {
    for (int kind = static_cast<int>(EquipType::Weapon); kind <= static_cast<int>(EquipType::Ring); ++kind) {
        InitCreatReinForceCell(StoneTypeOf(kind), GetReinForceCountData(kind));
    }
    InitCreateItemCell(DravData::Instance()->Inventory(), false);
    InitCreateItemCell(DravData::Instance()->Equipment(), true);
    InItItemSort();
}

void UIEquipManager::InitCreateItemCell(const std::vector<Record>& records, bool isEquip) {
    for (const Record& record : records) {
        ItemData* cell = CreateItemCell(record, isEquip);
        if (cell && isEquip) DravData::Instance()->EquipmentItem(*cell, false);
    }
}

// Follows index and grade to the item's info, that to its list row, and the row's name to its art.
// A gap at any step leaves art null, so one check covers all three; the error line then gives the
// name if the row was found, else the index.
ItemData* UIEquipManager::CreateItemCell(const Record& record, bool isEquip) {
    const ItemInfo* info = LocalDataReader::GetItemInfoSpec(record->index, record->grade);
    const ItemList* item = info ? LocalDataReader::GetItemListSpec(info->ItemIdx) : nullptr;
    const ItemResInfo* art = item ? DravRes::Instance()->GetItemResourceInfo(item->Name) : nullptr;
    if (!art) {
        Log::Error("아이템이 데이터가 없습니다.{}", item ? item->Name : std::to_string(record->index));
        return nullptr;
    }

    Object& object = _cell.Instantiate(_cellParents);
    const Ref<ItemData> cell = object.Get<ItemData>();
    cell->SetInit(*info, *item, art->_itemSprite, record, isEquip);
    Ref(object.Get<Button>())->onClick.Add(this, &UIEquipManager::OnClickItem);
    return _myCellList.emplace_back(cell);
}

void UIEquipManager::AddCreateItemCell(const Record& record) {
    ItemData* cell = CreateItemCell(record, false);
    if (!cell) return;
    UpdateInventoryCount();
    DravData::Instance()->OnCompeleteGacha(*cell);
}

void UIEquipManager::OnRemovedItem(const Record& record) {
    // Compares the shared pointer and not its contents, so a second item of the same index and
    // grade stays. Cells already destroyed are dropped too, tested first because they have no
    // record to read. The cell's object is not destroyed here; after a fusion
    // Popup_Fusion::CompeleteRemove does that.
    std::erase_if(_myCellList, [&](const Ref<ItemData>& cell) { return !cell || cell->_invenData == record; });
    UpdateInventoryCount();
}

void UIEquipManager::UpdateInventoryCount() {
    _txtInventory->SetText(fmt::format("{}/{}", ItemsRecord().inventory_cnt, ItemsRecord().inventory_max));
}

ReinForceData* UIEquipManager::InitCreatReinForceCell(int type, int count) {
    if (count == 0) return nullptr;
    const ReinForceInfo* art = DravRes::Instance()->GetReinForceResourceInfo(type);
    if (!art) {
        Log::Error("강화 아이템 데이터가 없습니다.{}", type);
        return nullptr;
    }

    Object& object = _reforceCell.Instantiate(_reforcecellParents);
    const Ref<ReinForceData> stones = object.Get<ReinForceData>();
    stones->SetInit(type, count, art->_itemSprite);
    Ref(object.Get<Button>())->onClick.Add(this, &UIEquipManager::OnClickReforce);
    return _myReinForceCellList.emplace_back(stones);
}

void UIEquipManager::AddCreateReinforceCell(ItemData& cell, int count, bool isFusion) {
    // Missing art ends the call without a result. A count of zero is different:
    // InitCreatReinForceCell makes no cell, but outside a fusion the result event is still raised,
    // with null stones.
    if (!DravRes::Instance()->GetReinForceResourceInfo(StoneTypeOf(cell._type))) {
        return Log::Error("강화 아이템 데이터가 없습니다.{}", cell._type);
    }
    ReinForceData* stones = InitCreatReinForceCell(StoneTypeOf(cell._type), count);
    if (!isFusion) DravData::Instance()->OnItemResultHandler(cell, stones);
}

ReinForceData* UIEquipManager::GetReinForceDataList(int itemKind) const {
    for (ReinForceData* stones : _myReinForceCellList) {
        if (stones->_type == StoneTypeOf(itemKind)) return stones;
    }
    return nullptr;
}

void UIEquipManager::RemoveReinForceCell(ReinForceData& stones) {
    std::erase(_myReinForceCellList, &stones);
    stones.Self().DestroyNow();
}

void UIEquipManager::RefreshStones(ItemData& cell, ReinForceData* stones, bool showsResult) {
    // showsResult is passed inverted, matching isFusion in AddCreateReinforceCell, where true
    // holds the result back.
    if (!stones) return DravData::Instance()->AddReinforceItem(cell, GetReinForceCountData(cell._type), !showsResult);
    stones->UpdateTxtCount(GetReinForceCountData(cell._type));
    if (showsResult) DravData::Instance()->OnItemResultHandler(cell, stones);
}

void UIEquipManager::ViewItemReturnReseult(ItemData& cell, ReinForceData*) {
    // Init opens the popup itself, and only if something was refunded.
    _scUiItmeReturn->Init(cell);
    UpdateInventoryCount();
}

void UIEquipManager::OnClickItem() {
    ItemData* cell = PressedCell<ItemData>();
    if (!cell) return;
    if (_btnType == BTNType::Fusion) {
        _scUiFusion->OnFusionRegiste(*cell);
    } else if (_btnType == BTNType::Equip) {
        _popupEquip->init(*cell, GetReinForceDataList(cell->_type));
        _popupEquip->Self().SetActive(true);
    }
}

void UIEquipManager::OnClickReforce() {
    if (const ReinForceData* stones = PressedCell<ReinForceData>()) {
        _popupReinforce->Self().SetActive(true);
        _popupReinforce->Init(stones->_itemSprite, stones->_count, stones->_type);
    }
    Log::Info("강화 아이템 파업!!");
}

void UIEquipManager::OnClickFusionUi() {
    // A second click would otherwise move the cells again while the popup is using them.
    if (_scUiFusion->Self().IsActiveSelf()) return;
    RemoveRingBtn();
    MoveItemCell();
    _btnType = BTNType::Fusion;
    _scUiFusion->Self().SetActive(true);
}

void UIEquipManager::OnClickInventoryUpgrade() {
    if (!DravData::Instance()->CheckInventoryMaxCount(true)) DravUi::Instance()->OnViewPopupMaxInventoryHandler(true);
}

// Refreshes the marks of the cells that fit the position. The two ring positions count as one:
// with one ring on, the other rings that are not new still show the equip mark, and it goes when
// both are worn.
void UIEquipManager::UpdateEquipIcon(int position, bool isEquip) {
    const bool isRing = IsRingPosition(position);
    const bool isFilled = isRing ? AreBothRingsWorn() : isEquip;

    for (ItemData* cell : _myCellList) {
        const InventoryItemData& record = *cell->_invenData;
        if (isRing ? !IsRingPosition(record.pos) : record.pos != position) continue;
        if (isFilled) {
            cell->_equpIcon->SetActive(false);
        } else if (record.isNew) {
            cell->_newIcon->SetActive(true);
        } else {
            cell->_equpIcon->SetActive(!cell->_isEquip);
        }
    }
}

void UIEquipManager::UpdateReinforceIcon() {
    for (ItemData* cell : _myCellList) {
        if (cell->_isEquip) cell->UpdateReinforceIcon();
    }
}

void UIEquipManager::CellViewLockImg(const InventoryItemData& record) {
    for (ItemData* cell : _myCellList) {
        // The cells equal to the record in index and grade stay open, the chosen item among them.
        cell->ViewLockImg(cell->_invenData->index != record.index || cell->_invenData->grade != record.grade);
    }
}

void UIEquipManager::CellUnViewLockImg() {
    for (ItemData* cell : _myCellList) cell->ViewLockImg(false);
}

// The flag goes from the record at once, while the cell's picture is left alone until
// OnCheckNewItem redraws it. Returning early spares a save when no flag was set.
void UIEquipManager::OnValueChangeNewItem() {
    std::vector<Ref<ItemData>> seen;
    for (const Ref<ItemData>& cell : _myCellList) {
        if (std::exchange(cell->_invenData->isNew, false)) seen.push_back(cell);
    }
    if (seen.empty()) return;
    _invenNewItem.insert(_invenNewItem.end(), seen.begin(), seen.end());
    DravData::Instance()->SaveItems();
}

void UIEquipManager::OnCheckNewItem() {
    for (ItemData* cell : std::exchange(_invenNewItem, {})) {
        // A listed cell may have been destroyed since, by a fusion for example, and its Ref is
        // then null.
        if (cell) cell->UpdateEquipIcon();
    }
}

}  // namespace drav
