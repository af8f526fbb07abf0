#pragma once

#include "engine/ui/pointer.h"
#include "engine/ui/rect_transform.h"

namespace drav {

class Button : public Widget, public PointerListener {
public:
    Event<> onClick;

    bool IsInteractable() const { return _interactable; }
    /// One that is not interactable is greyed, and still keeps presses from what lies behind it.
    void SetInteractable(bool interactable);

    void OnPointerClick() override;

protected:
    void OnAttach() override;

private:
    bool _interactable = true;
};

/// A button that is on or off; a click flips it.
class Toggle : public Button {
public:
    Event<bool> onValueChanged;
    /// Shown while it is on.
    Ref<Object> checkmark;

    bool IsOn() const { return _on; }
    /// Raises `onValueChanged` when that is a change.
    void SetOn(bool on);

    void OnPointerClick() override;

private:
    bool _on = false;
};

}  // namespace drav
