/*
 * Quits the whole application, or closes just this popup.
 */
#pragma once

#include "foundation/ui_popup.h"

namespace drav {

class Popup_ExitGame : public UIPopup {
public:
    void OnClickExit() { Engine::Current().Quit(); }
    void OnClickClose() { OnClose(); }
};

}  // namespace drav
