/*
 * Puts a copy of a notice on the screen and lets it remove itself: `Show` starts `Fade` on the
 * copy, which waits, fades its graphics and destroys the object.
 */
#include "foundation/ui_notice.h"

#include "engine/ui/image.h"
#include "engine/ui/ui_tweens.h"

namespace drav {
namespace {

constexpr float NOTICE_SECONDS = 2.5f;
constexpr float NOTICE_FADE_SECONDS = 0.5f;

}  // namespace

Text& UINotice::Show(const Template& notice, Object& parent) {
    Object& copy = notice.Instantiate(&parent);
    UINotice& shown = *copy.Get<UINotice>();
    shown.StartRoutine(shown.Fade());
    return *copy.GetInChildren<Text>();
}

Routine UINotice::Fade() {
    co_await RealSeconds(NOTICE_SECONDS);
    Self().ForEachInChildren<Graphic>(
        [](Graphic& graphic) { Tweens::Fade(graphic, 0, NOTICE_FADE_SECONDS).RealTime(); });
    // The tweens run on their own, so the object has to outlast them: it goes about 3 seconds
    // after it was shown.
    co_await RealSeconds(NOTICE_FADE_SECONDS);
    Self().Destroy();
}

}  // namespace drav
