/*
 * Enabled canvases stand in one shared list, kept sorted by order at insertion, which the painter
 * walks from back to front.
 */
#include "engine/ui/canvas.h"

#include "engine/core/engine.h"
#include "engine/ui/pointer.h"

namespace drav {
namespace {

struct LiveCanvases {
    std::vector<Canvas*> list;
};

}  // namespace

const std::vector<Canvas*>& Canvas::All() {
    return Engine::Local<LiveCanvases>().list;
}

void Canvas::OnAttach() {
    Widget::OnAttach();
    GetRect().SetSize(CANVAS_SIZE);
    Self().SetLocalScale(UNITS_PER_PIXEL);
    PointerRouter::Instance();
}

void Canvas::OnEnable() {
    auto& list = Engine::Local<LiveCanvases>().list;
    // Among equal orders the canvas enabled last goes behind the others in the list, and so is
    // drawn over them.
    list.insert(std::ranges::upper_bound(list, _order, {}, &Canvas::_order), this);
}

void Canvas::OnDisable() {
    std::erase(Engine::Local<LiveCanvases>().list, this);
}

}  // namespace drav
