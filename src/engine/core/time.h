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

/// A new scale applies from the next frame.
float Scale();
void SetScale(float scale);

/// How far this frame lies between the last physics step and the next, 0..1.
float PhysicsFraction();

std::chrono::system_clock::time_point UtcNow();

}  // namespace drav::Time
