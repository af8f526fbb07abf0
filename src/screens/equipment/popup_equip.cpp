/*
 * Lets the player equip, enhance or dismantle the item of one cell. init binds the popup to the
 * cell and to its stone entry, and the buttons then work on that pair. Enhancing and dismantling
 * finish in handlers registered with DravData: a tap on enhance checks the cost and sends the
 * request, and ReqReinForce applies the result. _isReinForce blocks a second enhancement from the
 * request until shortly after its result.
 */
#include "screens/equipment/popup_equip.h"

#include "screens/equipment/item_data.h"
#include "screens/equipment/item_presentation.h"
#include "screens/equipment/refund_popups.h"
#include "screens/equipment/rein_force_data.h"
#include "screens/equipment/ui_equip_manager.h"
#include "screens/lobby/lobby_common.h"

namespace drav {
namespace {

constexpr float ENHANCE_PAUSE_SECONDS = 0.7f;

}  // namespace

void Popup_Equip::OnStart() {
    DravData& data = *DravData::Instance();
    data.OnItemLevelUpHandler.Set(this, &Popup_Equip::ReqReinForce);
    data.OnItemDismatleHandler.Set(this, &Popup_Equip::ReqDismantle);
    data.OnClickItemDismatleHandler.Set(this, &Popup_Equip::ReqClickDismantle);
    // A failed request brings no level-up to release the lock, so it is released here. Otherwise
    // the enhance button would stay dead until the next init.
    data.OnRequestFailedHandler.Add(this, [this] { _isReinForce = false; });
}

void Popup_Equip::OnDisable() {
    UIPopup::OnDisable();
    _effectLevel->SetActive(false);
}

void Popup_Equip::init(ItemData& cell, ReinForceData* stones) {
    // Sets _currentItemData, which the calls below read. `stones` may be null and then counts as
    // no stones.
    ShowItem(cell);
    _reinforceData = stones;
    _isReinForce = false;
    MaxGrade();
    ChnageBtnText();
    UpdateReinForceData();
}

void Popup_Equip::MaxGrade() {
    // An item of the highest grade in the tables cannot be dismantled from here, as its button is
    // hidden.
    _dismatleBtn->SetActive(_currentItemData->_grade != LocalDataReader::MaxGrade());
}

void Popup_Equip::ChnageBtnText() {
    SetLocalizeText(*_txtBtn, _currentItemData->_isEquip ? "153" : "105");
}

int Popup_Equip::GetReinForceData(int itemKind) {
    return GetReinForceCountData(itemKind);
}

const ItemEnhance* Popup_Equip::NextLevel() const {
    const ItemData& cell = *_currentItemData;
    // Null at the maximum level, which callers take to mean that there is nothing to buy.
    return cell.IsAtMaxLevel() ? nullptr : LocalDataReader::GetItemLevelSpec(cell.Level() + 1);
}

void Popup_Equip::UpdateReinForceData() {
    const ItemEnhance* cost = NextLevel();
    _neededCoin->SetActive(cost != nullptr);
    _neededStone->SetActive(cost != nullptr);
    if (!cost) return;

    const int stones = _reinforceData ? _reinforceData->_count : 0;
    _imgReinForce->sprite = StoneSprite(_currentItemData->_type);
    _txtReinForceCount->SetText(fmt::format("{} / {}", stones, cost->EStone));
    // Red marks what falls short: 3 stones against a cost of 5 show as a red "3 / 5". Exactly
    // enough stays white.
    _txtReinForceCount->color = stones < cost->EStone ? RED : WHITE;
    _txtReinforceCoin->SetText(std::to_string(cost->Coin));
    _txtReinforceCoin->color = UserRecord().coin < cost->Coin ? RED : WHITE;
}

void Popup_Equip::OnClickEquip() {
    DravData& data = *DravData::Instance();
    if (_currentItemData->_isEquip) {
        data.UnlockEquipItem(*_currentItemData);
    } else {
        data.UpdateEquipImg(*_currentItemData);
    }
    data.OnUpdatePlayerAbility();
    OnClose();
}

void Popup_Equip::OnClickReinForce() {
    const ItemEnhance* cost = NextLevel();
    // Ignores taps while an enhancement is under way and taps on an item that cannot go higher.
    if (_isReinForce || !cost) return;
    DravData& data = *DravData::Instance();
    // The step to FREE_LEVEL skips the coin and stone checks. Otherwise a lack of coins closes the
    // popup and leads to the shop, while a lack of stones just ends the tap.
    if (cost->EnhanLv != FREE_LEVEL) {
        if (!_reinforceData) return;
        if (!data.CheckCoin(cost->Coin)) {
            OnClose();
            return GoToShop(ShopSection::COINS);
        }
        if (_reinforceData->_count < cost->EStone) return;
    }

    SendAppEvent::Instance()->CURRENCY_SINK_COIN(-cost->Coin, UserRecord().coin, "Coin Consumed",
                                                 "2-1. Item Enhancement", "6. Item Info");
    // Taken before the request goes out, so that a failure reported during the call can still
    // release it. Set afterwards, the lock would stay on.
    _isReinForce = true;
    data.LevelUpInventoryData(*_currentItemData, *cost);
}

void Popup_Equip::ReqReinForce(const ItemEnhance& cost) {
    ItemData& cell = *_currentItemData;
    UIEquipManager& panel = *UIEquipManager::Instance();
    // The new count is read from the user record, and only if this level cost stones. An entry
    // that has reached 0 is then removed from the panel.
    if (_reinforceData && cost.EStone != 0) _reinforceData->UpdateTxtCount(GetReinForceData(cell._type));
    if (_reinforceData && _reinforceData->_count == 0) panel.RemoveReinForceCell(*_reinforceData);

    // Raises the level in the shared record itself. The refreshes below read it from there, so
    // they have to come after this line.
    cell.TxtLevelUpdate(++cell._invenData->level);
    UpdateReinForceData();
    TxtLevelUpdate(cell.Level());
    Explanation(cell);
    panel.UpdateReinforceIcon();
    PlaySound("ItemLevelUp");
    DravData::Instance()->OnUpdatePlayerAbility();

    // The back key can close the popup while the request is on its way.
    if (!IsLive()) return;
    // Switching the effect off first makes it start again even if it is still on from the last
    // level.
    _effectLevel->SetActive(false);
    _effectLevel->SetActive(true);
    StartRoutine(ReleaseLockLater());
}

Routine Popup_Equip::ReleaseLockLater() {
    // Keeps the enhance button locked for another 0.7 seconds after a success. If the popup closed
    // before the result came, this routine never starts, and the next init clears the lock
    // instead.
    co_await Seconds(ENHANCE_PAUSE_SECONDS);
    _isReinForce = false;
}

void Popup_Equip::OnClickDismantle() {
    UIEquipManager::Instance()->DetachEquipEffect();
    _popupNoti->Self().SetActive(true);
    _popupNoti->Init(*_currentItemData);
}

// Differs from ReqDismantle in passing false for the result display and in having the panel update
// its fusion notice afterwards.
void Popup_Equip::ReqClickDismantle() {
    DiscardItem(false);
    UIEquipManager::Instance()->FusionNoti();
}

void Popup_Equip::ReqDismantle() {
    DiscardItem(true);
}

void Popup_Equip::DiscardItem(bool showsResult) {
    ItemData& cell = *_currentItemData;
    UIEquipManager& panel = *UIEquipManager::Instance();
    // The stones and the worn state are settled while the cell still exists. Destroying it comes
    // after the last use of `cell`, and the reinforce marks are refreshed once the item is gone.
    panel.RefreshStones(cell, _reinforceData, showsResult);
    if (cell._isEquip) DravData::Instance()->EquipmentItem(cell, true);
    cell.Self().Destroy();
    panel.UpdateReinforceIcon();
    OnClose();
}

}  // namespace drav
