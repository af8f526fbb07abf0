/*
 * Names a popup type that adds nothing to UIPopup's behaviour.
 */
#pragma once

#include "foundation/ui_popup.h"

namespace drav {

class Popup_Shop : public UIPopup {};

}  // namespace drav
