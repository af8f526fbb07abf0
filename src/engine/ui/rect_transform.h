#pragma once

#include "engine/core/component.h"
#include "engine/math/color.h"
#include "engine/math/rect.h"

namespace drav {

class Graphic;

/// Gives an interface object a rectangle, in canvas pixels with Y up, tied to its parent's by two anchors.
///
/// Anchors and pivot are fractions of a rectangle, (0, 0) being its bottom-left corner; all start at the centre.
/// The object's local position is where the pivot stands, so moving, turning and scaling the object all work.
///
/// An object whose rectangle is far out of sight is skipped with all below it. One that only groups others should
/// cover them, or have no size.
class RectTransform : public Component {
public:
    /// The object's rectangle, added when it has none.
    static RectTransform& Of(Object& object);

    /// Nothing below it shows, or can be pressed, outside the rectangle.
    bool clipsChildren = false;
    /// Presses stop here and do not reach what lies behind. Buttons and the like set it themselves.
    bool catchesPointer = false;
    /// Multiplies the colours of this object and of all below it.
    Color tint = WHITE;

    /// These three keep the anchored position and the size delta.
    void SetAnchors(Vec2 min, Vec2 max);
    void SetAnchors(Vec2 both) { SetAnchors(both, both); }
    void SetPivot(Vec2 pivot);

    /// Where the pivot stands, measured from the anchors.
    Vec2 AnchoredPosition() const { return Vec2(Self().LocalPosition()) - _anchorPoint; }
    void SetAnchoredPosition(Vec2 position);
    void SetAnchoredX(float x) { SetAnchoredPosition({x, AnchoredPosition().y}); }

    Vec2 Size() const { return _size; }
    void SetSize(Vec2 size) { SetSizeDelta(_sizeDelta + size - _size); }
    /// How much larger it is than the span between its anchors.
    void SetSizeDelta(Vec2 delta);

    /// From the lower anchor to the bottom-left corner, and from the upper anchor to the top-right corner.
    Vec2 OffsetMin() const { return AnchoredPosition() - _sizeDelta * _pivot; }
    Vec2 OffsetMax() const { return OffsetMin() + _sizeDelta; }
    void SetOffsets(Vec2 min, Vec2 max);

    /// In the object's own space.
    Rect LocalRect() const { return {-_size * _pivot, _size * (Vec2(1) - _pivot)}; }
    /// The upright box round it, in screen points.
    Rect ScreenBounds() const;
    /// A screen point in the object's own space.
    Vec2 FromScreen(Vec2 point) const;

    /// What it shows; null for nothing.
    Graphic* GetGraphic() const { return _graphic; }

protected:
    void OnAttach() override;
    void OnParentChanged() override;

private:
    friend class Graphic;

    /// Works out the anchor point and the size, leaving the object where it is.
    void Measure();
    /// Follows a change of its own settings or of the parent's rectangle.
    void Refresh();
    void RefreshChildren();

    Vec2 _anchorMin{0.5f}, _anchorMax{0.5f}, _pivot{0.5f}, _sizeDelta{0};
    Vec2 _anchorPoint{0}, _size{0};
    Ref<Graphic> _graphic;
};

/// Base of the components that need a rectangle; adding one adds the rectangle too.
class Widget : public Component {
public:
    RectTransform& GetRect() const { return *_rect; }

protected:
    void OnAttach() override { _rect = &RectTransform::Of(Self()); }

private:
    Ref<RectTransform> _rect;
};

}  // namespace drav
