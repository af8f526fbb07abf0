/*
 * Connects the buttons and toggles of a panel to the shared ad service. OnStart initialises the
 * service and registers the ad cycles that the multiple-ad buttons later name by key. Ad results
 * come back through callbacks that write to the on-screen log. The condition buttons edit records
 * held by the panel and hand their addresses to the service's ad condition, while OnUpdate
 * refreshes the time since AuthTime.
 */
#include "sdk_test_scene/gs_ad_view.h"

#include "engine/serial/number_text.h"
#include "engine/ui/text.h"
#include "sdk/ads/ad_info.h"
#include "sdk/ads/ad_manager.h"
#include "sdk_test_scene/gs_log_view.h"

namespace drav::Velmora {
namespace {

constexpr int CYCLE_LENGTH = 3;

AdManager& Ads() {
    return *AdManager::Instance();
}

// Indexes by the enum's numeric value, so the names must stay in the order of RewardedAdResult,
// with one for each value.
const char* Name(RewardedAdResult result) {
    constexpr const char* NAMES[] = {"Received", "Reserve", "Failed"};
    return NAMES[static_cast<int>(result)];
}

// The callback captures both texts as bare pointers and runs later, so pass string literals or
// other text that outlives the ad.
RewardCallback LogResult(const Component* owner, const char* heading, const char* closing) {
    return {owner, [=](RewardedAdResult result, const std::string& itemType, double amount) {
                AddLog("{}", heading);
                AddLog("result:{0} reardItemType:{1} amount:{2}", Name(result), itemType, NumberText(amount));
                AddLog("{}", closing);
            }};
}

void LogMultipleAd(const std::string& key, RewardedAdResult result, int showCount, const std::string& itemType,
                   double amount) {
    AddLog("====Multiple Ad====");
    AddLog(" itemKey:{0} result:{1} showCount:{2} reardItemType:{3} amount:{4}", key, Name(result), showCount, itemType,
           NumberText(amount));
    AddLog("===================");
}

}  // namespace

void GSADView::OnStart() {
    // Runs as the callback of Init, so the cycles are added when the service reports back and not
    // before.
    const auto addCycles = [] {
        for (const char* key : {"TestAd01", "TestAd02"}) Ads().AddMultipleAd(key, CYCLE_LENGTH);
    };
    Ads().Init(MediationType::MoPub, {this, addCycles});
    // The service starts AdMob alone, and the switch to MoPub would then lead to no ad at all.
    ADInfoMopub::Instance().Init({});
}

void GSADView::OnUpdate() {
    _pastTime += Time::Delta();
    // Adds up frame times and refreshes the label about once a second. The surplus is dropped: a
    // sum of 1.02 restarts at 0, not 0.02.
    if (_pastTime <= 1) return;
    _pastTime = 0;
    // Without this case, NEVER would print the huge number that SecondsSince returns for it.
    _txtConnectedTime->SetText(Ads().AuthTime == NEVER ? "-" : fmt::format("{:.0f}", SecondsSince(Ads().AuthTime)));
}

void GSADView::OnValueChangeAdMob() {
    Ads()._mediationType = MediationType::AdMob;
}

void GSADView::OnValueChangeMoPub() {
    Ads()._mediationType = MediationType::MoPub;
}

void GSADView::OnValueChangeShowBanner(bool show) {
    if (!Ads().IsInitialized()) return;
    if (!show) return Ads().ShowBanner(false);
    // Size and position are set before the banner is shown.
    Ads()._bannerSize = BannerSize::Smart;
    Ads()._bannerPos = BannerPosition::Bottom;
    Ads().ShowBanner(true);
    Ads().SetBannerWhere("1.MainView");
}

void GSADView::OnValueAdFree(bool isFree) {
    Ads().SetADFree(isFree);
}

void GSADView::OnClickShowRewardAD() {
    if (Ads().IsInitialized())
        Ads().ShowRewardedAd(LogResult(this, "====AD Reward====", "================="), "1.SampleRewardAd");
}

void GSADView::OnClickShowInterstitial() {
    if (Ads().IsInitialized()) Ads().ShowInterstitial(LogResult(this, "====Interstital====", "=================="));
}

// The enum's number becomes the condition, and the record is handed over before the ad is
// requested, so each press uses the type of its own button.
void GSADView::ShowMultipleAd(MultipleAdType type, const std::string& key, const std::string& where) {
    _multipleAdInfo.condition = static_cast<int>(type);
    Ads().GetADCondition().SetMultipleAdInfo(&_multipleAdInfo);
    Ads().ShowMultipleAd(key, where, {this, LogMultipleAd});
}

void GSADView::OnClickEnterLobby() {
    AddLog("====EnterLobby result:{}=================", Ads().EnterLobby() ? "True" : "False");
    ShowLobbyCount();
}

void GSADView::OnClickResetEnterLobbyCount() {
    Ads()._lobbyEnterCount = 0;
    // Goes back together with the count, so that the next EnterLobby starts from both values.
    Ads()._isFirstTimeFromLaunch = true;
    ShowLobbyCount();
}

void GSADView::ShowLobbyCount() {
    _txtLobbyEnterCount->SetText(std::to_string(Ads()._lobbyEnterCount));
}

void GSADView::OnClickResetConnectedTime() {
    Ads().AuthTime = Time::UtcNow();
    _txtConnectedTime->SetText("0");
}

// Changes only the timing pair and leaves the condition pair as last set, so one choice of each
// kind applies together. SetCondition is its counterpart.
void GSADView::SetTiming(int rule, int value) {
    _interstitalInfo.front().timing_apply = rule;
    _interstitalInfo.front().timing_value = value;
    Ads().GetADCondition().SetInterstitial(&_interstitalInfo);
}

void GSADView::SetCondition(int condition, int value) {
    _interstitalInfo.front().condition = condition;
    _interstitalInfo.front().condition_value = value;
    Ads().GetADCondition().SetInterstitial(&_interstitalInfo);
}

}  // namespace drav::Velmora
