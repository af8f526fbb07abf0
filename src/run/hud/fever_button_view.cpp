/*
 * Copies the fever state from the display in the late update, so the button keeps none of its own.
 */
#include "run/hud/fever_button_view.h"

#include "engine/ui/slider.h"
#include "run/hud/in_game_ui.h"

namespace drav {

void FeverButtonView::OnLateUpdate() {
    const InGameUI& display = *InGameUI::Instance();
    // The flag comes first because the slider may still be easing towards full.
    const float gauge = display._isMaxFever ? 1 : display._sldFever ? display._sldFever->Value() : 0;
    _fill->SetAnchors({0, 0}, {1, gauge});
    _ready->SetActive(display._isMaxFever);
}

}  // namespace drav
