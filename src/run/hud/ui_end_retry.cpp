/*
 * Opens the popup ready for another try, with the note and the retry button switched together by
 * one flag.
 */
#include "run/hud/ui_end_retry.h"

#include "engine/ui/button.h"
#include "tables/ui_text_localization.h"

namespace drav {

void UIChapterEndRetry::Show() {
    Open();
    SetSending(false);
}

void UIChapterEndRetry::SetSending(bool sending) {
    _btnRetry->SetInteractable(!sending);
    TextLocalizationUtil::SetLocalizeText(*_note, sending ? "Run_EndSending" : "Run_EndFailed");
}

}  // namespace drav
