/*
 * Gathers input as it is fed and releases it frame by frame, so that each question gets the same
 * answer throughout a frame unless a key is taken. Pointer reports wait in a queue, since a press
 * and its release may need separate frames; wheel, keys and text collect in `coming` and become
 * `now` as a whole when the engine's input phase begins.
 */
#include "engine/input/input.h"

#include "engine/core/engine.h"

#include <vector>

namespace drav::Input {
namespace {

/// What lasts for one frame only.
struct Momentary {
    float wheel = 0;
    std::string keys, text;
};

struct State {
    struct PointerReport {
        Vec2 position;
        std::optional<bool> held;
    };

    State() {
        Engine::Current().On(Phase::Input).Add(nullptr, [this] { BeginFrame(); });
    }

    // Applies reports up to and including the first that changes `held`, and leaves the rest
    // queued. Of a move, a press and a release fed together, this frame takes the move and the
    // press, and the next one the release.
    void BeginFrame() {
        now = std::exchange(coming, {});
        wasHeld = held;
        auto report = reports.begin();
        for (; report != reports.end() && held == wasHeld; ++report) {
            position = report->position;
            // A move carries no button state, so it keeps `held` and lets the loop go on.
            held = report->held.value_or(held);
        }
        reports.erase(reports.begin(), report);
    }

    std::vector<PointerReport> reports;
    Vec2 position{0};
    bool held = false, wasHeld = false;
    Momentary now, coming;
};

State& Current() {
    return Engine::Local<State>();
}

}  // namespace

Vec2 PointerPosition() {
    return Current().position;
}

bool IsPointerHeld() {
    return Current().held;
}

bool PointerWentDown() {
    return Current().held && !Current().wasHeld;
}

bool PointerWentUp() {
    return !Current().held && Current().wasHeld;
}

float WheelTurn() {
    return Current().now.wheel;
}

bool KeyWentDown(Key key) {
    return Current().now.keys.find(static_cast<char>(key)) != std::string::npos;
}

// Removes every press of the key in this frame, but leaves `TypedText` as it was.
bool TakeKey(Key key) {
    return std::erase(Current().now.keys, static_cast<char>(key)) > 0;
}

const std::string& TypedText() {
    return Current().now.text;
}

void MovePointer(Vec2 position) {
    Current().reports.push_back({position, std::nullopt});
}

void PressPointer(Vec2 position) {
    Current().reports.push_back({position, true});
}

void ReleasePointer(Vec2 position) {
    Current().reports.push_back({position, false});
}

void TurnWheel(float notches) {
    Current().coming.wheel += notches;
}

void PressKey(Key key) {
    Current().coming.keys += static_cast<char>(key);
    // These two also go into the text, where their order among the typed characters is kept.
    if (key == Key::Backspace || key == Key::Return) Current().coming.text += static_cast<char>(key);
}

void TypeText(std::string_view text) {
    Current().coming.text += text;
}

}  // namespace drav::Input
