#pragma once

#include "engine/math/math.h"

#include <cstddef>

/// The engine's one generator, seeded from its options.
namespace drav::Random {

/// Both ends are included.
float Range(float min, float max);

/// `max` is excluded; an empty range gives `min`.
int Range(int min, int max);

/// A position in a list of that size, which must not be empty.
inline std::size_t Index(std::size_t size) {
    return static_cast<std::size_t>(Range(0, static_cast<int>(size)));
}

/// The roll that chances in percent are compared with: 0 to 100, both included.
inline float Percent() {
    return Range(0.0f, 100.0f);
}

Vec2 InsideUnitCircle();
Vec3 InsideUnitSphere();

/// A unit vector on the ground.
inline Vec3 GroundDirection() {
    return Normalized(OnGround(InsideUnitCircle()));
}

}  // namespace drav::Random
