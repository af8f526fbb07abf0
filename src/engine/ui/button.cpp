/*
 * Pointer clicks become events here: a button raises its own while interactable, and a toggle
 * flips its state before passing the click on.
 */
#include "engine/ui/button.h"

namespace drav {
namespace {

constexpr Color GREYED{0.5f, 0.5f, 0.56f, 1};

}  // namespace

void Button::OnAttach() {
    Widget::OnAttach();
    GetRect().catchesPointer = true;
}

void Button::SetInteractable(bool interactable) {
    _interactable = interactable;
    GetRect().tint = interactable ? WHITE : GREYED;
}

void Button::OnPointerClick() {
    if (_interactable) onClick();
}

void Toggle::SetOn(bool on) {
    if (checkmark) checkmark->SetActive(on);
    // The new state is stored before the event, so handlers already read it from IsOn.
    if (std::exchange(_on, on) != on) onValueChanged(on);
}

void Toggle::OnPointerClick() {
    if (IsInteractable()) SetOn(!_on);
    Button::OnPointerClick();
}

}  // namespace drav
