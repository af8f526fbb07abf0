/*
 * Times pointer presses in real seconds and reports a quick pair to the display.
 */
#include "run/hud/double_touch_event.h"

#include "engine/input/input.h"
#include "run/hud/in_game_ui.h"

namespace drav {

void DoubleTouchEvent::OnUpdate() {
    if (!Input::PointerWentDown()) return;
    const bool isSecondTap = _doubleTapInitialized && Time::RealNow() - _firstTapTime < _timeBetweenTaps;
    // A finished pair is used up, so a third quick tap only begins a new one.
    _doubleTapInitialized = !isSecondTap;
    _firstTapTime = Time::RealNow();
    if (isSecondTap) InGameUI::Instance()->OnClickFever();
}

}  // namespace drav
