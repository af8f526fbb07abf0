#include "engine/ui/screen.h"

#include "engine/core/engine.h"
#include "engine/render/world/world_renderer.h"
#include "engine/ui/painter.h"

namespace drav::Screen {
namespace {

struct Slot {
    std::unique_ptr<Display> display;
};

}  // namespace

Display& Open(Display::Kind kind, const std::string& title) {
    std::unique_ptr<Display>& display = Engine::Local<Slot>().display;
    if (!display) {
        display = std::make_unique<Display>(kind, title);
        display->AddPass<WorldRenderer>();
        display->AddPass<Painter>();
    }
    return *display;
}

Display* Current() {
    return Engine::Local<Slot>().display.get();
}

}  // namespace drav::Screen
