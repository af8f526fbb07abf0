#include "foundation/ui_request_notice.h"

#include "engine/ui/image.h"
#include "engine/ui/ui_tweens.h"
#include "tables/ui_text_localization.h"

namespace drav {
namespace {

constexpr float NOTICE_SECONDS = 2.5f;
constexpr float FADE_SECONDS = 0.5f;

}  // namespace

void UIRequestNotice::Show(const Template& notice, Object& parent, RequestFailure failure) {
    // One line at a time: two would lie one over the other, and the later failure is the one to tell.
    std::vector<Object*> earlier;
    parent.ForEachInChildren<UIRequestNotice>([&](UIRequestNotice& shown) { earlier.push_back(&shown.Self()); });
    for (Object* shown : earlier) {
        shown->SetActive(false);
        shown->Destroy();
    }
    UIRequestNotice& shown = *Ref(notice.Instantiate(&parent).Get<UIRequestNotice>());
    TextLocalizationUtil::SetLocalizeText(
        *shown._text, failure == RequestFailure::Refused ? "Notice_RequestRefused" : "Notice_NoAnswer");
    shown.StartRoutine(shown.Fade());
}

Routine UIRequestNotice::Fade() {
    // Real time, so that a run whose time stands still behind a popup does not keep the notice either.
    co_await RealSeconds(NOTICE_SECONDS);
    Self().ForEachInChildren<Graphic>([](Graphic& graphic) { Tweens::Fade(graphic, 0, FADE_SECONDS).RealTime(); });
    co_await RealSeconds(FADE_SECONDS);
    Self().Destroy();
}

}  // namespace drav
