#pragma once

#include "foundation/singleton.h"
#include "sdk/ads/ad_types.h"
#include "sdk/events/app_event_data.h"
#include "sdk/utc_time.h"

#include <limits>
#include <map>

namespace drav::Velmora {

/// Sends app events, with the standard attributes of the player, to the analytics service and, once that has
/// initialised, to the social network's. The events whose names begin with "AF" go to the attribution service alone.
class AppEventManager : public ServiceSingleton<AppEventManager> {
public:
    /// A reward count that is left out of the report.
    static constexpr int NO_COUNT = std::numeric_limits<int>::min();

    /// Hears, once, whether the social network's SDK initialised.
    Callback<bool> _initCallback;

    void Init(Callback<bool> callback = {});
    void InitAppsFly();
    void InitFacebook();
    bool IsInitialized() const { return _isInitialized; }

    void SendAppEvent(AppEventData event, bool sendAppsFlyerEvent = false);
    /// Adds the attributes of the event's family, and for an ad event sets the value to sum to its history counter.
    static AppEventData& AppendEssentialAttibute(AppEventData& event);
    static bool IsAdvertisementAppEvent(std::string_view eventName);

    /// Seconds since the event was last sent; for one that never was, it counts from now.
    double GetSendInterval(const std::string& eventName);
    void InitSendTime(const std::string& eventName) { _lastSendTimes[eventName] = Time::UtcNow(); }

    void SendAppsFlyerEvent(const std::string& eventName, const EventParameters<std::string>& parameters = {});

    using Text = const std::string&;
    void AFEventAdRvRequest(Text scene, Text rewardType, int rewardCount, Text adUid);
    void AFEventAdRvPrompt(Text scene, Text rewardType, int rewardCount, Text adUid);
    void AFEventAdRvInitiated(Text scene, Text rewardType, int rewardCount, Text adUid);
    void AFEventAdRvCompleted(Text scene, Text rewardType, int rewardCount, Text adUid);
    void AFEventAdImpression(ADType type);
    void AFEventBannerImpression();
    void AFEventBannerClick(Text scene);
    void AFEventInterstitialRequest(Text scene);
    void AFEventInterstitialImpression(Text scene);
    void AFEventInterstitialClick(Text scene);
    void AFEventInterstitialExit(Text scene, bool completed);
    void AFEventIDPLogin();
    /// Sends the event of the day since registration, at most once for each of the first three.
    void AFEventRetetion(int uid, int registUnixTime);
    void AFCrossPromotion(Text PackageName);

    static std::string ToStringInterstitialType(InterstitialType type);
    static std::string ToStringInterstitialApplyType(InterstitialApplyType type);

private:
    void OnFacebookInitialized();

    bool _isInitialized = false;
    std::map<std::string, UtcTime> _lastSendTimes;
};

}  // namespace drav::Velmora
