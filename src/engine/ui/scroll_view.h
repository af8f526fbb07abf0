#pragma once

#include "engine/ui/pointer.h"
#include "engine/ui/rect_transform.h"

namespace drav {

/// Shows the part of its child `content` that lies within its own rectangle, and lets the player drag it along one
/// axis. A drag across that axis is left to a scroll view further up.
class ScrollView : public Widget, public DragListener {
public:
    enum class Kind {
        /// Glides on after a drag and springs back at its ends. Anchor and pivot of the content are at the top.
        VerticalList,
        /// Only follows the drag; where the content comes to rest is its owner's affair.
        HorizontalStrip,
    };

    explicit ScrollView(Kind kind = Kind::VerticalList) : _axis(kind == Kind::VerticalList ? 1 : 0) {}

    Ref<RectTransform> content;
    Event<> onBeginDrag;
    Event<> onEndDrag;

    /// Of a list: 1 shows its top and 0 its bottom. Values beyond are clamped.
    void SetVerticalPosition(float position);

    bool AcceptsDrag(Vec2 direction) const override;
    void OnBeginDrag(Vec2 position) override;
    void OnDrag(Vec2 position) override;
    void OnEndDrag() override;
    void OnWheel(float notches) override;

protected:
    void OnAttach() override;
    void OnDisable() override;
    void OnLateUpdate() override;

private:
    bool IsList() const { return _axis == 1; }
    float Offset() const { return content->AnchoredPosition()[_axis]; }
    void SetOffset(float offset);
    /// How far a list can be scrolled.
    float Travel() const { return std::max(content->Size().y - GetRect().Size().y, 0.0f); }

    int _axis;
    bool _dragging = false;
    /// The content's offset less the pointer's position, as the drag began.
    float _grip = 0;
    float _velocity = 0;
};

}  // namespace drav
