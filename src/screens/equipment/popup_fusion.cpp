/*
 * Turns three matching item cells into one item a grade higher. A tap in the grid reaches
 * OnFusionRegiste, which puts a flying copy of the cell into the first free slot; the first item
 * chosen decides what the materials must match. Once both materials are in, the fusion button
 * starts the animation, its key moment sends the request, and the reply arrives in
 * CompeleteFusion, which upgrades the main cell and destroys the materials. From click to reply
 * _isDoing is set and closing is refused.
 */
#include "screens/equipment/popup_fusion.h"

#include "engine/animation/animator.h"
#include "engine/tween/tween.h"
#include "foundation/btn_scale.h"
#include "player/drav_data.h"
#include "screens/equipment/item_data.h"
#include "screens/equipment/item_details_popup.h"
#include "screens/equipment/popup_fusion_result.h"
#include "screens/equipment/ui_equip_manager.h"
#include "screens/lobby/lobby_common.h"

namespace drav {
namespace {

constexpr int MAIN_SLOT = 0;
constexpr float MAIN_SCALE = 1.2f;
constexpr float FLIGHT_SECONDS = 0.5f;

}  // namespace

void Popup_Fusion::OnStart() {
    DravData::Instance()->OnFusionHandler.Set(this, &Popup_Fusion::CompeleteFusion);
    DravData::Instance()->OnRequestFailedHandler.Add(this, [this] {
        // The guard ignores failures that arrive while no fusion runs. The slots stay filled, so
        // SetDoing offers the button again for another try.
        if (_isDoing) SetDoing(false);
    });
}

void Popup_Fusion::OnEnable() {
    UIPopup::OnEnable();
    SetDoing(false);
    OnChangeFusionEx(false);
    UIEquipManager::Instance()->LobbyPlayerActive(false);
}

void Popup_Fusion::OnClose() {
    if (_isDoing) return;
    UIEquipManager& panel = *UIEquipManager::Instance();
    panel.ItemSort();
    panel._btnType = BTNType::Equip;
    panel.LobbyPlayerActive(true);
    panel.UpdateAnim();
    RemoveAllSlotData();
    // Reads and clears the flag in one step, so opening and closing again without a fusion saves
    // nothing.
    if (std::exchange(_isFusionOn, false)) DravData::Instance()->SaveItems();
    UIPopup::OnClose();
}

void Popup_Fusion::OnFusionRegiste(ItemData& cell) {
    if (cell._grade == LocalDataReader::MaxGrade()) return;
    if (cell._isFusionSlotEquip) return RemoveSlot(cell);
    // The index of the first slot without a live copy, or SLOT_COUNT when all are taken. EmptySlot
    // destroys a copy without resetting its entry, so this counts on a Ref to a destroyed object
    // reading as null. With slots 0 and 2 filled the result is 1.
    const int slot =
        static_cast<int>(std::ranges::find(_slotCopies, nullptr, &Ref<ItemData>::Get) - _slotCopies.begin());
    if (slot == SLOT_COUNT) return;

    // RemoveSlot empties every slot along with the main one, so a free main slot means that a new
    // selection begins.
    if (slot == MAIN_SLOT) {
        _mainItemData = &cell;
        UIEquipManager::Instance()->CellViewLockImg(*cell._invenData);
        OnChangeFusionEx(true);
        CreateDummyData(cell);
    } else if (cell._idx == _mainItemData->_idx && cell._grade == _mainItemData->_grade) {
        _resisterItem.emplace_back(&cell);
    } else {
        return;
    }
    FillSlot(slot, cell);
    CheckRemainSlot();
}

ItemData& Popup_Fusion::MakeCopy(const ItemData& cell, int slot) const {
    Object& object = cell.Self().Origin().Instantiate(_trFusionSlot[slot]);
    RectTransform::Of(object).SetSize(RectTransform::Of(*_trFusionSlot[slot]).Size());
    ItemData& copy = *Ref(object.Get<ItemData>());
    copy.ShowCopyOf(cell);
    return copy;
}

void Popup_Fusion::FillSlot(int slot, ItemData& cell) {
    ItemData& copy = MakeCopy(cell, slot);
    _slotCopies[slot] = &copy;
    copy._slotItemData = &cell;

    Object& object = copy.Self();
    const Vec3 scale(slot == MAIN_SLOT ? MAIN_SCALE : 1);
    Ref(object.Get<BtnScale>())->_vecScale = scale;
    Ref(object.Get<Button>())->onClick.Set(&cell, [this, &cell] { RemoveSlot(cell); });
    object.SetPosition(cell.Position());
    object.SetLocalScale(ZERO);
    // The copy must not catch a tap meant for the grid that it is still flying over.
    RectTransform& rect = RectTransform::Of(object);
    rect.catchesPointer = false;
    Sequence(object)
        .Append(Tweens::LocalMove(object, ZERO, FLIGHT_SECONDS))
        .Join(Tweens::Scale(object, scale, FLIGHT_SECONDS))
        .OnComplete({&rect, [&rect] { rect.catchesPointer = true; }});

    cell._isFusionSlotEquip = true;
    cell._fusionEquipSlotNum = slot;
    cell.ViewSelectImg(true);
    _btnSlotItemData[slot]->Self().SetActive(true);
    _btnSlotItemData[slot]->onClick.Set(&cell, [this, &cell] { OnClickItemInfo(cell); });
}

// Fills the material slots with dimmed pictures of the main item. They go into _dummySlot and not
// into _slotCopies, so those slots still count as free.
void Popup_Fusion::CreateDummyData(const ItemData& main) {
    for (int slot = MAIN_SLOT + 1; slot < SLOT_COUNT; ++slot) {
        ItemData& placeholder = MakeCopy(main, slot);
        placeholder.ViewFusionDimmed(true);
        placeholder.TxtLevelUpdate(0);
        Ref(placeholder.Self().Get<Button>())->SetInteractable(false);
        _dummySlot.emplace_back(&placeholder.Self());
        placeholder.Remove();
    }
}

void Popup_Fusion::RemoveSlot(ItemData& cell) {
    if (cell._fusionEquipSlotNum == MAIN_SLOT) return RemoveAllSlotData();
    // Must precede EmptySlot, which resets the cell's slot number to 0, the index of the main
    // slot.
    _btnSlotItemData[cell._fusionEquipSlotNum]->Self().SetActive(false);
    EmptySlot(cell._fusionEquipSlotNum);
    // The list closes up while the slots do not: with A in slot 1 and B in slot 2, removing A and
    // adding C gives the list B, C but puts C into slot 1.
    std::erase(_resisterItem, &cell);
    _btnFusion->SetActive(false);
    OnChangeFusionEx(true);
}

void Popup_Fusion::EmptySlot(int slot) {
    const ItemData* copy = _slotCopies[slot];
    if (!copy) return;
    ItemData& cell = *copy->_slotItemData;
    cell.ViewSelectImg(false);
    cell._isFusionSlotEquip = false;
    cell._fusionEquipSlotNum = 0;
    copy->Self().DestroyNow();
}

void Popup_Fusion::RemoveAllSlotData() {
    for (int slot = 0; slot < SLOT_COUNT; ++slot) EmptySlot(slot);
    for (Object* placeholder : std::exchange(_dummySlot, {})) placeholder->DestroyNow();
    ActiveItemInfoBtn();
    UIEquipManager::Instance()->CellUnViewLockImg();
    OnChangeFusionEx(false);
    _resisterItem.clear();
    _mainItemData = nullptr;
    _btnFusion->SetActive(false);
}

void Popup_Fusion::ActiveItemInfoBtn() {
    for (const Button* info : _btnSlotItemData) info->Self().SetActive(false);
}

void Popup_Fusion::OnChangeFusionEx(bool hasMain) {
    SetLocalizeText(*_explanationFuision, hasMain ? "198" : "197");
}

void Popup_Fusion::CheckRemainSlot() {
    const bool full = std::ssize(_resisterItem) == SLOT_COUNT - 1;
    if (full) SetLocalizeText(*_explanationFuision, "199");
    _btnFusion->SetActive(full && !_isDoing);
}

void Popup_Fusion::OnClickItemInfo(ItemData& cell) {
    _popupItemInfo->Init(cell);
    _popupItemInfo->Self().SetActive(true);
}

void Popup_Fusion::SetDoing(bool doing) {
    _isDoing = doing;
    _inputBlocker->SetActive(doing);
    _btnClose->SetActive(!doing);
    _fusionAnim->Play(doing ? "FXA_Popup_Fusion" : "Idle");
    // Comes after _isDoing is set, because it hides the button during a fusion and brings it back
    // after a failure if the slots are still full.
    CheckRemainSlot();
}

void Popup_Fusion::OnClickFusion() {
    UIEquipManager::Instance()->DetachEquipEffect();
    SetDoing(true);
    PlaySound("FusionStart");
}

void Popup_Fusion::OnAnimEvent_Fusion() {
    DravData::Instance()->ChangeGradeInventoryData(*_mainItemData, *_resisterItem.at(0), *_resisterItem.at(1));
}

void Popup_Fusion::CompeleteFusion(ItemData& main, bool anyEquipped) {
    UIEquipManager& panel = *UIEquipManager::Instance();
    PlaySound("FusionEnd");
    ++main._grade;
    if (const ItemInfo* info = LocalDataReader::GetItemInfoSpec(main._idx, main._grade)) main.SetGrade(*info);
    main.ChangeGradeSprite();
    main.GetSubItemData();
    _popupResult->Init(main);
    _popupResult->Self().SetActive(true);

    // A worn material is gone from the hero; the main item looks the same, so it can stand in for it here.
    if (anyEquipped && !main._isEquip) DravData::Instance()->EquipmentItem(main, true);
    ReqDismantle(main);
    CompeleteRemove();
    panel.MoveItemCell();
    _isFusionOn = true;
    SetDoing(false);
}

ReinForceData* Popup_Fusion::GetReinForceData(const ItemData& cell) {
    return UIEquipManager::Instance()->GetReinForceDataList(cell._type);
}

void Popup_Fusion::ReqDismantle(ItemData& main) {
    // No result yet: Popup_FusionResult raises that event when it is closed.
    UIEquipManager::Instance()->RefreshStones(main, GetReinForceData(main), false);
}

void Popup_Fusion::CompeleteRemove() {
    // Destroy and not DestroyNow: RemoveAllSlotData goes through the copies to these cells to take
    // their marks off, so they must still exist.
    for (const ItemData* material : _resisterItem) material->Self().Destroy();
    RemoveAllSlotData();
}

}  // namespace drav
