#include "engine/ui/scroll_view.h"

namespace drav {
namespace {

// Rates are per second, lengths in canvas pixels.
constexpr float FRICTION_RATE = 3;
constexpr float SPRING_RATE = 14;
constexpr float VELOCITY_TRACKING_RATE = 20;
constexpr float RESTING_SPEED = 12;
constexpr float WHEEL_STEP = 90;
/// The share of a drag that moves a list which is already at its end.
constexpr float OVERPULL = 0.35f;

}  // namespace

void ScrollView::OnAttach() {
    Widget::OnAttach();
    GetRect().catchesPointer = GetRect().clipsChildren = true;
}

void ScrollView::OnDisable() {
    _velocity = 0;
    if (_dragging) OnEndDrag();
}

void ScrollView::SetOffset(float offset) {
    Vec2 position = content->AnchoredPosition();
    position[_axis] = offset;
    content->SetAnchoredPosition(position);
}

void ScrollView::SetVerticalPosition(float position) {
    _velocity = 0;
    SetOffset(position < 1 ? Travel() * Clamp01(1 - position) : 0);
}

bool ScrollView::AcceptsDrag(Vec2 direction) const {
    return std::abs(direction[_axis]) >= std::abs(direction[1 - _axis]);
}

void ScrollView::OnBeginDrag(Vec2 position) {
    _dragging = true;
    _velocity = 0;
    _grip = Offset() - GetRect().FromScreen(position)[_axis];
    onBeginDrag();
}

void ScrollView::OnDrag(Vec2 position) {
    if (!_dragging) return;
    float offset = _grip + GetRect().FromScreen(position)[_axis];
    if (IsList()) offset = Lerp(std::clamp(offset, 0.0f, Travel()), offset, OVERPULL);
    if (const float seconds = Time::RealDelta(); seconds > 0) {
        _velocity = Lerp(_velocity, (offset - Offset()) / seconds, seconds * VELOCITY_TRACKING_RATE);
    }
    SetOffset(offset);
}

void ScrollView::OnEndDrag() {
    if (std::exchange(_dragging, false)) onEndDrag();
}

void ScrollView::OnWheel(float notches) {
    _velocity = 0;
    SetOffset(std::clamp(Offset() - notches * WHEEL_STEP, 0.0f, Travel()));
}

void ScrollView::OnLateUpdate() {
    if (_dragging || !IsList()) return;
    const float seconds = Time::RealDelta();
    const float offset = Offset() + _velocity * seconds;
    const float inside = std::clamp(offset, 0.0f, Travel());

    _velocity *= std::exp(-seconds * (offset == inside ? FRICTION_RATE : 2 * SPRING_RATE));
    if (std::abs(_velocity) < RESTING_SPEED) _velocity = 0;
    const float beyond = (offset - inside) * std::exp(-seconds * SPRING_RATE);
    SetOffset(std::abs(beyond) < 0.1f ? inside : inside + beyond);
}

}  // namespace drav
