#pragma once

#include "player/game_protocol.h"
#include "run/hud/run_popup.h"

namespace drav {

class Text;

/// Offers to revive the hero, for an ad or for jewels, until a countdown of real seconds runs out.
///
/// Accepting stops the countdown, and nothing else can be chosen until the ad or the server has answered. If that
/// fails, the offer stays open.
class UIRevival : public RunPopup {
public:
    /// `answer` is called once, with true to revive.
    void Show(RevivalType type, int waitSeconds, Callback<bool> answer);

    void OnClickRevivalAD() { Revival(); }
    void OnClickRevivalJewel();
    void OnClickCancel() { Cancel(); }
    void OnClickBackKey() override { Cancel(); }

    // Set by the scene.
    Ref<Text> _timer;
    Ref<Object> _adBtn;
    Ref<Object> _jewelBtn;
    Ref<Text> _jewelPrice;
    /// The player's jewels, and the text in it.
    Ref<Object> _jewelCnt;
    Ref<Text> _txtJewelCnt;

private:
    void ShowPrice();
    bool CanPay() const;
    Routine CountDown(int seconds);
    void Cancel();
    void Revival();
    void OnCompleteContinue(bool success);
    void OnCompleteRevival(bool success);
    void Answer(bool revive);

    RoutineHandle _timerCor;
    Callback<bool> _callBack;
    RevivalType _rType = RevivalType::AD;
    int _needeJewel = 0;
    bool _isPending = false;
};

}  // namespace drav
