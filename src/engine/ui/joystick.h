#pragma once

#include "engine/ui/pointer.h"
#include "engine/ui/rect_transform.h"

#include <optional>

namespace drav {

/// An on-screen stick. Its own rectangle is the area that takes presses: the child `base` jumps under the finger,
/// the base's child `knob` follows the drag, and both go home on release.
class Joystick : public Widget, public PointerListener {
public:
    explicit Joystick(std::string name) : _name(std::move(name)) {}

    /// The joystick of that name, shown or not; null when the scene has none.
    static Joystick* Find(std::string_view name);

    Ref<RectTransform> base;
    Ref<RectTransform> knob;
    /// How far the knob travels, in canvas pixels.
    float radius = 70;

    /// Right and up, with a length of at most 1.
    Vec2 Axes() const { return _axes; }
    float DistanceFromCenter() const { return Length(_axes); }

    /// Lets go, as if the finger had been lifted.
    void Release();

    void OnPointerDown(Vec2 position) override;
    void OnPointerHeld(Vec2 position) override;
    void OnPointerUp() override { Release(); }

protected:
    void OnAttach() override;
    void OnDisable() override { Release(); }

private:
    std::string _name;
    Vec2 _axes{0};
    /// Where the base rests; known only while the stick is held.
    std::optional<Vec3> _home;
};

}  // namespace drav
