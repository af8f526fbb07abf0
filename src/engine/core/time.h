#pragma once

#include <chrono>
#include <cstdint>

/// The engine's clocks, in seconds. "Real" ones ignore the time scale.
namespace drav::Time {

inline constexpr float PHYSICS_STEP = 0.02f;

/// The scaled length of this frame; `PHYSICS_STEP` inside a physics step.
float Delta();
float RealDelta();
/// `RealDelta` averaged over the last few frames.
float SmoothDelta();

/// Time since the engine started, as of the beginning of this frame.
double Now();
double RealNow();
std::int64_t Frame();

/// A new scale applies from the next frame. It lies between 0 and `LARGEST_SCALE`; one that is not a number is 0.
inline constexpr float LARGEST_SCALE = 100;
float Scale();
void SetScale(float scale);

/// A length of time as something that can be waited: one below 0 or not a number is none.
inline float Span(float seconds) {
    return seconds > 0 ? seconds : 0;
}

/// How far this frame lies between the last physics step and the next, 0..1.
float PhysicsFraction();

std::chrono::system_clock::time_point UtcNow();

}  // namespace drav::Time
