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

void ReportEnergy(int row, const char* source) {
    SendAppEvent::Instance()->CURRENCY_SINK_ENERGY(ShopOffer(row).Count, EnergyRecord().energy, "Energy Earned", source,
                                                   "2. Lobby");
}

}  // namespace

void Popup_Energy::OnEnable() {
    UIPopup::OnEnable();
    _adEnergyCnt->SetText(std::to_string(ShopOffer(ShopRow::AD_ENERGY).Count));
    UpdateAdEnergy();
    const Shop& forJewels = ShopOffer(ShopRow::JEWEL_ENERGY);
    _jewelEnergyCnt->SetText(std::to_string(forJewels.Count));
    _jewelEnergyPrice->SetText(NumberText(forJewels.Price));
}

void Popup_Energy::UpdateAdEnergy() {
    const int adsLeft = UserRecord().energy_ad_count;
    SetLocalizeText(*_adEnergyPrice, "227", "", std::to_string(adsLeft));
    _btnAdEnergy->SetInteractable(adsLeft != 0);
}

void Popup_Energy::OnClickGetEnergy() {
    const float price = ShopOffer(ShopRow::JEWEL_ENERGY).Price;
    if (const int jewels = UserRecord().jewel; static_cast<float>(jewels) >= price) {
        Buy(JEWEL_PRODUCT, JEWEL_ICONS);
        SendAppEvent::Instance()->CURRENCY_SINK_JEWEL(-static_cast<int>(price), jewels, "Jewel Consumed",
                                                      "2-5. Energy Purchase", "2. Lobby");
        ReportEnergy(ShopRow::JEWEL_ENERGY, "1-1. Purchase");
    }
    OnClose();
}

void Popup_Energy::OnClickAdsGetEnergy() {
    Velmora::AdManager& ads = *Velmora::AdManager::Instance();
    if (!ads.IsInitialized()) return;
    const auto onAdEnd = [this](Velmora::RewardedAdResult result, const std::string&, double) {
        if (result == Velmora::RewardedAdResult::Received) OnAdWatched();
    };
    ads.ShowRewardedAd({this, onAdEnd}, "1. Energy x5");
}

void Popup_Energy::OnAdWatched() {
    Buy(AD_PRODUCT, AD_ICONS);
    OnClose();
    ReportEnergy(ShopRow::AD_ENERGY, "1-2. AD");
}

}  // namespace drav
