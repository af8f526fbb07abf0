#include "engine/ui/pointer.h"

#include "engine/core/engine.h"
#include "engine/input/input.h"
#include "engine/ui/canvas.h"

#include <ranges>

namespace drav {
namespace {

/// In canvas pixels.
constexpr float DRAG_THRESHOLD = 14;

Object* Catcher(Object& object, Vec2 position) {
    if (!object.IsActive()) return nullptr;
    const auto* rect = object.Get<RectTransform>();
    const bool matters = rect && (rect->catchesPointer || rect->clipsChildren);
    const bool inside = matters && rect->ScreenBounds().Contains(position);
    if (matters && rect->clipsChildren && !inside) return nullptr;

    for (const auto& child : std::views::reverse(object.Children())) {
        if (Object* found = Catcher(*child, position)) return found;
    }
    return inside && rect->catchesPointer ? &object : nullptr;
}

/// Calls `tell` with each live component of the object, if there is one, that is a `Listener`.
template <class Listener, class Tell>
void TellListeners(Object* object, Tell tell) {
    if (!object) return;
    object->ForEach<Listener>([&](Listener& listener) {
        if (dynamic_cast<Component&>(listener).IsLive()) Guarded([&] { tell(listener); });
    });
}

template <class Listener, class Test>
Object* Nearest(Object* object, Test accepts) {
    for (; object; object = object->Parent()) {
        bool found = false;
        TellListeners<Listener>(object, [&](Listener& listener) { found = found || accepts(listener); });
        if (found) break;
    }
    return object;
}

Object* NearestPressable(Object* object) {
    return Nearest<PointerListener>(object, [](PointerListener&) { return true; });
}

Object* NearestDraggable(Object* object, Vec2 direction) {
    return Nearest<DragListener>(object, [&](DragListener& listener) { return listener.AcceptsDrag(direction); });
}

}  // namespace

PointerRouter::PointerRouter() {
    Engine::Current().On(Phase::Pointer).Add(nullptr, [this] { Route(); });
}

PointerRouter& PointerRouter::Instance() {
    return Engine::Local<PointerRouter>();
}

Object* PointerRouter::ObjectAt(Vec2 position) {
    if (!Rect{Vec2(0), CANVAS_SIZE}.Contains(position)) return nullptr;
    for (const Canvas* canvas : std::views::reverse(Canvas::All())) {
        if (Object* found = Catcher(canvas->Self(), position)) return found;
    }
    return nullptr;
}

void PointerRouter::Route() {
    const Vec2 position = Input::PointerPosition();
    if (Input::PointerWentDown()) {
        Press(position);
    } else if (Input::IsPointerHeld()) {
        Hold(position);
    } else if (Input::PointerWentUp()) {
        // A flick can be over within one frame.
        Hold(position);
        Release(position);
    } else if (const float notches = Input::WheelTurn(); notches != 0) {
        TellListeners<DragListener>(NearestDraggable(ObjectAt(position), {0, 1}),
                                    [&](DragListener& listener) { listener.OnWheel(notches); });
    }
}

void PointerRouter::Press(Vec2 position) {
    _pressPosition = position;
    _touched = ObjectAt(position);
    _pressed = NearestPressable(_touched);
    if (_pressed) _lastPressed = _pressed;
    TellListeners<PointerListener>(_pressed, [&](PointerListener& listener) { listener.OnPointerDown(position); });
}

void PointerRouter::Hold(Vec2 position) {
    if (_touched && Length(position - _pressPosition) > DRAG_THRESHOLD) {
        _dragged = NearestDraggable(std::exchange(_touched, nullptr), position - _pressPosition);
        if (_dragged)
            TellListeners<PointerListener>(std::exchange(_pressed, nullptr),
                                           std::mem_fn(&PointerListener::OnPointerUp));
        TellListeners<DragListener>(_dragged, [&](DragListener& listener) { listener.OnBeginDrag(_pressPosition); });
    }
    TellListeners<DragListener>(_dragged, [&](DragListener& listener) { listener.OnDrag(position); });
    TellListeners<PointerListener>(_pressed, [&](PointerListener& listener) { listener.OnPointerHeld(position); });
}

void PointerRouter::Release(Vec2 position) {
    const Ref<Object> pressed = std::exchange(_pressed, nullptr);
    const bool clicked = pressed && NearestPressable(ObjectAt(position)) == pressed;
    _touched = nullptr;
    TellListeners<PointerListener>(pressed, std::mem_fn(&PointerListener::OnPointerUp));
    if (clicked) TellListeners<PointerListener>(pressed, std::mem_fn(&PointerListener::OnPointerClick));
    TellListeners<DragListener>(std::exchange(_dragged, nullptr), std::mem_fn(&DragListener::OnEndDrag));
}

}  // namespace drav
