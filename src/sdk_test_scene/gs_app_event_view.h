/*
 * Declares a panel of sample app events, whose handlers are meant to be bound to buttons.
 */
#pragma once

#include "sdk_test_scene/gs_panel.h"

namespace drav::Velmora {

/// Sends one sample app event for each button.
class GSAppEventView : public GSPanel {
public:
    // The number is the panel's x position while it is put away.
    GSAppEventView() : GSPanel(1762) {}

    void OnClickShow() override;

    void InitAppEventManager();
    void OnClickSendGameStarted();
    void OnClickSendGameEnded();
    void OnClickSendInitLaunchFunnel();
    void OnClickSendLaunchFunnel();
    void OnClickSendCurrencySinkCoin();
    void OnclickSendRewardAdRewared();
    void OnclickSendMultipleAdRewared();
    void OnClickShowDoubleChance();
    void OnClickTestProtocoalAd();
};

}  // namespace drav::Velmora
