/*
 * Runs the shop panel: shows the terms of both chests, sells coin packs and opens chests. A tap on
 * a chest first redraws its offer, and the payment stored by that step decides how the opening
 * goes on. BuyChest notes the chest in `_boxType` and sends the request; the item comes back
 * through OnGachaHanlder to OpenPopup, which passes both to the popup. The popup calls BuyChest
 * too, for another opening, and every change of the user data redraws both offers.
 */
#include "screens/shop/ui_shop_manager.h"

#include "engine/ui/scroll_view.h"
#include "player/global_timer.h"
#include "screens/lobby/lobby_common.h"
#include "screens/shop/popup_box_gacha.h"

namespace drav {
namespace {

// Compared with a pack's product index, not with its number of coins.
constexpr int LARGEST_COIN_PACK = 10;
constexpr int LARGEST_PACK_ICONS = 10;
constexpr int PACK_ICONS = 5;
/// Taps on a coin pack closer than this after its purchase, in real seconds, belong to that purchase: a double tap
/// buys one pack, while a steady run of slower taps goes on buying.
constexpr double PURCHASE_GUARD_SECONDS = 0.5;

/// Returns how the chest would be paid for.
ChestPayment ShowOffer(const ChestOffer& offer, Text& timer, Text& spareKeys, Text& keys, Text& price,
                       const std::array<Ref<Object>, 3>& payments) {
    timer.Self().Parent()->SetActive(!offer.isFree);
    spareKeys.Self().Parent()->SetActive(offer.isFree && offer.keys > 0);
    spareKeys.SetText(std::to_string(offer.keys));
    keys.SetText(offer.KeysText());
    price.SetText(std::to_string(offer.price));
    // Free comes before a key, so keys are kept while a free opening is due: with 2 keys and a
    // free chest the payment is Free and the badge shows 2.
    const ChestPayment payment = offer.isFree ? ChestPayment::Free : offer.PaidWith();
    for (int i = 0; i < std::ssize(payments); ++i) payments[i]->SetActive(i == static_cast<int>(payment) - 1);
    return payment;
}

}  // namespace

void UIShopManager::OnStart() {
    DravData::Instance()->OnGachaHanlder.Set(this, &UIShopManager::OpenPopup);
    GlobalTimer::Instance()->NomalBoxTimeChangeHandler.Set(this, &UIShopManager::OnUpdateNomalBoxTime);
    GlobalTimer::Instance()->EpicBoxTimeChangeHandler.Set(this, &UIShopManager::OnUpdateEpicBoxTime);
    GameUserData::Instance()->UserDataChangeHandler.Add(this, &UIShopManager::OnUpdateUserData);
    // The handler added above reports later changes only; this call fills the panel for the first
    // time.
    OnUpdateUserData();
    InitDesc();
}

void UIShopManager::OnUpdateUserData() {
    SetNomalBoxType();
    SetEpicBoxType();
}

void UIShopManager::InitDesc() {
    for (int i = 0; i < std::ssize(_btnCoin); ++i) {
        // The coin packs must stand in consecutive rows from FIRST_COIN_PACK, in the order of the
        // buttons.
        const Shop& pack = ShopOffer(ShopRow::FIRST_COIN_PACK + i);
        _coinCnt[i]->SetText(fmt::format("x{}", pack.Count));
        _coinPrice[i]->SetText(NumberText(pack.Price));
        // The lambda keeps a reference to the table row, so the row has to live as long as the
        // button can be tapped.
        _btnCoin[i]->onClick.Add(this,
                                 [this, &pack] { OnClickCoin(pack.Index, static_cast<int>(pack.Price), pack.Count); });
    }
}

void UIShopManager::OnClickCoin(int product, int price, int coins) {
    const double now = Time::RealNow();
    // The guard holds for the same pack only. A second tap after 0.3 seconds is dropped, one after
    // 0.6 buys again, and a tap on another pack passes at once.
    const bool guarded = product == _lastCoinProduct && now - _lastCoinPurchase < PURCHASE_GUARD_SECONDS;
    if (guarded || !DravData::Instance()->CheckJewel(price)) return;
    // Noted only once the jewel check has passed, so a refused tap does not start the guard.
    _lastCoinProduct = product;
    _lastCoinPurchase = now;
    SendAppEvent& report = *SendAppEvent::Instance();
    // Both balances are read before AddProduct is called.
    report.CURRENCY_SINK_JEWEL(-price, UserRecord().jewel, "Jewel Consumed", "2-3. Coin Purchase", "4. Shop");
    report.CURRENCY_SINK_COIN(coins, UserRecord().coin, "Coin Earned", "1-6. Shop Purchase", "4. Shop");
    DravData::Instance()->AddProduct(product, _coinPrefabs, CurrencyKind::COIN,
                                     product == LARGEST_COIN_PACK ? LARGEST_PACK_ICONS : PACK_ICONS);
    Log::Info("코인 구매");
}

void UIShopManager::SetNomalBoxType() {
    _nomalBoxType = ShowOffer(ChestOffer(ChestKind::Normal), *_txtNomalBoxTimer, *_currentNomalKey, *_txtNomalKey,
                              *_txtNomalPrice, _nomalBoxIcon);
}

void UIShopManager::SetEpicBoxType() {
    _EpicBoxType = ShowOffer(ChestOffer(ChestKind::Epic), *_txtEpicBoxTimer, *_currentEpicKey, *_txtEpicKey,
                             *_txtEpicPrice, _epicBoxIcon);
}

void UIShopManager::OnUpdateNomalBoxTime(std::chrono::seconds left) {
    _txtNomalBoxTimer->SetText(ClockText(left));
}

void UIShopManager::OnUpdateEpicBoxTime(std::chrono::seconds left) {
    // Whole days only: 90,000 seconds gives "1d:", and anything under a day gives "0d:".
    _txtEpicBoxTimer->SetText(
        fmt::format("{}d:{}", std::chrono::floor<std::chrono::days>(left).count(), ClockText(left)));
}

void UIShopManager::OnUpdateNomalKeyCount(int keys) {
    _txtNomalKey->SetText(std::to_string(keys));
}

void UIShopManager::OnUpdateEpicKeyCount(int keys) {
    _txtEpicKey->SetText(std::to_string(keys));
}

void UIShopManager::OnCliCkNomalBox() {
    // The stored payment may be out of date, since the free opening can come due between two
    // redraws; the branch below relies on it.
    SetNomalBoxType();
    Velmora::AdManager& ads = *Velmora::AdManager::Instance();
    // An ad is shown only for a free opening with ads initialized. If they are not, a free chest
    // goes straight to BuyChest, still with the Free payment.
    if (_nomalBoxType != ChestPayment::Free || !ads.IsInitialized()) {
        BuyChest(ChestKind::Normal, _nomalBoxType);
        return;
    }
    _boxType = ChestKind::Normal;
    // Asked before the ad, so that nobody watches one for nothing.
    if (DravData::Instance()->CheckInventoryMaxCount(false)) return;
    ads.ShowRewardedAd({this, &UIShopManager::OnAdRewardCallbackNomalBox}, "2. Uncommon Chest");
}

void UIShopManager::OnAdRewardCallbackNomalBox(Velmora::RewardedAdResult result, const std::string&, double) {
    // With any other result no request is sent.
    if (result == Velmora::RewardedAdResult::Received) BuyChest(ChestKind::Normal, ChestPayment::Free);
}

// Unlike the normal chest, a free opening here needs no ad.
void UIShopManager::OnCliCkEpicBox() {
    SetEpicBoxType();
    BuyChest(ChestKind::Epic, _EpicBoxType);
}

bool UIShopManager::BuyChest(ChestKind chest, ChestPayment payment) {
    // Only jewels carry a price; for a key or a free opening, 0 goes to both the jewel check and
    // the request.
    const int price = payment == ChestPayment::Jewels ? ChestOffer(chest).price : 0;
    if (!DravData::Instance()->CheckJewel(price)) {
        ScrollMoveJewel(ShopSection::JEWELS);
        return false;
    }
    // Set before the request, because OpenPopup reads it when the item arrives, and only after the
    // check, so a refused purchase leaves it unchanged.
    _boxType = chest;
    DravData::Instance()->ItemGacha(payment, chest, price);
    return true;
}

void UIShopManager::OpenPopup(ItemData& cell) {
    _popupGacha->SetActive(true);
    _scShop = _popupGacha->Get<Popup_BoxGacha>();
    _scShop->Init(cell, _boxType);
}

void UIShopManager::ScrollMoveJewel(int section) {
    // The distance the content can scroll. If the content fits the view this is zero or negative,
    // and the division below must not run.
    const float travel = _scroll->content->Size().y - _scroll->GetRect().Size().y;
    // A section 800 high with a travel of 1000 gives 0.8 - 0.5 = 0.3. An index outside `_trPn`
    // throws.
    if (travel > 0) _scroll->SetVerticalPosition(_trPn.at(section)->Size().y / travel - 0.5f);
}

}  // namespace drav
