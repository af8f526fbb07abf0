#include "engine/ui/rect_transform.h"

#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"

namespace drav {

RectTransform& RectTransform::Of(Object& object) {
    RectTransform* rect = object.Get<RectTransform>();
    return rect ? *rect : object.Add<RectTransform>();
}

void RectTransform::OnAttach() {
    Refresh();
}

void RectTransform::OnParentChanged() {
    const Vec2 size = _size;
    Measure();
    if (size != _size) RefreshChildren();
}

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
    if (min == _anchorMin && max == _anchorMax) return;
    _anchorMin = min;
    _anchorMax = max;
    Refresh();
}

void RectTransform::SetPivot(Vec2 pivot) {
    if (pivot == _pivot) return;
    _pivot = pivot;
    Refresh();
    RefreshChildren();
}

void RectTransform::SetAnchoredPosition(Vec2 position) {
    Self().SetLocalPosition(Vec3(_anchorPoint + position, 0));
}

void RectTransform::SetSizeDelta(Vec2 delta) {
    if (delta == _sizeDelta) return;
    _sizeDelta = delta;
    Refresh();
}

void RectTransform::SetOffsets(Vec2 min, Vec2 max) {
    SetSizeDelta(max - min);
    SetAnchoredPosition(min + _sizeDelta * _pivot);
}

Rect RectTransform::ScreenBounds() const {
    const Pose& pose = Self().WorldPose();
    const Vec2 center = Canvas::ToScreen(pose.Point(Vec3(LocalRect().Center(), 0)));
    const Vec2 extent(std::abs(pose.x.x * _size.x) + std::abs(pose.y.x * _size.y),
                      std::abs(pose.x.y * _size.x) + std::abs(pose.y.y * _size.y));
    const Vec2 half = extent * (0.5f / Canvas::UNITS_PER_PIXEL);
    return {center - half, center + half};
}

Vec2 RectTransform::FromScreen(Vec2 point) const {
    return Vec2(Self().ToLocal(Canvas::ToWorld(point)));
}

void RectTransform::Measure() {
    const RectTransform* parent = Self().Parent() ? Self().Parent()->Get<RectTransform>() : nullptr;
    const Rect frame = parent ? parent->LocalRect() : Rect{};
    const Vec2 span = frame.Size() * (_anchorMax - _anchorMin);
    _anchorPoint = frame.min + frame.Size() * _anchorMin + span * _pivot;
    _size = span + _sizeDelta;
}

void RectTransform::Refresh() {
    const Vec2 position = AnchoredPosition(), size = _size;
    Measure();
    SetAnchoredPosition(position);
    if (size != _size) RefreshChildren();
}

void RectTransform::RefreshChildren() {
    for (const auto& child : Self().Children()) {
        if (auto* rect = child->Get<RectTransform>()) rect->Refresh();
    }
}

}  // namespace drav
