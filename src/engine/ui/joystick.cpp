/*
 * A press moves the base under the finger and remembers where it rested, holding turns the
 * finger's offset into axes, and release puts everything back. The remembered place doubles as the
 * mark that the stick is held.
 */
#include "engine/ui/joystick.h"

#include "engine/core/engine.h"

namespace drav {
namespace {

struct Joysticks {
    std::vector<Ref<Joystick>> list;
};

}  // namespace

Joystick* Joystick::Find(std::string_view name) {
    for (Joystick* joystick : Engine::Local<Joysticks>().list) {
        if (joystick && joystick->_name == name) return joystick;
    }
    return nullptr;
}

void Joystick::OnAttach() {
    Widget::OnAttach();
    GetRect().catchesPointer = true;
    auto& list = Engine::Local<Joysticks>().list;
    // Entries whose joystick is gone are dropped here, so the list does not grow with each scene.
    std::erase_if(list, [](const Ref<Joystick>& joystick) { return !joystick; });
    list.emplace_back(this);
}

void Joystick::OnPointerDown(Vec2 position) {
    // A press during a hold must first send the base home, or its displaced position would be
    // remembered as the resting one.
    Release();
    _home = base->Self().LocalPosition();
    base->Self().SetLocalPosition(Vec3(GetRect().FromScreen(position), 0));
}

void Joystick::OnPointerHeld(Vec2 position) {
    if (!_home) return;
    const Vec2 pull = (GetRect().FromScreen(position) - Vec2(base->Self().LocalPosition())) / radius;
    // Rounding must not count as a touch of the stick.
    _axes = Length(pull) > 1 ? Normalized(pull) : Length(pull) > 0.01f ? pull : Vec2(0);
    knob->SetAnchoredPosition(_axes * radius);
}

void Joystick::Release() {
    if (!_home) return;
    _axes = Vec2(0);
    // Taking the value out leaves it empty, so a second release does nothing.
    base->Self().SetLocalPosition(*std::exchange(_home, std::nullopt));
    knob->SetAnchoredPosition(Vec2(0));
}

}  // namespace drav
