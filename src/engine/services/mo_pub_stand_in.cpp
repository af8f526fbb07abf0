/*
 * Answers the MoPub interface with the local ads of `SampleAds`. An id must first pass through
 * `LoadPlugins`; a load request for another id is dropped without a notification. The rest go to
 * `SampleAds::Load`, whose answer sets the banner's visibility or raises the loaded or failed
 * event. Banners are kept here by id, while full-screen ads are handed to `SampleAds::Show` with
 * callbacks that raise the matching events.
 */
#include "engine/core/engine.h"
#include "engine/device/device.h"
#include "engine/services/mo_pub_sdk.h"
#include "engine/services/sample_ads.h"
#include "engine/ui/text.h"

#include <set>

namespace drav {
namespace {

// Gives points, not canvas pixels. The 320 by 50 case breaks out to the last line, which also
// serves a number outside the enumeration, such as 3.
Vec2 SizeOf(MoPubSdk::MaxAdSize size) {
    switch (size) {
        case MoPubSdk::MaxAdSize::Width300Height250: return {300, 250};
        case MoPubSdk::MaxAdSize::Width468Height60: return {468, 60};
        case MoPubSdk::MaxAdSize::Width728Height90: return {728, 90};
        case MoPubSdk::MaxAdSize::ScreenWidthHeight90: return {SampleBanner::FULL_WIDTH, 90};
        case MoPubSdk::MaxAdSize::Width320Height50: break;
    }
    return {320, 50};
}

class MoPubStandIn : public MoPubSdk {
public:
    MoPubStandIn() {
        Device::Notify({this, [this] {
                            // Set before the event, so that a handler that asks `IsInitialized`
                            // hears true.
                            _initialized = true;
                            Initialized();
                        }});
    }

    bool IsInitialized() const override { return _initialized; }
    void LoadPlugins(const std::vector<std::string>& ids) override { _known.insert(ids.begin(), ids.end()); }

    void RequestBanner(Id id, AdPosition position, MaxAdSize size) override {
        // Indexed by the number of the `AdPosition`, so both must keep the same order:
        // `BottomCenter` is 5 and finds `Anchor::BOTTOM`.
        static constexpr Vec2 ANCHORS[] = {Anchor::TOP_LEFT,    Anchor::TOP,    Anchor::TOP_RIGHT,   Anchor::CENTER,
                                           Anchor::BOTTOM_LEFT, Anchor::BOTTOM, Anchor::BOTTOM_RIGHT};
        if (!_known.contains(id)) return;
        Banner& banner = _banners[id];
        // A new request hides the banner until its load ends, but leaves `wanted` alone, so one
        // that was on show comes back by itself.
        banner.loaded = false;
        banner.view.emplace(SizeOf(size), Raise(BannerClicked, id));
        banner.view->SetAnchor(ANCHORS[static_cast<int>(position)]);
        SampleAds::Instance().Load(id, {this, [this, id](bool loaded) {
                                            // The banner may have been destroyed during the load.
                                            // Without this check the lookup below would make an
                                            // entry that has no view.
                                            if (!_banners.contains(id)) return;
                                            _banners[id].loaded = loaded;
                                            ShowBanner(id, _banners[id].wanted);
                                            if (!loaded) BannerFailed(id);
                                        }});
    }

    void ShowBanner(Id id, bool show) override {
        const auto banner = _banners.find(id);
        // A wish to show is not remembered for an id that has no banner yet.
        if (banner == _banners.end()) return;
        banner->second.wanted = show;
        banner->second.view->SetVisible(show && banner->second.loaded);
    }

    void DestroyBanner(Id id) override { _banners.erase(id); }

    void RequestInterstitial(Id id) override { Request(id, InterstitialLoaded, InterstitialFailed); }
    void RequestRewardedVideo(Id id, double, double) override { Request(id, RewardedLoaded, RewardedFailed); }

    void ShowInterstitial(Id id) override {
        // `failed` and `paid` can stay unset, as `SampleAds` calls them for rewarded ads only.
        SampleAds::Instance().Show({.id = id,
                                    .opened = Raise(InterstitialShown, id),
                                    .clicked = Raise(InterstitialClicked, id),
                                    .closed = Raise(InterstitialDismissed, id)});
    }

    void ShowRewardedVideo(Id id) override {
        SampleAds::Instance().Show({.id = id,
                                    .rewarded = true,
                                    .opened = Raise(RewardedShown, id),
                                    .failed = Raise(RewardedFailedToPlay, id),
                                    .clicked = Raise(RewardedClicked, id),
                                    .paid = {this, [this, id] { RewardedReceivedReward(id, "Reward", 1); }},
                                    .closed = Raise(RewardedClosed, id)});
    }

private:
    struct Banner {
        // Optional because the map makes the entry before the size is known.
        std::optional<SampleBanner> view;
        bool loaded = false;
        bool wanted = false;
    };

    Callback<> Raise(Event<Id>& event, Id id) {
        // The id is captured as a copy, since the caller's string may be gone by then; the event
        // is a member and can be held by reference.
        return {this, [&event, id] { event(id); }};
    }

    /// A request for an id that is still loading joins that load.
    void Request(Id id, Event<Id>& loaded, Event<Id>& failed) {
        if (!_known.contains(id) || !_loading.insert(id).second) return;
        SampleAds::Instance().Load(id, {this, [this, id, &loaded, &failed](bool success) {
                                            // Taken out before the event, so that a handler can
                                            // request the same id again at once.
                                            _loading.erase(id);
                                            success ? loaded(id) : failed(id);
                                        }});
    }

    bool _initialized = false;
    std::set<std::string> _known;
    std::set<std::string> _loading;
    std::map<std::string, Banner> _banners;
};

}  // namespace

MoPubSdk& MoPubSdk::Instance() {
    return Engine::Local<MoPubStandIn>();
}

}  // namespace drav
