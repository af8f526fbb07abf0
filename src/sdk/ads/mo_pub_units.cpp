/*
 * Drives MoPub banners, interstitials and rewarded videos. The SDK reports events for ad-unit ids,
 * not on ad objects, so the units attach their handlers once and MoPubLoads tracks by id what is
 * loaded and how often loading failed. A full-screen unit shows the first loaded id, and its
 * handlers put the result off to a routine. The rewarded unit also numbers its showings, so that a
 * late routine cannot end a newer one.
 */
#include "sdk/ads/mo_pub_units.h"

#include "sdk/ads/ad_info.h"

namespace drav::Velmora {
namespace {

// The failure at which an id is given up: failures 1 to 4 each lead to a new request, the fifth
// does not.
constexpr int RETRY_COUNT = 5;
constexpr float REWARD_WAIT_SECONDS = 2;
/// Time for a reward that is told only after the video has closed.
constexpr int CLOSE_FRAMES = 3;

// The network's name is made from the ad-unit id, so an id "abc" is reported as "MoPub:abc".
std::string NetworkName(const std::string& id) {
    return "MoPub:" + id;
}

}  // namespace

void MoPubLoads::RequestAll() {
    for (const std::string& id : _ids) {
        // Reset even for a loaded id, which gives an id that was given up a full set of tries
        // again.
        _errorTable[id] = 0;
        if (_loadedTable[id]) continue;
        _request(id);
        Log::Info("@Reqest_{}:{}", _names.request, id);
    }
}

const std::string* MoPubLoads::FirstLoaded() const {
    for (const std::string& id : _ids) {
        // The table may not know an id yet, and at would throw for it, so contains has to come
        // first.
        if (_loadedTable.contains(id) && _loadedTable.at(id)) return &id;
    }
    return nullptr;
}

void MoPubLoads::OnLoaded(const std::string& id) {
    _loadedTable[id] = true;
    _errorTable[id] = 0;
}

void MoPubLoads::OnFailed(const std::string& id) {
    Log::Info("@Reqest_Fail_{}:{}", _names.retry, id);
    if (++_errorTable[id] >= RETRY_COUNT) {
        // Giving up lasts until the next RequestAll or a successful load sets the count back to 0.
        Log::Info("@Reqest_GiveUp_{}:{}", _names.retry, id);
    } else if (std::ranges::count(_ids, id) > 0) {
        _request(id);
        Log::Info("@Reqest_Retry_{}:{}", _names.retry, id);
    }
}

MoPubSdk::MaxAdSize MoPubBanner::ConvertToMoPubSize(BannerSize size) {
    switch (size) {
        case BannerSize::_300x250: return MoPubSdk::MaxAdSize::Width300Height250;
        case BannerSize::_468x60: return MoPubSdk::MaxAdSize::Width468Height60;
        case BannerSize::_728x90: return MoPubSdk::MaxAdSize::Width728Height90;
        case BannerSize::Smart: return MoPubSdk::MaxAdSize::ScreenWidthHeight90;
        // Takes in _320x50 as well as any unknown value.
        default: return MoPubSdk::MaxAdSize::Width320Height50;
    }
}

MoPubSdk::AdPosition MoPubBanner::ConvertToMoPubPos(BannerPosition position) {
    switch (position) {
        case BannerPosition::Bottom: return MoPubSdk::AdPosition::BottomCenter;
        case BannerPosition::TopLeft: return MoPubSdk::AdPosition::TopLeft;
        case BannerPosition::TopRight: return MoPubSdk::AdPosition::TopRight;
        case BannerPosition::BottomLeft: return MoPubSdk::AdPosition::BottomLeft;
        case BannerPosition::BottomRight: return MoPubSdk::AdPosition::BottomRight;
        case BannerPosition::Center: return MoPubSdk::AdPosition::Centered;
        default: return MoPubSdk::AdPosition::TopCenter;
    }
}

void MoPubBanner::CreateBanner(BannerSize size, BannerPosition position) {
    // The handlers belong to the shared SDK object, not to one banner, so they are attached only
    // while this flag is set. Later calls would otherwise attach them again.
    if (std::exchange(_createdFirst, false)) {
        MoPubSdk::Instance().BannerFailed.Add(this, [this] { RebuildSoon(); });
        MoPubSdk::Instance().BannerClicked.Add(this, [this] { OnClickCallback("MoPub", _clickTime); });
    }
    _size = ConvertToMoPubSize(size);
    _adPosl = position;
    CreateNativeBanner();
}

void MoPubBanner::CreateNativeBanner() {
    _isDestroyed = false;
    MoPubSdk::Instance().RequestBanner(ADInfoMopub::Instance().GetBannerID(), ConvertToMoPubPos(_adPosl), _size);
}

void MoPubBanner::Show(bool show) {
    if (show && _isDestroyed) CreateNativeBanner();
    MoPubSdk& sdk = MoPubSdk::Instance();
    if (sdk.IsInitialized()) sdk.ShowBanner(ADInfoMopub::Instance().GetBannerID(), show);
}

void MoPubBanner::SetAdFree() {
    // Drops a rebuild that a failed banner has scheduled, which would clear _isDestroyed and
    // request the banner again.
    StopAllRoutines();
    MoPubSdk::Instance().DestroyBanner(ADInfoMopub::Instance().GetBannerID());
    _isDestroyed = true;
}

MoPubInterstitial::MoPubInterstitial()
    : _loads({"Interstitial", "Interstitial"}, [](MoPubSdk::Id id) { MoPubSdk::Instance().RequestInterstitial(id); }) {}

void MoPubInterstitial::OnAwake() {
    MoPubSdk& sdk = MoPubSdk::Instance();
    sdk.InterstitialLoaded.Add(this, [this](MoPubSdk::Id id) { _loads.OnLoaded(id); });
    sdk.InterstitialFailed.Add(this, [this](MoPubSdk::Id id) { _loads.OnFailed(id); });
    sdk.InterstitialShown.Add(this, [this](MoPubSdk::Id id) {
        _loads.OnUsed(id);
        _isOnScreen = true;
        Relay(OnStartCallback, id);
    });
    sdk.InterstitialClicked.Add(this, [this](MoPubSdk::Id id) { Relay(OnClickCallback, id); });
    sdk.InterstitialDismissed.Add(this, &MoPubInterstitial::OnDismissed);
    _loads.SetIds(ADInfoMopub::Instance().GetInterstitialID());
}

void MoPubInterstitial::Show() {
    if (std::exchange(_isShowing, true)) return;
    // A loaded ad is shown within this call; otherwise the wait in ShowWhenLoaded takes over and
    // ends in a show or a failed result.
    IsLoaded() ? ShowLoaded() : RequestAndShowInterstitial();
}

void MoPubInterstitial::RequestAndShowInterstitial() {
    RequestAD();
    ShowWhenLoaded();
}

void MoPubInterstitial::ShowLoaded() {
    // FirstLoaded is null when nothing is loaded, so this may be called only after IsLoaded has
    // said yes, as Show and WaitAndShow do.
    MoPubSdk::Instance().ShowInterstitial(*_loads.FirstLoaded());
}

void MoPubInterstitial::Relay(Notice& notice, const std::string& id) {
    // The id is copied, because the routine runs after the event that lent it has ended.
    AtEndOfFrame([&notice, id, time = Time::UtcNow()] { notice(NetworkName(id), time); });
}

void MoPubInterstitial::OnDismissed(const std::string& id) {
    _loads.OnUsed(id);
    _isOnScreen = false;
    _closeTime = Time::UtcNow();
    // A dismissed ad counts as shown, so the result is a success. New loads are requested before
    // the listeners hear of it.
    AtEndOfFrame([this, id] {
        RequestAD();
        Finish(true, NetworkName(id));
    });
}

MoPubReward::MoPubReward()
    : _loads({"Rewared", "Rewarded"}, [](MoPubSdk::Id id) {
          MoPubSdk::Instance().RequestRewardedVideo(id, MoPubSdk::NO_LOCATION, MoPubSdk::NO_LOCATION);
      }) {}

void MoPubReward::OnAwake() {
    MoPubSdk& sdk = MoPubSdk::Instance();
    sdk.RewardedLoaded.Add(this, [this](MoPubSdk::Id id) { _loads.OnLoaded(id); });
    sdk.RewardedFailed.Add(this, [this](MoPubSdk::Id id) { _loads.OnFailed(id); });
    sdk.RewardedShown.Add(this, [](MoPubSdk::Id id) { Log::Info("Rewarded video shown: {}", id); });
    sdk.RewardedClicked.Add(this, [](MoPubSdk::Id id) { Log::Info("Rewarded video clicked: {}", id); });
    sdk.RewardedFailedToPlay.Add(this, &MoPubReward::OnFailedToPlay);
    // The item and amount are dropped here, and Finish reports an empty item and 0 in their place.
    sdk.RewardedReceivedReward.Add(this, [this](MoPubSdk::Id id, const std::string&, float) { OnReceivedReward(id); });
    sdk.RewardedClosed.Add(this, &MoPubReward::OnClosed);
    _loads.SetIds(ADInfoMopub::Instance().GetRewardID());
}

bool MoPubReward::Show() {
    // Two states make the unit busy: a video on show, and the wait for a load. The wait does not
    // set _isShowing, so it needs its own test.
    if (_isShowing || _waitingObject.IsRunning()) return false;
    const std::string* id = _loads.FirstLoaded();
    if (!id) {
        _waitingObject = StartRoutine(RequestAndShowReward());
        return false;
    }
    MoPubSdk::Instance().ShowRewardedVideo(*id);
    _loads.OnUsed(*id);
    _isShowing = true;
    // Gives this showing its number, which the end handlers carry along to Finish.
    ++_showCount;
    // The start is reported from here; the handler of RewardedShown only logs.
    OnStartCallback(NetworkName(*id), Time::UtcNow());
    return true;
}

// Waits up to 2 real seconds for a load and then reports failure in either case. It shows nothing
// itself: an ad that has loaded by then stays for the next Show.
Routine MoPubReward::RequestAndShowReward() {
    RequestAD();
    const double deadline = Time::RealNow() + REWARD_WAIT_SECONDS;
    while (!IsLoaded() && Time::RealNow() < deadline) co_await NextFrame();
    if (!IsLoaded()) RequestAD();
    // Cleared before the result goes out, so that a listener can call Show again from its handler
    // without being turned away as busy.
    _waitingObject = {};
    OnResultCallback(false, "", 0, "", NEVER);
}

void MoPubReward::OnFailedToPlay(const std::string& id) {
    // The number is taken now, at the event, and not when the routine runs, when another showing
    // may have begun.
    AtEndOfFrame([this, id, showing = _showCount] {
        Finish(showing, false, id);
        RequestAD();
    });
}

void MoPubReward::OnReceivedReward(const std::string& id) {
    _loads.OnUsed(id);
    AtEndOfFrame([this, id, showing = _showCount] { Finish(showing, true, id); });
}

void MoPubReward::OnClosed(const std::string& id) {
    // A close reports failure only if no reward came first. If the reward arrives one frame after
    // the close, its routine reports success at the end of that frame, and this one then finds
    // _isShowing cleared.
    Later(CLOSE_FRAMES, 0, [this, id, showing = _showCount] {
        Finish(showing, false, id);
        RequestAD();
    });
}

void MoPubReward::Finish(int showing, bool success, const std::string& id) {
    // If the close of showing 4 comes through after showing 5 has begun, the numbers differ and
    // the flag of showing 5 stays untouched.
    if (showing == _showCount && std::exchange(_isShowing, false))
        OnResultCallback(success, "", 0, NetworkName(id), NEVER);
}

}  // namespace drav::Velmora
