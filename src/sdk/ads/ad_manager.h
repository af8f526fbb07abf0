#pragma once

#include "foundation/singleton.h"
#include "sdk/ads/ad_condition.h"
#include "sdk/ads/ad_units.h"

#include <array>

namespace drav::Velmora {

class AppEventData;

/// The ad service: rewarded ads for the game's offers, interstitials by the server's conditions, banners and
/// multiple-ad cycles. Every ad is counted in the player's history and reported.
///
/// Each request for a full-screen ad gets exactly one result. One that cannot be taken on (before initialisation,
/// with no unit for the network, or during another request) fails before the call returns.
class AdManager : public ServiceSingleton<AdManager> {
public:
    /// When the player last authenticated.
    UtcTime AuthTime = NEVER;
    MediationType _mediationType = MediationType::AdMob;
    /// For banners that are yet to be made.
    BannerSize _bannerSize = BannerSize::Smart;
    BannerPosition _bannerPos = BannerPosition::Top;
    bool _isFirstTimeFromLaunch = true;
    int _lobbyEnterCount = 0;

    /// Starts the AdMob network, whichever is named.
    void Init(MediationType mediationType, Callback<> callback = {});
    bool IsInitialized() const { return _isInitialized; }

    void SetActiveAdLog(std::string_view YorN);
    /// With a record missing, or no interstitial record, it logs an error and keeps the earlier conditions.
    void SetAdConditionData(const ResponseAdInfo* bannerInfo, const ResponseContinuousAdInfo* continusAdInfo,
                            const std::vector<ResponseInterstitialAdInfo>* interstitialInfo);
    ADCondition& GetADCondition() { return _adCondition; }

    void ShowRewardedAd(RewardCallback rewardcallback, const std::string& appEventWhere);
    void ShowInterstitial(RewardCallback rewardcallback);

    void AddMultipleAd(const std::string& key, int maxCount) { _adCondition.AddMultipleAd(key, maxCount); }
    /// While the server has multiple ads switched off it does nothing, and never calls back.
    void ShowMultipleAd(const std::string& key, const std::string& appEventWhere,
                        MultipleAdRewardCallback multiRewardcallback);
    int GetMultipleAdShownCount(const std::string& adKey) const { return _adCondition.GetMulipleAdShowCount(adKey); }

    /// These two answer whether they showed an interstitial.
    bool EnterLobby();
    bool ShowAutoInterstitial(InterstitialApplyType applyType, InterstitialType conditionType);

    void CreateBanner(BannerSize size, BannerPosition pos);
    void ShowBanner(bool show);
    void SetADFree(bool isFree);
    bool IsAdFree() const { return _isAdFree; }
    void SetBannerWhere(std::string where) { _bannerWhere = std::move(where); }
    const std::string& GetBannerWhere() const { return _bannerWhere; }

    std::string GetMediationName() const { return _mediationType == MediationType::MoPub ? "MoPub" : "AdMob"; }
    // Who served the last ad of each kind.
    const std::string& GetRewardedAdAdNetworkName() const { return _lastRewardedAdNetwork; }
    const std::string& GetInterstitialAdNetworkName() const { return _lastInterstitialAdNetwork; }
    const std::string& GetBannerAdNetworkName() const { return _lastBannerAdNetwork; }
    const std::string& GetMultipleAdNetworkName() const { return _lasMultipleAdNetwork; }

    /// No network tells of a click on a rewarded ad, so nothing sends this by itself.
    AppEventData MakeRewardedAdClickEvent() const;

private:
    template <class Unit>
    using Pool = std::array<Ref<Unit>, static_cast<std::size_t>(MediationType::Count)>;

    /// A request for a full-screen ad, from the asking to its result.
    struct Request {
        RewardCallback callback;
        /// For an ad of a cycle: what it is, its key, and whom to tell.
        ADType multipleAdType = ADType::Unknown;
        std::string multipleAdKey;
        MultipleAdRewardCallback multipleCallback;
        /// For an automatic interstitial: why it is shown.
        InterstitialApplyType applyType = InterstitialApplyType::None;
        InterstitialType conditionType = InterstitialType::None;

        bool IsMultipleAd() const { return multipleAdType != ADType::Unknown; }
    };

    void OnApplicationPause(bool paused) override;

    template <class Unit>
    Unit* Current(const Pool<Unit>& pool) const {
        return pool.at(static_cast<std::size_t>(_mediationType));
    }
    void CreateRewardUnit();
    void CreateBannerUnits();
    void CreateInterstitialUnits();

    void RequestRewarded(Request request, const std::string& where);
    void RequestInterstitial(Request request);
    bool CanTakeRequest() const { return _isInitialized && !_request; }
    void Answer(const Request& request, RewardedAdResult result, const std::string& itemType = {}, double amount = 0);
    void OnRewardedAdResultCallback(bool success, const std::string& itemKey, double amount, const std::string& network,
                                    UtcTime time);
    void OnInsterstitialResultCallback(bool success, const std::string& network, UtcTime time);
    /// Frees the service for the next request, which a caller may make on hearing this one's result.
    Request EndRequest(bool success);

    InterstitialApplyType CheckAutoInterstitial() const;
    bool ShowLobbyInterstitial(InterstitialApplyType rule, int earlierEntries);

    // Counting and reporting: ad_manager_reports.cpp.
    void OnRewardedAdStartCallback(const std::string& network, UtcTime time);
    void OnBannerClickCallback(const std::string& network, UtcTime time);
    void OnInsterstitialStartCallback(const std::string& network, UtcTime time);
    void OnInsterstitialClickCallback(const std::string& network, UtcTime time);
    void ReportRewardedEnd(const Request& request, bool success, const std::string& network, UtcTime time);
    void ReportInterstitialEnd(const Request& request, bool success, const std::string& network, UtcTime time);
    void ReportMultipleAdStart(const Request& request, const std::string& network, UtcTime time);
    void ReportMultipleAdEnd(const Request& request, bool success, const std::string& network, UtcTime time);
    AppEventData NewEvent(std::string_view name, const std::string& network) const;
    void SendPlacedEvent(std::string_view name, const std::string& network, UtcTime time, const std::string& where);
    void SendMultipleAdEvent(std::string_view name, const Request& request, const std::string& network, UtcTime time);
    void SendInterstitialEvent(std::string_view name, const Request& request, const std::string& network, UtcTime time);
    std::string LastShownAdUid() const;

    bool _isInitialized = false;
    bool _isAdFree = false;
    bool _logCollect = false;
    ADCondition _adCondition;
    Pool<ADBanner> _bannerPool;
    Pool<ADInterstitial> _interstitialPool;
    Pool<ADReward> _rewardPool;
    Ref<ADBanner> _banner;
    std::optional<Request> _request;

    UtcTime _timeOfPause = NEVER;
    UtcTime _lastWatchingAdTime = NEVER;
    bool _isWatchedRewardedAd = false;

    std::string _bannerWhere, _rewardedAdWhere, _mulipleAdWhere;
    std::string _lastRewardedAdNetwork, _lastBannerAdNetwork, _lastInterstitialAdNetwork, _lasMultipleAdNetwork;
};

}  // namespace drav::Velmora
