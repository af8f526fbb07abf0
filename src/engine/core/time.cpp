/*
 * Reads the current engine's clock and options; the one value written here is the scale.
 */
#include "engine/core/time.h"

#include "engine/core/engine.h"

#include <algorithm>

namespace drav::Time {

float Delta() {
    return Engine::Current().clock.delta;
}

float RealDelta() {
    return Engine::Current().clock.realDelta;
}

float SmoothDelta() {
    return Engine::Current().clock.smoothDelta;
}

double Now() {
    return Engine::Current().clock.now;
}

double RealNow() {
    return Engine::Current().clock.realNow;
}

std::int64_t Frame() {
    return Engine::Current().clock.frame;
}

float Scale() {
    return Engine::Current().clock.scale;
}

void SetScale(float scale) {
    // Span turns negatives and NaN into 0 before the cap: -1 gives 0, 250 gives 100.
    Engine::Current().clock.scale = std::min(Span(scale), LARGEST_SCALE);
}

float PhysicsFraction() {
    // A debt of 0.005 s is 0.25 of a step; a debt longer than a step is held at 1.
    return std::min(static_cast<float>(Engine::Current().clock.physicsDebt) / PHYSICS_STEP, 1.0f);
}

std::chrono::system_clock::time_point UtcNow() {
    using namespace std::chrono;
    const auto& start = Engine::Current().Options().wallClockStart;
    // With a configured start, wall time follows the engine's real clock instead of the system's.
    return start ? *start + duration_cast<system_clock::duration>(duration<double>(RealNow())) : system_clock::now();
}

}  // namespace drav::Time
