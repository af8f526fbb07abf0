/*
 * Writes its texts in the device's language at each Show before it becomes visible; confirming
 * hides it and quits, so there is no way to retry from here.
 */
#include "screens/title/popup_login_error.h"

#include "engine/core/engine.h"
#include "engine/ui/text.h"
#include "screens/title/title_text.h"

namespace drav {

void Popup_LoginError::Show() {
    _title->SetText(TitleText("접속실패", "Connection failure"));
    _desc->SetText(TitleText("서버 접속에 실패하였습니다. 잠시 후 다시 시도해 주세요.",
                             "Failed to connect to the server. Please try again in a few minutes."));
    _btnText->SetText(TitleText("확인", "Confirm"));
    Self().SetActive(true);
}

void Popup_LoginError::OnClickComfirm() {
    Self().SetActive(false);
    Engine::Current().Quit();
}

}  // namespace drav
