#include "support/finger.h"

#include "engine/core/engine.h"
#include "engine/ui/canvas.h"
#include "engine/ui/pointer.h"
#include "engine/ui/screen.h"
#include "engine/ui/text.h"

#include <cstdlib>
#include <ranges>

namespace drav::Finger {
namespace {

Object* FindBelow(Object& object, std::string_view path) {
    if (!object.IsActive()) return nullptr;
    const std::size_t slash = path.find('/');
    if (object.Name() == path.substr(0, slash)) {
        if (slash == path.npos) return &object;
        path.remove_prefix(slash + 1);
    }
    for (const auto& child : std::views::reverse(object.Children())) {
        if (Object* found = FindBelow(*child, path)) return found;
    }
    return nullptr;
}

void Step() {
    Engine::Current().Step();
}

}  // namespace

Object* FindShown(std::string_view path) {
    for (const Canvas* canvas : std::views::reverse(Canvas::All())) {
        if (Object* found = FindBelow(canvas->Self(), path)) return found;
    }
    return nullptr;
}

Object& Shown(std::string_view path) {
    if (Object* found = FindShown(path)) return *found;
    throw std::runtime_error(fmt::format("\"{}\" is not shown", path));
}

std::string TextOf(std::string_view path) {
    return Ref<Text>(Shown(path).GetInChildren<Text>())->GetText();
}

Vec2 CenterOf(const Object& object) {
    return Ref<RectTransform>(object.Get<RectTransform>())->ScreenBounds().Center();
}

bool CanReach(const Object& object) {
    const Object* hit = PointerRouter::ObjectAt(CenterOf(object));
    while (hit && hit != &object) hit = hit->Parent();
    return hit != nullptr;
}

void TapAt(Vec2 point) {
    Input::PressPointer(point);
    Step();
    Input::ReleasePointer(point);
    Step();
}

void Tap(const Object& object) {
    if (!CanReach(object)) {
        const Object* hit = PointerRouter::ObjectAt(CenterOf(object));
        throw std::runtime_error(
            fmt::format("A tap on \"{}\" would land on {}", object.Name(), hit ? hit->Name() : "nothing"));
    }
    TapAt(CenterOf(object));
}

void Tap(std::string_view path) {
    Tap(Shown(path));
}

void Drag(Vec2 from, Vec2 to, int frames) {
    Input::PressPointer(from);
    Step();
    for (int i = 1; i <= frames; ++i) {
        Input::MovePointer(Lerp(from, to, static_cast<float>(i) / frames));
        Step();
    }
    Input::ReleasePointer(to);
    Step();
}

void Press(Key key) {
    Input::PressKey(key);
    Step();
}

Bitmap Capture(std::string_view name) {
    Bitmap picture = Screen::Open(Display::Kind::Offscreen).Capture();
    if (const char* folder = std::getenv("DRAV_CAPTURES"); folder && !name.empty()) {
        picture.SavePng(fmt::format("{}/{}.png", folder, name));
    }
    return picture;
}

}  // namespace drav::Finger
