/*
 * Builds sample app events with fixed figures and passes them to the shared event manager. Most
 * handlers go through Send, which also logs the event's name; the two rewarded-ad handlers first
 * raise and save the ad counters, then add the network and time through SendRewarded.
 * InitAppEventManager is a separate button, so opening the panel does not initialise the manager.
 */
#include "sdk_test_scene/gs_app_event_view.h"

#include "online/records/user_history_data.h"
#include "sdk/ads/ad_manager.h"
#include "sdk/events/app_event_manager.h"
#include "sdk_test_scene/gs_log_view.h"

namespace drav::Velmora {
namespace {

using namespace AppEventName;

// Copies the parameters into the event in the order given. An element's value may be text or a
// number, so the callers can mix both in one list.
void Send(std::string_view name, float valueToSum, const std::vector<AppEventElement>& parameters) {
    AppEventData event(name, valueToSum);
    for (const AppEventElement& parameter : parameters) event.Append(parameter._eventName, parameter._value);
    // The event is moved away here, so the log line below uses the name argument instead of
    // reading the event.
    AppEventManager::Instance()->SendAppEvent(std::move(event));
    AddLog("Sent {}.", name);
}

// Sends a value of 0, since the details lie in the parameters. The time uses the 12-hour clock:
// 15:04:05 UTC goes out as 03:04:05.
void SendRewarded(std::string_view name, const std::string& network, const char* where) {
    Send(name, 0,
         {{"AD_MEDIATION_NAME", AdManager::Instance()->GetMediationName()},
          {"AD_NETWORK_NAME", network},
          {"CURRENT_TIME_UTC", ReportTimeText(Time::UtcNow())},
          {"WHERE", where}});
}

}  // namespace

void GSAppEventView::OnClickShow() {
    // The base call moves the panel on screen; without it the override would only rename the
    // banner's place.
    GSPanel::OnClickShow();
    AdManager::Instance()->SetBannerWhere("3.AppEvent View");
}

void GSAppEventView::InitAppEventManager() {
    AppEventManager::Instance()->Init();
}

void GSAppEventView::OnClickSendGameStarted() {
    Send(GAME_STARTED, 10,
         {{"PLAYER_START_LINE", 10},
          {"PLAYER_MAX_LINE", 1000},
          {"PLAYER_BALL_INDEX", 8},
          {"CONTINUE_USE", "NO"},
          {"PLAYER_COIN_BALANCE_BEFORE_EVENT", 866}});
}

void GSAppEventView::OnClickSendGameEnded() {
    Send(GAME_ENDED, 10,
         {{"PLAYER_START_LINE", 10},
          {"PLAYER_FINAL_LINE", 10},
          {"PLAYER_MAX_LINE", 1000},
          {"PLAYER_BALL_INDEX", 8},
          {"CONTINUE_USE", "NO"},
          {"PLAYER_COIN_BALANCE_BEFORE_EVENT", 866},
          {"PLAYER_BALL_COUNT_MAX", 300},
          {"BEST_RECORD", "NO"},
          {"RECORD_DIFFERENCE_LINE", 1000}});
}

void GSAppEventView::OnClickSendInitLaunchFunnel() {
    // The value to sum may be a fraction, which is why Send takes a float.
    Send(INITIAL_LAUNCH_FUNNEL, 0.5f, {{"STEP", "02. Player Registered"}});
}

void GSAppEventView::OnClickSendLaunchFunnel() {
    Send(LAUNCH_FUNNEL, 0.3f, {{"STEP", "04-1. InGame: Line 1 Start"}});
}

void GSAppEventView::OnClickSendCurrencySinkCoin() {
    Send(LAUNCH_FUNNEL, 100,
         {{"PLAYER_START_LINE", 1},
          {"PLAYER_FINAL_LINE", 1000},
          {"PLAYER_COIN_BALANCE_BEFORE_EVENT", 900},
          {"CURRENCY_FLOW_PN", "Coin Earned"},
          {"CURRENCY_FLOW_TYPE_SPECIFIC", "1-3. IDLE 2x_AD"},
          {"CURRENCY_FLOW_TYPE", "AD"},
          {"WHERE", "5. Game over_Pop"}});
}

void GSAppEventView::OnclickSendRewardAdRewared() {
    // Raised before the save, so that the saved history includes this reward.
    UserHistoryData::Instance()->AddRewardedAdRewardedCount();
    UserHistoryData::Instance()->SaveRewardedAdHistory().SaveCommit();
    SendRewarded(REWARD_AD_REWARDED, AdManager::Instance()->GetRewardedAdAdNetworkName(), "1. Contunue");
}

void GSAppEventView::OnclickSendMultipleAdRewared() {
    // Uses the multiple-ad counter and its own save, apart from those of the single rewarded ad.
    UserHistoryData::Instance()->AddMultipleRewardedCount();
    UserHistoryData::Instance()->SaveMultipleAdHistory().SaveCommit();
    SendRewarded(MULTI_AD_REWARDED, AdManager::Instance()->GetMultipleAdNetworkName(), "1. Ball_no33");
}

void GSAppEventView::OnClickShowDoubleChance() {
    // Calls the manager directly and not through Send, so no "Sent" line appears in the log.
    AppEventManager::Instance()->AFEventAdRvPrompt("1. Ball_no33", "coin", 200, "");
}

void GSAppEventView::OnClickTestProtocoalAd() {
    // Reads the start count as the event's value without raising it, so repeated presses send the
    // same number until something else changes it.
    Send(MULTI_AD_STARTED, static_cast<float>(UserHistoryData::Instance()->_adContinuous.start_count),
         {{"AD_MEDIATION_NAME", "Pellidia"},
          {"AD_NETWORK_NAME", "SampleNetwork"},
          {"MULTI_AD_TYPE", "2. Reward"},
          {"MULTI_AD_LEFT_COUNT", 3},
          {"CURRENT_TIME_UTC", ReportTimeText(Time::UtcNow())},
          {"WHERE", "TestView"}});
}

}  // namespace drav::Velmora
