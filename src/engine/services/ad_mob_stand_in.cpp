/*
 * Plays the part of the AdMob network with sample ads. A load goes to `SampleAds`, whose answer
 * sets `_loaded` and raises `Loaded` or `FailedToLoad`. A full-screen ad then hands `SampleAds` a
 * set of callbacks that it turns into its own events, while a banner owns its view and works out
 * afresh whether it is visible after each change of state.
 */
#include "engine/core/engine.h"
#include "engine/device/device.h"
#include "engine/services/ad_mob_sdk.h"
#include "engine/services/sample_ads.h"
#include "engine/ui/text.h"

namespace drav {
namespace {

/// What the three kinds of ad have in common. `Interface` is an `AdMobSdk::Ad`.
template <class Interface>
class Loadable : public Interface {
public:
    explicit Loadable(std::string id) : _id(std::move(id)) {}

    void Load(const AdMobSdk::Request&) override {
        SampleAds::Instance().Load(_id, {this, [this](bool loaded) {
                                             // Set before the event is raised, because
                                             // `Banner::Redraw` runs on `Loaded` and reads it.
                                             _loaded = loaded;
                                             loaded ? this->Loaded() : this->FailedToLoad("No ad to show.");
                                         }});
    }
    bool IsLoaded() const override { return _loaded; }
    std::string AdapterName() const override { return "SampleAdapter"; }

protected:
    std::string _id;
    bool _loaded = false;
};

class FullScreenAd : public Loadable<AdMobSdk::Ad> {
public:
    FullScreenAd(std::string id, bool rewarded) : Loadable(std::move(id)), _rewarded(rewarded) {}

    void Show() override {
        // Showing uses up the load, so a second call does nothing and raises no event until
        // another load succeeds.
        if (!std::exchange(_loaded, false)) return;
        SampleAds::Instance().Show({.id = _id,
                                    .rewarded = _rewarded,
                                    .opened = {this, [this] { Opening(); }},
                                    .failed = {this, [this] { FailedToShow("The ad could not be played."); }},
                                    .clicked = {this, [this] { LeavingApplication(); }},
                                    .paid = {this, [this] { UserEarnedReward("Reward", 1); }},
                                    .closed = {this, [this] { Closed(); }}});
    }

private:
    bool _rewarded;
};

// A banner whose visibility depends on three flags: loaded, wanted and not destroyed. Calls may
// come in any order: one hidden during its load stays hidden when the load completes, and appears
// at the next `Show`.
class Banner : public Loadable<AdMobSdk::BannerView> {
public:
    Banner(std::string id, AdMobSdk::Size size, AdMobSdk::Position position)
        : Loadable(std::move(id)), _view(SIZES[static_cast<int>(size)], {this, &Banner::OnClicked}) {
        SetPosition(position);
        Loaded.Add(this, &Banner::Redraw);
    }

    void Show() override { SetWanted(true); }
    void Hide() override { SetWanted(false); }
    void SetPosition(AdMobSdk::Position position) override { _view.SetAnchor(ANCHORS[static_cast<int>(position)]); }
    void Destroy() override {
        // Nothing clears this flag, so neither a later `Show` nor a new load brings the banner
        // back.
        _destroyed = true;
        Redraw();
    }

private:
    // Indexed by `AdMobSdk::Size`, so the order must follow that enum: `Leaderboard` is 4 and
    // gives 728 by 90.
    static constexpr Vec2 SIZES[] = {{0, 0},    {320, 50}, {300, 250},
                                     {468, 60}, {728, 90}, {SampleBanner::FULL_WIDTH, 50}};
    // Indexed by `AdMobSdk::Position` in the same way; a new position needs its anchor at the same
    // place here.
    static constexpr Vec2 ANCHORS[] = {Anchor::TOP,         Anchor::BOTTOM,       Anchor::TOP_LEFT, Anchor::TOP_RIGHT,
                                       Anchor::BOTTOM_LEFT, Anchor::BOTTOM_RIGHT, Anchor::CENTER};

    void SetWanted(bool wanted) {
        _wanted = wanted;
        Redraw();
    }

    void Redraw() { _view.SetVisible(_loaded && _wanted && !_destroyed); }

    /// There is no advertiser's page to visit, so the player is back at once.
    void OnClicked() {
        Opening();
        LeavingApplication();
        Closed();
    }

    SampleBanner _view;
    // Starts true, so that a banner appears on loading without a call to `Show`.
    bool _wanted = true;
    bool _destroyed = false;
};

class AdMobStandIn : public AdMobSdk {
public:
    // There is nothing to set up, so only the notification remains. It goes through
    // `Device::Notify` rather than being called here, as the interface promises that none comes
    // from inside the call.
    void Initialize(Callback<> done) override { Device::Notify(std::move(done)); }

    std::unique_ptr<BannerView> CreateBanner(const std::string& id, Size size, Position position) override {
        return std::make_unique<Banner>(id, size, position);
    }
    // Interstitial and rewarded ads share one class and differ only in the flag passed on to
    // `SampleAds`.
    std::unique_ptr<Ad> CreateInterstitial(const std::string& id) override {
        return std::make_unique<FullScreenAd>(id, false);
    }
    std::unique_ptr<Ad> CreateRewarded(const std::string& id) override {
        return std::make_unique<FullScreenAd>(id, true);
    }
};

}  // namespace

AdMobSdk& AdMobSdk::Instance() {
    return Engine::Local<AdMobStandIn>();
}

}  // namespace drav
