#pragma once

#include "engine/core/component.h"

namespace drav {

/// For components that react to presses. A press goes to the nearest object with a live listener, at or above the
/// frontmost rectangle that catches it. Positions are screen points.
class PointerListener {
public:
    virtual void OnPointerDown(Vec2 /*position*/) {}
    /// Every later frame of the press.
    virtual void OnPointerHeld(Vec2 /*position*/) {}
    /// The press has ended, or has become a drag of something else.
    virtual void OnPointerUp() {}
    /// After `OnPointerUp`, when the press ended on the object where it began.
    virtual void OnPointerClick() {}

protected:
    ~PointerListener() = default;
};

/// For components that take over a press once it has moved some way. The nearest that accepts the direction gets it.
class DragListener {
public:
    virtual bool AcceptsDrag(Vec2 direction) const = 0;
    virtual void OnBeginDrag(Vec2 position) = 0;
    virtual void OnDrag(Vec2 position) = 0;
    virtual void OnEndDrag() = 0;
    /// Offered to the listener under the pointer that accepts vertical drags.
    virtual void OnWheel(float notches) = 0;

protected:
    ~DragListener() = default;
};

/// Turns the pointer's input into the notifications above.
class PointerRouter {
public:
    PointerRouter();
    static PointerRouter& Instance();

    /// The frontmost object that catches a press at that screen point; null for none.
    static Object* ObjectAt(Vec2 position);

    /// The object whose listeners had the latest press; null before the first, or once it is destroyed.
    Object* LastPressed() const { return _lastPressed; }

private:
    void Route();
    void Press(Vec2 position);
    void Hold(Vec2 position);
    void Release(Vec2 position);

    Ref<Object> _touched, _pressed, _dragged, _lastPressed;
    Vec2 _pressPosition{0};
};

}  // namespace drav
