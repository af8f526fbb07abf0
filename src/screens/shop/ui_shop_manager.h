#pragma once

#include "engine/ui/widgets_fwd.h"
#include "foundation/singleton.h"
#include "screens/shop/chest_offer.h"
#include "sdk/ads/ad_manager.h"

#include <array>
#include <chrono>

namespace drav {

class ItemData;
class Popup_BoxGacha;

/// The shop panel: two chests and three coin packs.
class UIShopManager : public MonoSingleton<UIShopManager> {
public:
    void OnCliCkNomalBox();
    void OnCliCkEpicBox();
    /// False, with the list scrolled to the jewels, when they are to pay for it and are short.
    bool BuyChest(ChestKind chest, ChestPayment payment);

    // Each shows how its chest would be paid for now.
    void SetNomalBoxType();
    void SetEpicBoxType();
    void OnUpdateNomalKeyCount(int keys);
    void OnUpdateEpicKeyCount(int keys);

    /// Scrolls the list to a `ShopSection`.
    void ScrollMoveJewel(int section);

    // How each chest's next opening is paid for.
    ChestPayment _nomalBoxType = ChestPayment::Jewels;
    ChestPayment _EpicBoxType = ChestPayment::Jewels;

    // Set by the scene.
    Ref<Object> _popupGacha;
    Ref<ScrollView> _scroll;
    /// One rectangle for each section of the list; its height decides where the list scrolls for it.
    std::vector<Ref<RectTransform>> _trPn;
    /// Their parents are shown while the free opening is still to come.
    Ref<Text> _txtNomalBoxTimer, _txtEpicBoxTimer;
    /// Their parents are the badges that show the keys while a chest is free.
    Ref<Text> _currentNomalKey, _currentEpicKey;
    Ref<Text> _txtNomalKey, _txtEpicKey, _txtNomalPrice, _txtEpicPrice;
    /// By `ChestPayment` - 1.
    std::array<Ref<Object>, 3> _nomalBoxIcon, _epicBoxIcon;
    std::array<Ref<Text>, 3> _coinCnt, _coinPrice;
    std::array<Ref<Button>, 3> _btnCoin;
    /// The icons that fly to the currency bar.
    Template _coinPrefabs, _energyPrefab;

private:
    void OnStart() override;

    void InitDesc();
    void OnClickCoin(int product, int price, int coins);
    void OnAdRewardCallbackNomalBox(Velmora::RewardedAdResult result, const std::string& rewardType, double amount);
    void OpenPopup(ItemData& cell);
    void OnUpdateUserData();
    void OnUpdateNomalBoxTime(std::chrono::seconds left);
    void OnUpdateEpicBoxTime(std::chrono::seconds left);

    Ref<Popup_BoxGacha> _scShop;
    /// The chest being opened.
    ChestKind _boxType = ChestKind::Normal;
    /// The coin pack bought last, and when in real seconds.
    int _lastCoinProduct = 0;
    double _lastCoinPurchase = 0;
};

}  // namespace drav
