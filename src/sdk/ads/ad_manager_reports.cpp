/*
 * Turns what the ad units report into history counters, app events and AF events. Starts, ends and
 * interstitial clicks first ask whether the request belongs to a multiple-ad cycle: starts and
 * ends of a cycle go to reports shared by both ad kinds, the rest to the counters of their own
 * kind. Where a report counts, the counter is raised and saved before the app event is sent,
 * because the event's value is read from that counter. The reports also leave the network's name
 * in members, separately for each ad kind and for cycles.
 */
#include "online/records/user_history_data.h"
#include "sdk/ads/ad_manager.h"
#include "sdk/events/app_event_manager.h"

// The events' values to sum are left at 0 here: the event manager sets each to its history counter.

namespace drav::Velmora {
namespace {

using namespace AppEventName;

AppEventManager& Events() {
    return *AppEventManager::Instance();
}

/// Raises one counter of the history and sends its record to the server.
template <class Raise, class Stage>
void Count(Raise raise, Stage stage) {
    // Both arguments are pointers to members of the history: the first raises a counter, the
    // second returns the record to commit. Raising comes first so that the committed record
    // carries the new count.
    UserHistoryData& history = *UserHistoryData::Instance();
    (history.*raise)();
    (history.*stage)().SaveCommit();
}

}  // namespace

void AdManager::OnRewardedAdStartCallback(const std::string& network, UtcTime time) {
    if (_request && _request->IsMultipleAd()) {
        ReportMultipleAdStart(*_request, network, time);
    } else {
        _lastRewardedAdNetwork = network;
        Count(&UserHistoryData::AddRewardedAdStartCount, &UserHistoryData::SaveRewardedAdHistory);
        SendPlacedEvent(REWARD_AD_STARTED, network, time, _rewardedAdWhere);
    }
    Events().AFEventAdImpression(ADType::RewardedAd);
    // The id is asked of the unit, which must have noted the shown ad before it tells of the
    // start; AdMobSlots does so by storing the id before it shows the ad.
    Events().AFEventAdRvInitiated(_rewardedAdWhere, "", AppEventManager::NO_COUNT, LastShownAdUid());
}

// Works on the request it is given, not on _request. A failed ad outside a cycle changes nothing
// here, while a failed one inside a cycle still leaves its network's name.
void AdManager::ReportRewardedEnd(const Request& request, bool success, const std::string& network, UtcTime time) {
    if (request.IsMultipleAd()) {
        ReportMultipleAdEnd(request, success, network, time);
    } else if (success) {
        _lastRewardedAdNetwork = network;
        Count(&UserHistoryData::AddRewardedAdCompleteCount, &UserHistoryData::SaveRewardedAdHistory);
        SendPlacedEvent(REWARD_AD_ENDED, network, time, _rewardedAdWhere);
    }
    // Stands outside the branches so that a completed ad of a cycle is reported here too.
    if (success) Events().AFEventAdRvCompleted(_rewardedAdWhere, "", AppEventManager::NO_COUNT, LastShownAdUid());
}

AppEventData AdManager::MakeRewardedAdClickEvent() const {
    // Unlike the events built by NewEvent, this one carries its own value: with 12 rewarded starts
    // in the history it is 12. It is returned unsent, and no counter is raised for the click.
    AppEventData event(REWARD_AD_CLICK, static_cast<float>(UserHistoryData::Instance()->_adReward.start_count));
    return event.Append("AD_MEDIATION_NAME", GetMediationName())
        .Append("CURRENT_TIME_UTC", ReportTimeText(Time::UtcNow()))
        .Append("WHERE", _rewardedAdWhere);
}

void AdManager::OnBannerClickCallback(const std::string& network, UtcTime time) {
    _lastBannerAdNetwork = network;
    Count(&UserHistoryData::AddBannerClickCount, &UserHistoryData::SaveBannerHistory);
    SendPlacedEvent(BANNER_AD_CLICK, network, time, _bannerWhere);
    Events().AFEventBannerClick(_bannerWhere);
}

void AdManager::OnInsterstitialStartCallback(const std::string& network, UtcTime time) {
    // A copy, or a default Request when there is none, so that the steps below can read its fields
    // without testing for one.
    const Request request = _request.value_or(Request());
    if (request.IsMultipleAd()) {
        ReportMultipleAdStart(request, network, time);
    } else {
        Count(&UserHistoryData::AddInterstitialStartCount, &UserHistoryData::SaveInterstitialHistory);
        SendInterstitialEvent(INTERSTITIAL_STARTED, request, network, time);
    }
    Events().AFEventAdImpression(ADType::Interstitial);
    Events().AFEventInterstitialImpression(AppEventManager::ToStringInterstitialType(request.conditionType));
}

void AdManager::OnInsterstitialClickCallback(const std::string& network, UtcTime time) {
    const Request request = _request.value_or(Request());
    if (request.IsMultipleAd()) {
        // A click within a cycle raises no counter and sends no app event; only the AF event below
        // tells of it.
        _lasMultipleAdNetwork = network;
    } else {
        Count(&UserHistoryData::AddInterstitialClickCount, &UserHistoryData::SaveInterstitialHistory);
        SendInterstitialEvent(INTERSTITIAL_CLICK, request, network, time);
    }
    Events().AFEventInterstitialClick(AppEventManager::ToStringInterstitialType(request.conditionType));
}

void AdManager::ReportInterstitialEnd(const Request& request, bool success, const std::string& network, UtcTime time) {
    if (request.IsMultipleAd()) {
        ReportMultipleAdEnd(request, success, network, time);
    } else if (success) {
        Count(&UserHistoryData::AddInterstitialCompleteCount, &UserHistoryData::SaveInterstitialHistory);
        SendInterstitialEvent(INTERSTITIAL_ENDED, request, network, time);
    }
}

void AdManager::ReportMultipleAdStart(const Request& request, const std::string& network, UtcTime time) {
    _lasMultipleAdNetwork = network;
    Count(&UserHistoryData::AddMultipleAdStartCount, &UserHistoryData::SaveMultipleAdHistory);
    SendMultipleAdEvent(MULTI_AD_STARTED, request, network, time);
}

void AdManager::ReportMultipleAdEnd(const Request& request, bool success, const std::string& network, UtcTime time) {
    _lasMultipleAdNetwork = network;
    // A failed view keeps its network's name but is neither counted nor sent.
    if (!success) return;
    Count(&UserHistoryData::AddMultipleAdCompleteCount, &UserHistoryData::SaveMultipleAdHistory);
    SendMultipleAdEvent(MULTI_AD_ENDED, request, network, time);
}

AppEventData AdManager::NewEvent(std::string_view name, const std::string& network) const {
    return AppEventData(name, 0).Append("AD_MEDIATION_NAME", GetMediationName()).Append("AD_NETWORK_NAME", network);
}

void AdManager::SendPlacedEvent(std::string_view name, const std::string& network, UtcTime time,
                                const std::string& where) {
    // The time is the one the caller passed on, which can be a little earlier than the sending,
    // since units may put a notice off to the end of the frame.
    Events().SendAppEvent(
        NewEvent(name, network).Append("CURRENT_TIME_UTC", ReportTimeText(time)).Append("WHERE", where));
}

void AdManager::SendMultipleAdEvent(std::string_view name, const Request& request, const std::string& network,
                                    UtcTime time) {
    // Any type other than Interstitial goes into the report as a reward ad.
    const bool interstitial = request.multipleAdType == ADType::Interstitial;
    Events().SendAppEvent(
        NewEvent(name, network)
            .Append("MULTI_AD_TYPE", interstitial ? "1. Interstitial" : "2. Reward")
            .Append("MULTI_AD_LEFT_COUNT", _adCondition.GetMultipleAdRemainCountFoReward(request.multipleAdKey))
            .Append("CURRENT_TIME_UTC", ReportTimeText(time))
            .Append("WHERE", _mulipleAdWhere));
}

void AdManager::SendInterstitialEvent(std::string_view name, const Request& request, const std::string& network,
                                      UtcTime time) {
    // Set here for start, click and end alike, so the callers need not do it themselves.
    _lastInterstitialAdNetwork = network;
    Events().SendAppEvent(
        NewEvent(name, network)
            .Append("APPLY_CONDITION", AppEventManager::ToStringInterstitialApplyType(request.applyType))
            .Append("IMPRESSION_CONDITION", AppEventManager::ToStringInterstitialType(request.conditionType))
            .Append("CURRENT_TIME_UTC", ReportTimeText(time)));
}

std::string AdManager::LastShownAdUid() const {
    const ADReward* unit = Current(_rewardPool);
    return unit ? unit->GetLastShownAdUid() : "";
}

}  // namespace drav::Velmora
