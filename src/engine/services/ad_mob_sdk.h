#pragma once

#include "engine/core/event.h"

#include <string>
#include <vector>

namespace drav {

/// What the ad units need of the AdMob network. Notifications never come from inside the call that causes them.
/// Destroying an ad takes it off the screen and ends its notifications.
class AdMobSdk {
public:
    enum class Size { None, Banner, MediumRectangle, FullBanner, Leaderboard, SmartBanner };
    enum class Position { Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight, Center };

    struct Request {
        std::vector<std::string> testDevices;
    };

    class Ad : public Tracked {
    public:
        virtual ~Ad() = default;

        virtual void Load(const Request& request) = 0;
        /// A full-screen ad is loaded until it is shown, which it can be once.
        virtual bool IsLoaded() const = 0;
        virtual void Show() = 0;
        /// Who served the ad; empty when that is not known.
        virtual std::string AdapterName() const = 0;

        Event<> Loaded;
        Event<const std::string&> FailedToLoad;
        Event<> Opening;
        Event<> Closed;
        /// Banners and interstitials only: the player followed the ad.
        Event<> LeavingApplication;
        /// Rewarded ads only.
        Event<const std::string&> FailedToShow;
        /// Rewarded ads only: the reward's type and amount.
        Event<const std::string&, double> UserEarnedReward;
    };

    /// Shows itself when it has loaded, unless it was hidden.
    class BannerView : public Ad {
    public:
        virtual void Hide() = 0;
        virtual void SetPosition(Position position) = 0;
        /// Takes it off the screen for good.
        virtual void Destroy() = 0;
    };

    /// The stand-in, which serves `SampleAds`.
    static AdMobSdk& Instance();

    virtual ~AdMobSdk() = default;
    virtual void Initialize(Callback<> done) = 0;
    virtual std::unique_ptr<BannerView> CreateBanner(const std::string& id, Size size, Position position) = 0;
    virtual std::unique_ptr<Ad> CreateInterstitial(const std::string& id) = 0;
    virtual std::unique_ptr<Ad> CreateRewarded(const std::string& id) = 0;
};

}  // namespace drav
