#pragma once

#include "engine/core/event.h"

#include <string>
#include <vector>

namespace drav {

/// What the ad units need of the MoPub network. It starts by itself, and everything goes by ad-unit id, which each
/// notification carries. Notifications never come from inside the call that causes them.
class MoPubSdk : public Tracked {
public:
    enum class MaxAdSize {
        Width300Height250 = 1,
        Width320Height50 = 2,
        Width468Height60 = 4,
        Width728Height90 = 5,
        ScreenWidthHeight90 = 9
    };
    enum class AdPosition { TopLeft, TopCenter, TopRight, Centered, BottomLeft, BottomCenter, BottomRight };

    /// The latitude and longitude of a place that is not given.
    static constexpr double NO_LOCATION = 99999;

    using Id = const std::string&;

    /// The stand-in, which serves `SampleAds`.
    static MoPubSdk& Instance();

    virtual ~MoPubSdk() = default;
    virtual bool IsInitialized() const = 0;
    /// An id serves no ads until its plug-ins are loaded.
    virtual void LoadPlugins(const std::vector<std::string>& ids) = 0;

    virtual void RequestBanner(Id id, AdPosition position, MaxAdSize size) = 0;
    virtual void ShowBanner(Id id, bool show) = 0;
    virtual void DestroyBanner(Id id) = 0;
    virtual void RequestInterstitial(Id id) = 0;
    virtual void ShowInterstitial(Id id) = 0;
    virtual void RequestRewardedVideo(Id id, double latitude, double longitude) = 0;
    virtual void ShowRewardedVideo(Id id) = 0;

    Event<> Initialized;
    Event<Id> BannerFailed, BannerClicked;
    Event<Id> InterstitialLoaded, InterstitialFailed, InterstitialShown, InterstitialClicked, InterstitialDismissed;
    Event<Id> RewardedLoaded, RewardedFailed, RewardedShown, RewardedClicked, RewardedFailedToPlay, RewardedClosed;
    /// With the reward's label and amount.
    Event<Id, const std::string&, float> RewardedReceivedReward;
};

}  // namespace drav
