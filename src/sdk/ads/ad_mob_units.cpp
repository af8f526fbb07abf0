/*
 * Drives AdMob banners, interstitials and rewarded ads. Both full-screen units keep their ads in
 * an AdMobSlots, which holds one ad for each id, replaces those that are not loaded and shows the
 * first loaded one. Show sets _isShowing, the ad's own events then lead to Finish, and Finish
 * clears the flag and reports the result, so one Show cannot give two. Work that replaces ads or
 * ends a request is put off to a routine when it starts from an ad's event.
 */
#include "sdk/ads/ad_mob_units.h"

#include "engine/serial/number_text.h"
#include "sdk/ads/ad_info.h"

namespace drav::Velmora {
namespace {

constexpr int FAILURE_FRAMES = 3;
/// Some networks tell of the reward only after the ad has closed.
constexpr int CLOSE_FRAMES = 2;
constexpr float CLOSE_SECONDS = 0.1f;

AdMobSdk::Size ToAdMob(BannerSize size) {
    switch (size) {
        case BannerSize::_320x50: return AdMobSdk::Size::Banner;
        case BannerSize::_300x250: return AdMobSdk::Size::MediumRectangle;
        case BannerSize::_468x60: return AdMobSdk::Size::FullBanner;
        case BannerSize::_728x90: return AdMobSdk::Size::Leaderboard;
        case BannerSize::Smart: return AdMobSdk::Size::SmartBanner;
    }
    return AdMobSdk::Size::None;
}

AdMobSdk::Position ToAdMob(BannerPosition position) {
    // Converts by number, so both enumerations must keep matching values: Bottom is 1 here and
    // reaches the SDK as Position 1. Reordering either one would move the banners.
    return static_cast<AdMobSdk::Position>(position);
}

}  // namespace

void AdMobSlots::SetIds(std::vector<std::string> ids) {
    _ids = std::move(ids);
    // Keeps the ads parallel to the ids, index for index. A new slot is null until Refill makes
    // its ad.
    _ads.resize(_ids.size());
}

void AdMobSlots::Refill(const std::function<std::unique_ptr<AdMobSdk::Ad>(const std::string& id)>& create) {
    for (std::size_t i = 0; i < _ads.size(); ++i) {
        if (_ads[i] && _ads[i]->IsLoaded()) continue;
        // This destroys the ad that was in the slot. A handler of that ad must therefore not
        // refill directly but through AtEndOfFrame or Later, as the close handlers do.
        _ads[i] = create(_ids[i]);
        _ads[i]->Load(ADInfo::Instance().CreateAdRequest());
    }
}

bool AdMobSlots::ShowFirstLoaded() {
    const std::optional<std::size_t> slot = FirstLoaded();
    if (!slot) return false;
    // Id and network are noted before the ad is shown, because the handlers of its opening read
    // them. As copies they also outlast a later Refill.
    _shownId = _ids[*slot];
    _shownNetwork = _ads[*slot]->AdapterName();
    _ads[*slot]->Show();
    return true;
}

std::optional<std::size_t> AdMobSlots::FirstLoaded() const {
    for (std::size_t i = 0; i < _ads.size(); ++i) {
        if (_ads[i] && _ads[i]->IsLoaded()) return i;
    }
    return std::nullopt;
}

void AdMobBanner::CreateBanner(BannerSize size, BannerPosition position) {
    _size = ToAdMob(size);
    _adPosl = ToAdMob(position);
    CreateNativeBanner();
}

void AdMobBanner::CreateNativeBanner() {
    _isDestroyed = false;
    _bannerView = AdMobSdk::Instance().CreateBanner(ADInfo::Instance().GetBannerID(), _size, _adPosl);
    _bannerView->Loaded.Add(this, [] { Log::Info("HandleAdLoaded event received"); });
    _bannerView->Opening.Add(this, [] { Log::Info("HandleAdOpened event received"); });
    _bannerView->FailedToLoad.Add(this, [](const std::string& message) {
        Log::Info("HandleFailedToReceiveAd event received with message: {}", message);
    });
    _bannerView->LeavingApplication.Add(this, [this] {
        _clickTime = Time::UtcNow();
        OnClickCallback("AdMob", _clickTime);
    });
    // The rebuild replaces the view whose event this is, so it has to wait until the handler has
    // returned.
    _bannerView->Closed.Add(this, [this] { RebuildSoon(); });
    RequestAD();
}

void AdMobBanner::SetPosition(BannerPosition position) {
    if (CheckView()) _bannerView->SetPosition(ToAdMob(position));
}

void AdMobBanner::Show(bool show) {
    if (show && _isDestroyed) CreateNativeBanner();
    if (CheckView()) show ? _bannerView->Show() : _bannerView->Hide();
}

void AdMobBanner::SetAdFree() {
    // A rebuild still to come would bring the banner back.
    StopAllRoutines();
    if (CheckView()) _bannerView->Destroy();
    // The pointer stays set after Destroy, so CheckView cannot tell that the banner is gone; this
    // flag does, and makes the next Show(true) build it anew.
    _isDestroyed = true;
}

void AdMobBanner::RequestAD() {
    if (!_bannerView) return Log::Error("Banner is null.");
    _bannerView->Load(ADInfo::Instance().CreateAdRequest());
}

bool AdMobBanner::CheckView() const {
    if (!_bannerView) Log::Error("AdMob banner is null.");
    return _bannerView != nullptr;
}

void AdMobInterstitial::OnAwake() {
    _interstitial.SetIds(ADInfo::Instance().GetInterstitialID());
}

void AdMobInterstitial::RequestAD() {
    _interstitial.Refill([this](const std::string& id) {
        auto ad = AdMobSdk::Instance().CreateInterstitial(id);
        ad->FailedToLoad.Add(this, &AdMobInterstitial::OnFailedToLoad);
        ad->Opening.Add(this, [this] { Relay(OnStartCallback); });
        ad->LeavingApplication.Add(this, [this] { Relay(OnClickCallback); });
        ad->Closed.Add(this, &AdMobInterstitial::OnClosed);
        return ad;
    });
}

void AdMobInterstitial::Show() {
    if (std::exchange(_isShowing, true)) return;
    if (!IsLoaded()) RequestAD();
    ShowWhenLoaded();
}

void AdMobInterstitial::Relay(Notice& notice) {
    // The time is taken now, when the event happens, and not when the listeners hear of it. The
    // notice is a member of this unit, so a reference to it can wait in the routine.
    AtEndOfFrame([this, &notice, time = Time::UtcNow()] { notice(_interstitial.ShownNetwork(), time); });
}

void AdMobInterstitial::OnClosed() {
    _closeTime = Time::UtcNow();
    // The refill comes before the result, so new loads are already under way when a listener
    // reacts. It does not disturb the network's name, which is a stored copy.
    AtEndOfFrame([this] {
        RequestAD();
        Finish(true, _interstitial.ShownNetwork());
    });
}

void AdMobInterstitial::OnFailedToLoad(const std::string& message) {
    Log::Error("HandleFailedToReceiveAd interstitialAd event received with message: {}", message);
    // Other slots may have an ad although this one failed, and an ad may already be on screen. The
    // failure therefore ends the request only if it still waits and nothing is loaded by then.
    AtEndOfFrame([this] {
        if (IsWaiting() && !IsLoaded()) Finish(false, "");
    });
}

void AdMobReward::OnAwake() {
    _rewardedAd.SetIds(ADInfo::Instance().GetRewardID());
}

void AdMobReward::RequestAD() {
    _rewardedAd.Refill([this](const std::string& id) {
        auto ad = AdMobSdk::Instance().CreateRewarded(id);
        ad->FailedToLoad.Add(this, &AdMobReward::OnFailedToLoad);
        ad->Opening.Add(this, [this] { OnStartCallback(_rewardedAd.ShownNetwork(), Time::UtcNow()); });
        ad->FailedToShow.Add(this, &AdMobReward::OnFailedToShow);
        ad->UserEarnedReward.Add(this, &AdMobReward::OnUserEarnedReward);
        ad->Closed.Add(this, &AdMobReward::OnClosed);
        return ad;
    });
}

bool AdMobReward::Show() {
    if (std::exchange(_isShowing, true)) return false;
    // A reward left from the last request would make this one count as earned.
    _earned.reset();
    _reloadWaitingTime = 0;
    // With nothing loaded the flag hands the request over to OnUpdate, which tries again in each
    // update until an ad shows or the time limit ends it.
    _reloadAd = !_rewardedAd.ShowFirstLoaded();
    if (_reloadAd) RequestAD();
    return !_reloadAd;
}

void AdMobReward::OnUpdate() {
    if (!_reloadAd) return;
    _reloadWaitingTime += Time::RealDelta();
    // Tried before the limit is checked, so an ad that is ready in the very update that passes the
    // limit is still shown.
    if (_rewardedAd.ShowFirstLoaded()) {
        _reloadAd = false;
    } else if (_reloadWaitingTime > ADInfo::Instance().GetLoadWaitingLimitTime()) {
        Finish("");
    }
}

void AdMobReward::OnFailedToLoad(const std::string& message) {
    Log::Error("HandleRewardedAdFailedToLoad event received with message: {}", message);
    // It ends only a request that is waiting for a load, never one whose ad another slot is playing.
    if (!_reloadAd) return;
    // Asked again after the delay, since OnUpdate may have shown an ad from another slot in the
    // meantime.
    Later(FAILURE_FRAMES, 0, [this] {
        if (_reloadAd) Finish(_rewardedAd.ShownNetwork());
    });
}

void AdMobReward::OnFailedToShow(const std::string& message) {
    Log::Info("HandleRewardedAdFailedToShow event received with message: {}", message);
    Later(FAILURE_FRAMES, 0, [this] { Finish(_rewardedAd.ShownNetwork()); });
}

void AdMobReward::OnUserEarnedReward(const std::string& itemType, double amount) {
    Log::Info("HandleRewardedAdRewarded event received for {} {}", NumberText(amount), itemType);
    // Only noted here; the result goes out when the ad has closed.
    _earned = {itemType, amount};
}

void AdMobReward::OnClosed() {
    _closeTime = Time::UtcNow();
    // The result waits two frames and then 0.1 real seconds, so a reward told within that time
    // after the close still counts.
    Later(CLOSE_FRAMES, CLOSE_SECONDS, [this] {
        RequestAD();
        Finish(_rewardedAd.ShownNetwork());
    });
}

void AdMobReward::Finish(const std::string& network) {
    // What is still to come belongs to this request, and must not end the next.
    StopAllRoutines();
    _reloadAd = false;
    // If a failure and a close both arrive for one request, the first clears the flag and the
    // second stops here.
    if (!std::exchange(_isShowing, false)) return;
    const Reward reward = _earned.value_or(Reward());
    OnResultCallback(_earned.has_value(), reward.itemType, reward.amount, network, _closeTime);
}

}  // namespace drav::Velmora
