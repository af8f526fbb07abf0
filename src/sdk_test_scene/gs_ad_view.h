/*
 * Declares the ad panel, whose inline button handlers are presets for three private helpers.
 * ShowMultipleAd takes an ad type and key, while SetTiming and SetCondition each take a rule
 * number and its value. Both of the latter write into the same interstitial record, so the last
 * timing and the last condition hold together.
 */
#pragma once

#include "online/records/sdk_replies.h"
#include "sdk/ads/ad_types.h"
#include "sdk_test_scene/gs_panel.h"

namespace drav {
class Text;
}

namespace drav::Velmora {

/// Drives the ad service, with conditions of its own in place of the server's.
class GSADView : public GSPanel {
public:
    // The number is the x position at which GSPanel parks the panel when it is put away.
    GSADView() : GSPanel(4058) {}

    // Set by the scene.
    Ref<Text> _txtConnectedTime;
    Ref<Text> _txtLobbyEnterCount;

    void OnValueChangeAdMob();
    void OnValueChangeMoPub();
    void OnValueChangeShowBanner(bool show);
    void OnValueAdFree(bool isFree);

    void OnClickShowRewardAD();
    void OnClickShowInterstitial();
    // The key must be one that OnStart registers with AddMultipleAd.
    void OnClickMultipleAd_1() { ShowMultipleAd(MultipleAdType::AllReward, "TestAd01", "1.SampleMultipleAd"); }
    void OnClickMultipleAd_2() { ShowMultipleAd(MultipleAdType::LastReward, "TestAd02", "2.SampleMultipleAd"); }
    void OnClickEnterLobby();
    void OnClickResetEnterLobbyCount();
    void OnClickResetConnectedTime();

    // Sets timing_apply to 1 and timing_value to 40; the condition stays as it was.
    void OnValueChangeAfterConnect() { SetTiming(1, 40); }
    void OnValueLaunchingAfterFewCounts() { SetTiming(2, 3); }
    void OnValueLaunchingAt2Times() { SetTiming(3, 2); }
    void OnValue10secAfterWatchingAd() { SetTiming(4, 10); }

    void OnValueEnterLobbyFiresTime() { SetCondition(1, 0); }
    void OnValueReturnLobby5TimesNoAd() { SetCondition(2, 3); }
    void OnValueReturnLobby5Times() { SetCondition(3, 3); }
    void OnValueReturnLobby10SecLastAd() { SetCondition(4, 10); }
    void OnValueInactiveApp() { SetCondition(5, 10); }
    void OnValueNoneInterstitial() { SetCondition(6, 0); }

private:
    void OnStart() override;
    void OnUpdate() override;
    void ShowMultipleAd(MultipleAdType type, const std::string& key, const std::string& where);
    void SetTiming(int rule, int value);
    void SetCondition(int condition, int value);
    void ShowLobbyCount();

    // Seconds since the connected-time label was last refreshed.
    float _pastTime = 0;
    ResponseContinuousAdInfo _multipleAdInfo{{.apply = 1}, 1};
    // Must keep at least one element, because SetTiming and SetCondition write to front() without
    // a check.
    std::vector<ResponseInterstitialAdInfo> _interstitalInfo{{{.apply = 1}, 1, 30, 1, 0}};
};

}  // namespace drav::Velmora
