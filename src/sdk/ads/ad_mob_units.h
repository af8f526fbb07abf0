#pragma once

#include "engine/services/ad_mob_sdk.h"
#include "sdk/ads/ad_units.h"

#include <optional>

namespace drav::Velmora {

/// One full-screen ad for each ad-unit id.
class AdMobSlots {
public:
    void SetIds(std::vector<std::string> ids);

    /// Replaces each ad that is not loaded by the one that `create` makes for its id, and loads that.
    void Refill(const std::function<std::unique_ptr<AdMobSdk::Ad>(const std::string& id)>& create);

    bool IsLoaded() const { return FirstLoaded().has_value(); }
    /// Shows the first loaded ad in the order of the ids; false when there is none.
    bool ShowFirstLoaded();

    /// Of the ad shown last; empty before the first.
    const std::string& ShownId() const { return _shownId; }
    /// Who served the ad shown last; "null" when that is not known.
    std::string ShownNetwork() const { return _shownNetwork.empty() ? "null" : _shownNetwork; }

private:
    std::optional<std::size_t> FirstLoaded() const;

    std::vector<std::string> _ids;
    std::vector<std::unique_ptr<AdMobSdk::Ad>> _ads;
    std::string _shownId;
    std::string _shownNetwork;
};

class AdMobBanner : public ADBanner {
public:
    void CreateBanner(BannerSize size, BannerPosition position) override;
    void CreateNativeBanner() override;
    void SetPosition(BannerPosition position) override;
    void Show(bool show) override;
    void SetAdFree() override;
    void RequestAD() override;

private:
    bool CheckView() const;

    std::unique_ptr<AdMobSdk::BannerView> _bannerView;
    AdMobSdk::Size _size = AdMobSdk::Size::None;
    AdMobSdk::Position _adPosl = AdMobSdk::Position::Top;
};

class AdMobInterstitial : public ADInterstitial {
public:
    void RequestAD() override;
    bool IsLoaded() const override { return _interstitial.IsLoaded(); }
    void Show() override;

private:
    void OnAwake() override;
    void ShowLoaded() override { _interstitial.ShowFirstLoaded(); }

    void Relay(Notice& notice);
    void OnClosed();
    void OnFailedToLoad(const std::string& message);

    AdMobSlots _interstitial;
};

class AdMobReward : public ADReward {
public:
    void RequestAD() override;
    /// Without a loaded ad it answers false, and shows the first that loads within the load-wait limit.
    bool Show() override;
    std::string GetLastShownAdUid() const override { return _rewardedAd.ShownId(); }

private:
    struct Reward {
        std::string itemType;
        double amount = 0;
    };

    void OnAwake() override;
    void OnUpdate() override;

    void OnFailedToLoad(const std::string& message);
    void OnFailedToShow(const std::string& message);
    void OnUserEarnedReward(const std::string& itemType, double amount);
    void OnClosed();
    void Finish(const std::string& network);

    AdMobSlots _rewardedAd;
    bool _reloadAd = false;
    float _reloadWaitingTime = 0;
    std::optional<Reward> _earned;
    UtcTime _closeTime = NEVER;
};

}  // namespace drav::Velmora
