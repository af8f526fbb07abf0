/*
 * Runs the chest popup as a cycle. Init prepares the animation, hides the result and locks the
 * popup; the animation's end event shows the item with the price of another opening, and a delay
 * later the buttons come back. Opening again goes through UIShopManager::BuyChest, whose item
 * returns to Init. `_isDoing` is true from Init until that delay has passed, and OnClose does
 * nothing in the meantime.
 */
#include "screens/shop/popup_box_gacha.h"

#include "engine/animation/animator.h"
#include "screens/lobby/lobby_common.h"
#include "screens/shop/ui_shop_manager.h"

namespace drav {
namespace {

constexpr float SKIP_SPEED = 3;
constexpr float ADMIRE_SECONDS = 1;

}  // namespace

void Popup_BoxGacha::OnStart() {
    // When opening again fails, the last item comes back.
    DravData::Instance()->OnRequestFailedHandler.Add(this, [this] {
        // While an opening is playing, a failed request must not reveal the item ahead of the
        // animation's end.
        if (IsLive() && !_isDoing) ShowResult(true);
    });
}

void Popup_BoxGacha::Init(const ItemData& cell, ChestKind chest) {
    _boxType = chest;
    _boxAnim->SetController(nullptr);
    for (int i = 0; i < std::ssize(_keyIcon); ++i) {
        _keyIcon[i]->SetActive(i == static_cast<int>(chest) - 1);
        if (i == static_cast<int>(chest) - 1) _boxAnim->SetController(_typeBoxAnim[i]);
    }
    // An earlier skip may have left the animator at SKIP_SPEED; each opening starts at normal
    // speed.
    _boxAnim->speed = 1;
    ShowItem(cell);
    ShowResult(false);
    SetDoing(true);
}

void Popup_BoxGacha::ShowResult(bool show) {
    ShowEffects(show, show);
    _goExplaion->SetActive(show);
    _skipBtn->SetActive(!show);
}

void Popup_BoxGacha::SetDoing(bool doing) {
    _isDoing = doing;
    _exitBtn->SetActive(!doing);
    _reGachaBtn->SetActive(!doing);
}

void Popup_BoxGacha::OnAniEvent_BeginOpenBox() {
    PlaySound(_boxType == ChestKind::Normal ? "NormalBoxOpen" : "EpicBoxOpen");
}

void Popup_BoxGacha::OnClickSkip() {
    _boxAnim->speed = SKIP_SPEED;
}

void Popup_BoxGacha::OnAniEvent_EndOpenBox() {
    _boxAnim->speed = 1;
    // Either call also stores the payment in UIShopManager, where OnClickReGacha's helpers read it
    // back.
    _boxType == ChestKind::Normal ? Nomal() : Epic();
    ShowResult(true);
    StartRoutine(AllowLeavingLater());
}

Routine Popup_BoxGacha::AllowLeavingLater() {
    co_await Seconds(ADMIRE_SECONDS);
    SetDoing(false);
}

void Popup_BoxGacha::Nomal() {
    UIShopManager::Instance()->_nomalBoxType = ShowPrice();
}

void Popup_BoxGacha::Epic() {
    UIShopManager::Instance()->_EpicBoxType = ShowPrice();
}

// Returns Key or Jewels but not Free, because PaidWith ignores `isFree`.
ChestPayment Popup_BoxGacha::ShowPrice() {
    const ChestOffer offer(_boxType);
    _txtKeyCount->SetText(offer.KeysText());
    _txtPrice->SetText(std::to_string(offer.price));
    _boxIcon[0]->SetActive(offer.PaidWith() == ChestPayment::Key);
    _boxIcon[1]->SetActive(offer.PaidWith() == ChestPayment::Jewels);
    return offer.PaidWith();
}

void Popup_BoxGacha::OnClickReGacha() {
    // Checked before the result is hidden, so a refusal for lack of room leaves the item on view.
    if (DravData::Instance()->CheckInventoryMaxCount(false)) return;
    ShowResult(false);
    _boxType == ChestKind::Normal ? ReNomalGacha() : ReEpicGacha();
}

void Popup_BoxGacha::ReNomalGacha() {
    OpenAgain(UIShopManager::Instance()->_nomalBoxType);
}

void Popup_BoxGacha::ReEpicGacha() {
    OpenAgain(UIShopManager::Instance()->_EpicBoxType);
}

void Popup_BoxGacha::OpenAgain(ChestPayment payment) {
    // The chest may have become free while the popup stood open, and the button still shows its price.
    if (payment == ChestPayment::Free) payment = ShowPrice();
    // BuyChest returns false when jewels are short. The popup then closes, which uncovers the shop
    // list already scrolled to the jewels.
    if (!UIShopManager::Instance()->BuyChest(_boxType, payment)) OnClose();
}

void Popup_BoxGacha::OnClose() {
    if (_isDoing) return;
    _boxAnim->Rebind();
    ShowResult(false);
    UIPopup::OnClose();
}

}  // namespace drav
