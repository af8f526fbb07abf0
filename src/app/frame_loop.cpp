#include "app/frame_loop.h"

#include "engine/audio/mixer.h"
#include "engine/core/engine.h"
#include "engine/input/window_events.h"
#include "engine/render/display.h"

#include <thread>

namespace drav {

void RunFrames(Engine& engine, Display& display) {
    using Clock = std::chrono::steady_clock;
    using namespace std::chrono_literals;
    // A little under 1/60 s, so that a screen that paces the frames itself is never kept waiting.
    constexpr auto SHORTEST_FRAME = 16'400us;

    struct Drawing : Tracked {
        bool visible = true;
    } drawing;
    engine.PauseChanged.Add(&drawing, [&](bool paused) { drawing.visible = !paused; });
    engine.On(Phase::Drawing).Add(&drawing, [&] {
        if (!drawing.visible) return;
        display.Draw();
        display.Present();
    });

    // The device opens in the background, since a sound server may keep it waiting for many seconds.
    Mixer::Instance().Open();

    Clock::time_point previous = Clock::now() - SHORTEST_FRAME;
    while (!engine.IsQuitting()) {
        std::this_thread::sleep_until(previous + SHORTEST_FRAME);
        const Clock::time_point now = Clock::now();
        PumpWindowEvents(display);
        engine.Step(std::chrono::duration<float>(now - std::exchange(previous, now)).count());
    }
}

}  // namespace drav
