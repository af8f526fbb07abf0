#include "screens/shop/ui_shop_manager.h"

#include "engine/ui/scroll_view.h"
#include "player/global_timer.h"
#include "screens/lobby/lobby_common.h"
#include "screens/shop/popup_box_gacha.h"
#include "sdk/ads/ad_manager.h"

namespace drav {
namespace {

constexpr int LARGEST_COIN_PACK = 10;
constexpr int LARGEST_PACK_ICONS = 10;
constexpr int PACK_ICONS = 5;

void ShowOffer(const ChestOffer& offer, Text& timer, Text& spareKeys, Text& keys, Text& price,
               const std::array<Ref<Object>, 3>& payments) {
    timer.Self().Parent()->SetActive(!offer.isFree);
    spareKeys.Self().Parent()->SetActive(offer.isFree && offer.keys > 0);
    spareKeys.SetText(std::to_string(offer.keys));
    keys.SetText(offer.KeysText());
    price.SetText(std::to_string(offer.price));
    const auto payment = static_cast<int>(offer.isFree ? ChestPayment::Free : offer.PaidWith());
    for (int i = 0; i < std::ssize(payments); ++i) payments[i]->SetActive(i == payment - 1);
}

}  // namespace

void UIShopManager::OnStart() {
    DravData::Instance()->OnGachaHanlder.Set(this, &UIShopManager::OpenPopup);
    GlobalTimer::Instance()->NomalBoxTimeChangeHandler.Set(this, &UIShopManager::OnUpdateNomalBoxTime);
    GlobalTimer::Instance()->EpicBoxTimeChangeHandler.Set(this, &UIShopManager::OnUpdateEpicBoxTime);
    GameUserData::Instance()->UserDataChangeHandler.Add(this, &UIShopManager::OnUpdateUserData);
    OnUpdateUserData();
    InitDesc();
}

void UIShopManager::OnUpdateUserData() {
    SetNomalBoxType();
    SetEpicBoxType();
}

void UIShopManager::InitDesc() {
    for (int i = 0; i < std::ssize(_btnCoin); ++i) {
        const Shop& pack = ShopOffer(ShopRow::FIRST_COIN_PACK + i);
        _coinCnt[i]->SetText(fmt::format("x{}", pack.Count));
        _coinPrice[i]->SetText(NumberText(pack.Price));
        _btnCoin[i]->onClick.Add(this,
                                 [this, &pack] { OnClickCoin(pack.Index, static_cast<int>(pack.Price), pack.Count); });
    }
}

void UIShopManager::OnClickCoin(int product, int price, int coins) {
    if (!DravData::Instance()->CheckJewel(price)) return;
    SendAppEvent& report = *SendAppEvent::Instance();
    report.CURRENCY_SINK_JEWEL(-price, UserRecord().jewel, "Jewel Consumed", "2-3. Coin Purchase", "4. Shop");
    report.CURRENCY_SINK_COIN(coins, UserRecord().coin, "Coin Earned", "1-6. Shop Purchase", "4. Shop");
    DravData::Instance()->AddProduct(product, _coinPrefabs, CurrencyKind::COIN,
                                     product == LARGEST_COIN_PACK ? LARGEST_PACK_ICONS : PACK_ICONS);
    Log::Info("코인 구매");
}

void UIShopManager::SetNomalBoxType() {
    ShowOffer(ChestOffer(ChestKind::Normal), *_txtNomalBoxTimer, *_currentNomalKey, *_txtNomalKey, *_txtNomalPrice,
              _nomalBoxIcon);
}

void UIShopManager::SetEpicBoxType() {
    ShowOffer(ChestOffer(ChestKind::Epic), *_txtEpicBoxTimer, *_currentEpicKey, *_txtEpicKey, *_txtEpicPrice,
              _epicBoxIcon);
}

void UIShopManager::OnUpdateNomalBoxTime(std::chrono::seconds left) {
    _txtNomalBoxTimer->SetText(ClockText(left));
}

void UIShopManager::OnUpdateEpicBoxTime(std::chrono::seconds left) {
    _txtEpicBoxTimer->SetText(
        fmt::format("{}d:{}", std::chrono::floor<std::chrono::days>(left).count(), ClockText(left)));
}

void UIShopManager::OnUpdateNomalKeyCount(int keys) {
    _txtNomalKey->SetText(std::to_string(keys));
}

void UIShopManager::OnUpdateEpicKeyCount(int keys) {
    _txtEpicKey->SetText(std::to_string(keys));
}

void UIShopManager::OnClickChest(ChestKind chest) {
    OnUpdateUserData();
    if (!ChestOffer(chest).isFree) {
        BuyChest(chest);
        return;
    }

    _boxType = chest;
    const auto open = [chest] { DravData::Instance()->ItemGacha(ChestPayment::Free, chest); };
    if (chest == ChestKind::Epic) return open();
    // Asked before the ad, so that nobody watches one for nothing.
    if (DravData::Instance()->CheckInventoryMaxCount(false)) return;
    Velmora::AdManager& ads = *Velmora::AdManager::Instance();
    if (!ads.IsInitialized()) return open();
    const auto onAdEnd = [open](Velmora::RewardedAdResult result, const std::string&, double) {
        if (result == Velmora::RewardedAdResult::Received) open();
    };
    ads.ShowRewardedAd({this, onAdEnd}, "2. Uncommon Chest");
}

bool UIShopManager::BuyChest(ChestKind chest) {
    const ChestOffer offer(chest);
    const bool withJewels = offer.PaidWith() == ChestPayment::Jewels;
    if (withJewels && !DravData::Instance()->CheckJewel(offer.price)) {
        ScrollMoveJewel(ShopSection::JEWELS);
        return false;
    }
    _boxType = chest;
    DravData::Instance()->ItemGacha(offer.PaidWith(), chest, withJewels ? offer.price : 0);
    return true;
}

void UIShopManager::OpenPopup(ItemData& cell) {
    _scShop->Self().SetActive(true);
    _scShop->Init(cell, _boxType);
}

void UIShopManager::ScrollMoveJewel(int section) {
    const float travel = _scroll->content->Size().y - _scroll->GetRect().Size().y;
    if (travel > 0) _scroll->SetVerticalPosition(_trPn.at(section)->Size().y / travel - 0.5f);
}

}  // namespace drav
