/*
 * Runs the ad units of both networks and matches each full-screen ad with the request that asked
 * for it. `Init` leads to the rewarded unit, while banner and interstitial units are made at first
 * use. A request is kept in `_request` while its ad runs; the unit's result callback then takes it
 * out, reports it and answers the caller. Lobby entries and returns from the background join the
 * same path through `ShowAutoInterstitial`, once the rules and conditions in `_adCondition` allow
 * it.
 */
#include "sdk/ads/ad_manager.h"

#include "online/features/util.h"
#include "sdk/ads/ad_info.h"
#include "sdk/ads/ad_mob_units.h"
#include "sdk/ads/mo_pub_units.h"
#include "sdk/events/app_event_manager.h"

namespace drav::Velmora {
namespace {

bool IsMultipleOf(int count, float every) {
    // With a step of 3 the counts 0, 3 and 6 pass; a count of 0 passes for any non-zero step. A
    // step of 0 matches nothing.
    return every != 0 && std::fmod(static_cast<float>(count), every) == 0;
}

}  // namespace

void AdManager::Init(MediationType, Callback<> callback) {
    ADInfo::Instance().Init({this, [this, callback] {
                                 Log::Info("The ad networks are initialised.");
                                 CreateRewardUnit();
                                 _isInitialized = true;
                                 callback();
                             }});
}

void AdManager::SetActiveAdLog(std::string_view YorN) {
    if (!YorN.empty()) _logCollect = YorN == "Y";
}

void AdManager::SetAdConditionData(const ResponseAdInfo* bannerInfo, const ResponseContinuousAdInfo* continusAdInfo,
                                   const std::vector<ResponseInterstitialAdInfo>* interstitialInfo) {
    // The three checks come before the first change, so an incomplete reply cannot leave new
    // banner settings beside old interstitial ones.
    if (!bannerInfo) return Log::Error("Banner ad info is empty!.");
    if (!continusAdInfo) return Log::Error("Continuse ad info is empty!.");
    if (!interstitialInfo || interstitialInfo->empty()) return Log::Error("Interstitial ad info is empty!.");
    _adCondition.SetBannerInfo(bannerInfo);
    _adCondition.SetMultipleAdInfo(continusAdInfo);
    _adCondition.SetInterstitial(interstitialInfo);
}

// Units

void AdManager::CreateRewardUnit() {
    // Filling the front slot alone leaves the other network without a rewarded unit; with that
    // network selected, `RequestRewarded` finds null and answers `Failed`.
    if (_rewardPool.front()) return;
    ADReward& unit = Self().Add<AdMobReward>();
    _rewardPool.front() = &unit;
    unit.OnStartCallback.Add(this, &AdManager::OnRewardedAdStartCallback);
    unit.OnResultCallback.Add(this, &AdManager::OnRewardedAdResultCallback);
    unit.RequestAD();
}

void AdManager::CreateBannerUnits() {
    if (!_bannerPool.front()) {
        // `Current` indexes the pool by `_mediationType`, so the order here must match the values
        // of `MediationType`.
        _bannerPool = {&Self().Add<AdMobBanner>(), &Self().Add<MoPubBanner>()};
        for (ADBanner* unit : _bannerPool) {
            unit->OnClickCallback.Add(this, &AdManager::OnBannerClickCallback);
            unit->CreateBanner(_bannerSize, _bannerPos);
        }
    }
    _banner = Current(_bannerPool);
    // Both networks' banners are made, and one shows as soon as it has loaded: only the chosen network's may.
    for (ADBanner* unit : _bannerPool) {
        if (unit != _banner) unit->Show(false);
    }
}

void AdManager::CreateInterstitialUnits() {
    if (_interstitialPool.front()) return;
    _interstitialPool = {&Self().Add<AdMobInterstitial>(), &Self().Add<MoPubInterstitial>()};
    for (ADInterstitial* unit : _interstitialPool) {
        unit->OnStartCallback.Add(this, &AdManager::OnInsterstitialStartCallback);
        unit->OnClickCallback.Add(this, &AdManager::OnInsterstitialClickCallback);
        unit->OnResultCallback.Add(this, &AdManager::OnInsterstitialResultCallback);
        unit->RequestAD();
    }
}

// Full-screen ads

void AdManager::ShowRewardedAd(RewardCallback rewardcallback, const std::string& appEventWhere) {
    RequestRewarded({.callback = std::move(rewardcallback)}, appEventWhere);
}

void AdManager::ShowInterstitial(RewardCallback rewardcallback) {
    AppEventManager::Instance()->AFEventInterstitialRequest("");
    RequestInterstitial({.callback = std::move(rewardcallback)});
}

void AdManager::ShowMultipleAd(const std::string& key, const std::string& appEventWhere,
                               MultipleAdRewardCallback multiRewardcallback) {
    if (!_adCondition.IsEnableMultipleAd()) return;
    // A request made while another runs will be refused, so it must not overwrite the place name
    // in use.
    if (!_request) _mulipleAdWhere = appEventWhere;
    // The kind is fixed now, from the views so far. `EndRequest` counts the finished ad before the
    // answer goes out, so asking again at that point would give the kind of the next ad.
    Request request{.multipleAdType = _adCondition.GetTypeOfMultipleAd(key),
                    .multipleAdKey = key,
                    .multipleCallback = std::move(multiRewardcallback)};
    switch (request.multipleAdType) {
        case ADType::Unknown: return Answer(request, RewardedAdResult::Failed);
        case ADType::Interstitial: return RequestInterstitial(std::move(request));
        default: return RequestRewarded(std::move(request), _rewardedAdWhere);
    }
}

void AdManager::RequestRewarded(Request request, const std::string& where) {
    AppEventManager::Instance()->AFEventAdRvRequest(where, "", AppEventManager::NO_COUNT, LastShownAdUid());
    ADReward* unit = Current(_rewardPool);
    if (!unit || !CanTakeRequest()) return Answer(request, RewardedAdResult::Failed);
    _rewardedAdWhere = where;
    // Stored before `Show`, so that a result reported during that call finds its request.
    _request = std::move(request);
    if (unit->Show()) _isWatchedRewardedAd = true;
}

void AdManager::RequestInterstitial(Request request) {
    if (!CanTakeRequest()) return Answer(request, RewardedAdResult::Failed);
    CreateInterstitialUnits();
    _request = std::move(request);
    // Interstitials set this flag too, so it does not stand for rewarded ads alone.
    _isWatchedRewardedAd = true;
    Current(_interstitialPool)->Show();
}

void AdManager::OnRewardedAdResultCallback(bool success, const std::string& itemKey, double amount,
                                           const std::string& network, UtcTime time) {
    // Taking the request out first lets the callback in `Answer` ask for another ad without being
    // refused.
    const Request request = EndRequest(success);
    ReportRewardedEnd(request, success, network, time);
    // A plain rewarded ad has the type `Unknown` and so pays; an unpaid ad of a cycle answers
    // `Reserve`.
    const bool pays = request.multipleAdType != ADType::RewardedAdButNotPay;
    const RewardedAdResult watched = pays ? RewardedAdResult::Received : RewardedAdResult::Reserve;
    Answer(request, success ? watched : RewardedAdResult::Failed, itemKey, amount);
}

void AdManager::OnInsterstitialResultCallback(bool success, const std::string& network, UtcTime time) {
    const Request request = EndRequest(success);
    ReportInterstitialEnd(request, success, network, time);
    Answer(request, success ? RewardedAdResult::Reserve : RewardedAdResult::Failed);
    // Uses the local request, because the callback may already have put a new one into `_request`.
    AppEventManager::Instance()->AFEventInterstitialExit(
        AppEventManager::ToStringInterstitialType(request.conditionType), success);
}

AdManager::Request AdManager::EndRequest(bool success) {
    Request request = std::exchange(_request, std::nullopt).value_or(Request());
    if (success) _lastWatchingAdTime = Time::UtcNow();
    if (success && request.IsMultipleAd()) _adCondition.CompleteWatchingMultipleAd(request.multipleAdKey);
    return request;
}

void AdManager::Answer(const Request& request, RewardedAdResult result, const std::string& itemType, double amount) {
    if (request.multipleCallback) {
        // A successful view is already counted by now: after the third ad of a cycle of 3, the
        // callback hears 3.
        const int views = GetMultipleAdShownCount(request.multipleAdKey);
        request.multipleCallback(request.multipleAdKey, result, views, itemType, amount);
    }
    request.callback(result, itemType, amount);
}

// Automatic interstitials

InterstitialApplyType AdManager::CheckAutoInterstitial() const {
    using enum InterstitialApplyType;
    const int launches = Util::GetAppLaunchCount();
    for (const InterstitialApplyType rule : _adCondition.GetInterstitialApplies()) {
        const float value = _adCondition.GetInterstitialApplyValue(rule);
        // The first rule that holds wins. Launch values lose their fraction: with 3.7,
        // `AfterLaunchFewTimes` holds from launch 3 on, and `RepeatAtLaunch` at launches 3, 6 and
        // 9.
        if ((rule == AfterFewSeconds && SecondsSince(AuthTime) > value) ||
            (rule == AfterLaunchFewTimes && static_cast<float>(launches) >= std::trunc(value)) ||
            (rule == RepeatAtLaunch && IsMultipleOf(launches, std::trunc(value)))) {
            return rule;
        }
    }
    return None;
}

bool AdManager::EnterLobby() {
    const InterstitialApplyType rule = CheckAutoInterstitial();
    if (_isAdFree || rule == InterstitialApplyType::None || !_adCondition.IsEnableInterstitial() ||
        _adCondition.HasInterstitialValue(InterstitialType::None)) {
        return false;
    }
    // The entry is counted whether or not an ad results. The old count is passed on, so the first
    // counted entry arrives as 0.
    return ShowLobbyInterstitial(rule, _lobbyEnterCount++);
}

bool AdManager::ShowLobbyInterstitial(InterstitialApplyType rule, int earlierEntries) {
    using enum InterstitialType;
    const auto isDue = [&](InterstitialType type) {
        const auto every = _adCondition.TryGetInterstitialValue(type);
        // A value of 2 makes the entries numbered 0, 2 and 4 due; a value of 0 makes none due.
        return every && IsMultipleOf(earlierEntries, every->value1);
    };

    // The conditions are tried in turn until one shows an ad. The flag falls on success alone, so
    // an entry without a loaded ad leaves the first-time chance open for the next.
    if (_adCondition.HasInterstitialValue(EnterLobbyAtFirstTime) && _isFirstTimeFromLaunch &&
        ShowAutoInterstitial(rule, EnterLobbyAtFirstTime)) {
        _isFirstTimeFromLaunch = false;
        return true;
    }
    // Reading the flag also clears it, so a full-screen ad shown earlier holds this condition back
    // at one due entry, not at those after it.
    if (isDue(ReturnLobbyAfterAdReward) && !std::exchange(_isWatchedRewardedAd, false) &&
        ShowAutoInterstitial(rule, ReturnLobbyAfterAdReward)) {
        return true;
    }
    if (isDue(ReturnLobby) && ShowAutoInterstitial(rule, ReturnLobby)) return true;
    const auto quiet = _adCondition.TryGetInterstitialValue(ReturnLobbyAfterWatchingAnyAD);
    return quiet && SecondsSince(_lastWatchingAdTime) > quiet->value1 &&
           ShowAutoInterstitial(rule, ReturnLobbyAfterWatchingAnyAD);
}

void AdManager::OnApplicationPause(bool paused) {
    const InterstitialApplyType rule = CheckAutoInterstitial();
    if (rule == InterstitialApplyType::None) return;

    if (paused) {
        // An ad of our own on the screen sends the game to the background; that is no absence.
        const ADInterstitial* interstitial = Current(_interstitialPool);
        const ADReward* rewarded = Current(_rewardPool);
        const bool adShowing = (interstitial && interstitial->IsShowing()) || (rewarded && rewarded->IsShowing());
        if (!adShowing && _adCondition.HasInterstitialValue(InterstitialType::ReactiveApp))
            _timeOfPause = Time::UtcNow();
        return;
    }
    const auto absence = _adCondition.TryGetInterstitialValue(InterstitialType::ReactiveApp);
    // The exchange spends the pause time, so one absence cannot trigger two ads.
    if (absence && _timeOfPause != NEVER && SecondsSince(std::exchange(_timeOfPause, NEVER)) >= absence->value1) {
        ShowAutoInterstitial(rule, InterstitialType::ReactiveApp);
    }
}

bool AdManager::ShowAutoInterstitial(InterstitialApplyType applyType, InterstitialType conditionType) {
    if (!_adCondition.IsEnableInterstitial() || !CanTakeRequest()) return false;
    CreateInterstitialUnits();
    ADInterstitial& unit = *Current(_interstitialPool);
    // An ad that is not ready is requested for a later chance, and the caller hears false at once
    // instead of waiting.
    if (!unit.IsLoaded()) {
        unit.RequestAD();
        return false;
    }
    AppEventManager::Instance()->AFEventInterstitialRequest(AppEventManager::ToStringInterstitialType(conditionType));
    RequestInterstitial({.applyType = applyType, .conditionType = conditionType});
    return true;
}

// Banners

void AdManager::CreateBanner(BannerSize size, BannerPosition pos) {
    _bannerSize = size;
    _bannerPos = pos;
    // Size and position are stored first because new units are built from them; the call that
    // follows applies them to a unit made earlier.
    CreateBannerUnits();
    _banner->CreateBanner(size, pos);
}

void AdManager::ShowBanner(bool show) {
    const bool allowed = !_isAdFree && _adCondition.IsEnableBanner();
    if (allowed && show) {
        CreateBannerUnits();
        _banner->Show(true);
        AppEventManager::Instance()->AFEventAdImpression(ADType::Banner);
        AppEventManager::Instance()->AFEventBannerImpression();
    } else if (_banner) {
        for (ADBanner* unit : _bannerPool) {
            unit->Show(false);
            if (!allowed) unit->SetAdFree();
        }
    }
}

void AdManager::SetADFree(bool isFree) {
    _isAdFree = isFree;
    // `ShowBanner` reads `_isAdFree`, so the flag must be set first. Leaving the ad-free state
    // asks for the banner at once, subject to the server's switch.
    ShowBanner(!isFree);
}

}  // namespace drav::Velmora
