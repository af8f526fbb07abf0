/*
 * Sells energy for jewels or for a watched ad; both ways end in DravData::AddProduct, with energy
 * icons for the currency bar. The terms are read again each time the popup is enabled, and the
 * jewel price and amount kept from that moment are the ones a later tap uses. The ad way pays out
 * only from the ad's callback.
 */
#include "screens/shop/popup_energy.h"

#include "screens/lobby/lobby_common.h"
#include "screens/shop/ui_shop_manager.h"
#include "sdk/ads/ad_manager.h"

namespace drav {
namespace {

constexpr int AD_PRODUCT = 11, AD_ICONS = 1;
constexpr int JEWEL_PRODUCT = 12, JEWEL_ICONS = 5;

void Buy(int product, int icons) {
    DravData::Instance()->AddProduct(product, UIShopManager::Instance()->_energyPrefab, CurrencyKind::ENERGY, icons);
}

void ReportEnergy(int amount, const char* source) {
    SendAppEvent::Instance()->CURRENCY_SINK_ENERGY(amount, EnergyRecord().energy, "Energy Earned", source, "2. Lobby");
}

}  // namespace

void Popup_Energy::OnEnable() {
    UIPopup::OnEnable();
    Init();
}

void Popup_Energy::Init() {
    _adEnergyCnt->SetText(std::to_string(ShopOffer(ShopRow::AD_ENERGY).Count));
    UpdateAdEnergy();
    const Shop& forJewels = ShopOffer(ShopRow::JEWEL_ENERGY);
    _jewelPrice = forJewels.Price;
    _energyGetCnt = forJewels.Count;
    _jewelEnergyCnt->SetText(std::to_string(_energyGetCnt));
    _jewelEnergyPrice->SetText(NumberText(_jewelPrice));
}

void Popup_Energy::UpdateAdEnergy() {
    const int adsLeft = UserRecord().energy_ad_count;
    SetLocalizeText(*_adEnergyPrice, "227", "", std::to_string(adsLeft));
    // The button is disabled at exactly zero ads left.
    _btnAdEnergy->SetInteractable(adsLeft != 0);
}

void Popup_Energy::OnClickGetEnergy() {
    // Holding just the price is enough: 80 jewels buy at a price of 80. With fewer, nothing is
    // bought or reported, but the popup closes all the same.
    if (const int jewels = UserRecord().jewel; static_cast<float>(jewels) >= _jewelPrice) {
        Buy(JEWEL_PRODUCT, JEWEL_ICONS);
        // `jewels` was read before Buy, so the report carries the balance from before the
        // purchase.
        SendAppEvent::Instance()->CURRENCY_SINK_JEWEL(-static_cast<int>(_jewelPrice), jewels, "Jewel Consumed",
                                                      "2-5. Energy Purchase", "2. Lobby");
        ReportEnergy(_energyGetCnt, "1-1. Purchase");
    }
    OnClose();
}

void Popup_Energy::OnClickAdsGetEnergy() {
    Velmora::AdManager& ads = *Velmora::AdManager::Instance();
    // Until ads are initialized the tap does nothing and the popup stays open.
    if (!ads.IsInitialized()) return;
    const auto onAdEnd = [this](Velmora::RewardedAdResult result, const std::string&, double) {
        // Any other result leaves the popup open and grants no energy.
        if (result == Velmora::RewardedAdResult::Received) OnAdWatched();
    };
    ads.ShowRewardedAd({this, onAdEnd}, "1. Energy x5");
}

void Popup_Energy::OnAdWatched() {
    Buy(AD_PRODUCT, AD_ICONS);
    OnClose();
    UpdateAdEnergy();
    ReportEnergy(ShopOffer(ShopRow::AD_ENERGY).Count, "1-2. AD");
}

}  // namespace drav
