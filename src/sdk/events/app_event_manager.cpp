/*
 * Starts the attribution and social SDKs and sends events out to the services. `SendAppEvent`
 * completes an event with the standard attributes, splits its parameters into the forms the
 * services take, sends them, logs the event and notes the time, which `GetSendInterval` reads. The
 * "AF" methods skip those steps and go straight to `SendAppsFlyerEvent`. `_isInitialized`, set
 * when the social SDK answers, decides whether that network gets an event.
 */
#include "sdk/events/app_event_manager.h"

#include "engine/device/device.h"
#include "engine/serial/number_text.h"
#include "engine/storage/preferences.h"
#include "online/client/game_client_info.h"
#include "online/features/util.h"

namespace drav::Velmora {
namespace {

constexpr const char* CALLBACK_OBJECT = "AppEventManager";
constexpr const char* CALLED_MANUALLY = "Called menualy";

// The scene is always present, while the other parameters are left out when they have no value:
// `NO_COUNT` for the count, an empty text for the type or the placement. A count of 0 is still
// reported.
EventParameters<std::string> RewardedAdParameters(const std::string& scene, const std::string& rewardType,
                                                  int rewardCount, const std::string& adUid) {
    EventParameters<std::string> parameters{{"vq_scene", scene}};
    if (rewardCount != AppEventManager::NO_COUNT) parameters.emplace_back("vq_reward", std::to_string(rewardCount));
    if (!rewardType.empty()) parameters.emplace_back("vq_reward_type", rewardType);
    if (!adUid.empty()) parameters.emplace_back("vq_placement_id", adUid);
    return parameters;
}

void LogEvent(const AppEventData& event, const std::string& parameterLines) {
    constexpr Color FRAME = Color::Hex(0xff00ff), BODY = Color::Hex(0x00ff00);
    Log::Info("{}\n{}{}{}{}", Util::WithColorTag("=====================Begin AppEvent===================", FRAME),
              Util::WithColorTag(fmt::format("Name:{}\n", event._eventName), BODY),
              Util::WithColorTag(fmt::format("VTS:{}\n", NumberText(event._valueToSume)), BODY),
              Util::WithColorTag(parameterLines, BODY),
              Util::WithColorTag("=====================End AppEvent===================", FRAME));
}

}  // namespace

void AppEventManager::Init(Callback<bool> callback) {
    // Stored before the SDKs start, so that it is in place whenever the social SDK answers.
    _initCallback = std::move(callback);
    InitAppsFly();
    InitFacebook();
}

void AppEventManager::InitAppsFly() {
    AppsFlyerSdk::Instance().Start(GameClientInfo::Instance()->_appsFlyerDevKey, Device::AppId(), CALLBACK_OBJECT);
    AppsFlyerSdk::Instance().SetCustomerUserId(Device::Id());
}

void AppEventManager::InitFacebook() {
    FacebookSdk& sdk = FacebookSdk::Instance();
    sdk.IsInitialized() ? sdk.ActivateApp() : sdk.Init({this, &AppEventManager::OnFacebookInitialized});
}

void AppEventManager::OnFacebookInitialized() {
    // From here on `SendAppEvent` includes the social network if this is true. Events sent earlier
    // are not queued for it.
    _isInitialized = FacebookSdk::Instance().IsInitialized();
    if (_isInitialized) {
        FacebookSdk::Instance().ActivateApp();
    } else {
        Log::Error("Failed to Initialize the Facebook SDK");
    }
    // The member is emptied before the call, so the callback runs once, and a new one set from
    // inside it is not wiped out afterwards.
    std::exchange(_initCallback, {})(_isInitialized);
}

// The event is taken by value, so the attributes added here do not reach the caller's copy.
void AppEventManager::SendAppEvent(AppEventData event, bool sendAppsFlyerEvent) {
    AppendEssentialAttibute(event);
    EventParameters<FacebookSdk::Value> social;
    EventParameters<std::string> texts;
    std::string logLines;
    for (const AppEventElement& element : event.Elements()) {
        const std::string text = element.ValueText();
        // Only the attribution service's list leaves out empty texts; the other services still get
        // the parameter.
        if (!text.empty()) texts.emplace_back(element._eventName, text);
        // A parameter marked this way is already in `texts`. It is kept from the social network
        // and the log, but `ToFireBaseEvent` still includes it.
        if (element._eventName.find("_AppsFlyer") != std::string::npos) continue;
        social.emplace_back(element._eventName, element.GetValue());
        // A guest signs in with the device's identifier, so it stays out of the log.
        logLines += fmt::format("{}:{}\n", element._eventName, text == Device::Id() ? "(hidden)" : text);
    }

    if (sendAppsFlyerEvent) SendAppsFlyerEvent(event._eventName, texts);
    if (_isInitialized) FacebookSdk::Instance().LogAppEvent(event._eventName, event._valueToSume, social);
    FirebaseSdk::Instance().LogEvent(event._eventName, event.ToFireBaseEvent());
    LogEvent(event, logLines);
    // Restarts the interval that `GetSendInterval` measures. Events sent through
    // `SendAppsFlyerEvent` alone do not touch it.
    InitSendTime(event._eventName);
}

double AppEventManager::GetSendInterval(const std::string& eventName) {
    // `try_emplace` writes only when the name is new. A first call returns 0 and starts the clock;
    // a call 10 seconds later returns about 10 and leaves the start as it was, so asking does not
    // reset it.
    const auto [sent, isNew] = _lastSendTimes.try_emplace(eventName, Time::UtcNow());
    return isNew ? 0 : SecondsSince(sent->second);
}

void AppEventManager::SendAppsFlyerEvent(const std::string& eventName, const EventParameters<std::string>& parameters) {
    AppsFlyerSdk::Instance().SendEvent(eventName, parameters);
}

// The four rewarded-ad events share their parameters and differ only in name.
void AppEventManager::AFEventAdRvRequest(Text scene, Text rewardType, int rewardCount, Text adUid) {
    SendAppsFlyerEvent("vq_ad_rv_requested", RewardedAdParameters(scene, rewardType, rewardCount, adUid));
}

void AppEventManager::AFEventAdRvPrompt(Text scene, Text rewardType, int rewardCount, Text adUid) {
    SendAppsFlyerEvent("vq_ad_rv_prompt", RewardedAdParameters(scene, rewardType, rewardCount, adUid));
}

void AppEventManager::AFEventAdRvInitiated(Text scene, Text rewardType, int rewardCount, Text adUid) {
    SendAppsFlyerEvent("vq_ad_rv_initiated", RewardedAdParameters(scene, rewardType, rewardCount, adUid));
}

void AppEventManager::AFEventAdRvCompleted(Text scene, Text rewardType, int rewardCount, Text adUid) {
    SendAppsFlyerEvent("vq_ad_rv_completed", RewardedAdParameters(scene, rewardType, rewardCount, adUid));
}

void AppEventManager::AFEventAdImpression(ADType type) {
    const char* name = type == ADType::RewardedAd     ? "RewardedAd"
                       : type == ADType::Interstitial ? "Interstitial"
                       : type == ADType::Banner       ? "Banner"
                                                      : "etc.";
    SendAppsFlyerEvent("af_ad_impression", {{"af_ad_type", name}});
}

void AppEventManager::AFEventBannerImpression() {
    SendAppsFlyerEvent("vq_ad_banner_impression");
}

void AppEventManager::AFEventBannerClick(Text scene) {
    SendAppsFlyerEvent("vq_ad_banner_click", {{"vq_scene", scene}});
}

void AppEventManager::AFEventInterstitialRequest(Text scene) {
    SendAppsFlyerEvent("vq_ad_interstitial_requested", {{"vq_scene", scene}});
}

void AppEventManager::AFEventInterstitialImpression(Text scene) {
    SendAppsFlyerEvent("vq_ad_interstitial_impression", {{"vq_scene", scene}});
}

void AppEventManager::AFEventInterstitialClick(Text scene) {
    SendAppsFlyerEvent("vq_ad_interstitial_click", {{"vq_scene", scene}});
}

void AppEventManager::AFEventInterstitialExit(Text scene, bool completed) {
    // Parameters of this service are texts, so the flag goes out as "1" or "0".
    SendAppsFlyerEvent("vq_ad_interstitial_exit", {{"vq_scene", scene}, {"vq_ad_completed", completed ? "1" : "0"}});
}

void AppEventManager::AFEventIDPLogin() {
    SendAppsFlyerEvent("af_login");
}

void AppEventManager::AFEventRetetion(int uid, int registUnixTime) {
    constexpr double LAST_HOUR_OF_DAY[] = {24, 36, 72};
    const double hours = SecondsSince(UtcTime(std::chrono::seconds(registUnixTime))) / 3600;
    // Takes the index of the first limit that is not below the age: 30 hours gives 1, and exactly
    // 24 still gives 0. Beyond 72 hours the index is 3, the length of the array, and nothing is
    // sent.
    const auto day = std::ranges::lower_bound(LAST_HOUR_OF_DAY, hours) - LAST_HOUR_OF_DAY;
    // The key holds the user id and registration time, so a second account on the same device has
    // marks of its own. A day on which this is not called is not made up for later.
    const std::string key = fmt::format("retention_{}_{}_d{}", uid, registUnixTime, day);
    if (day == std::ssize(LAST_HOUR_OF_DAY) || Prefs().Has(key)) return;
    Prefs().SetInt(key, 1);
    SendAppsFlyerEvent(fmt::format("vq_retention_d{}", day));
}

void AppEventManager::AFCrossPromotion(Text PackageName) {
    AppsFlyerSdk::Instance().AttributeAndOpenStore(PackageName, "CrossPromotion");
}

std::string AppEventManager::ToStringInterstitialType(InterstitialType type) {
    switch (type) {
        case InterstitialType::EnterLobbyAtFirstTime: return "1. Launch App";
        case InterstitialType::ReturnLobbyAfterAdReward: return "2. Every nTimes Lobby_Reward_x";
        case InterstitialType::ReturnLobby: return "3. Every Lobby nTimes Lobby_Reward_o";
        case InterstitialType::ReturnLobbyAfterWatchingAnyAD: return "4. Last AD after nSeconds Lobby";
        case InterstitialType::ReactiveApp: return "5. Sleep nSeconds";
        // Any type not listed above is reported as a manual call, so a new enum value needs its
        // own case to be told apart.
        default: return CALLED_MANUALLY;
    }
}

std::string AppEventManager::ToStringInterstitialApplyType(InterstitialApplyType type) {
    switch (type) {
        case InterstitialApplyType::AfterFewSeconds: return "1. nSec After Access";
        case InterstitialApplyType::AfterLaunchFewTimes: return "2. Launch App nTimes and more";
        case InterstitialApplyType::RepeatAtLaunch: return "3. Every nTimes Launch App";
        default: return CALLED_MANUALLY;
    }
}

}  // namespace drav::Velmora
