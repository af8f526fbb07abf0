#pragma once

#include <glm/ext/quaternion_float.hpp>
#include <glm/ext/vector_float2.hpp>
#include <glm/ext/vector_float3.hpp>

#include <algorithm>
#include <cmath>
#include <numbers>

// Y is up, Z forward and X right. A positive turn about Y takes Z towards X. Angles are in degrees.

namespace drav {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Quat = glm::quat;

inline constexpr Vec3 ZERO{0, 0, 0};
inline constexpr Vec3 ONE{1, 1, 1};
inline constexpr Vec3 RIGHT{1, 0, 0};
inline constexpr Vec3 UP{0, 1, 0};
inline constexpr Vec3 FORWARD{0, 0, 1};
inline constexpr Quat NO_ROTATION{1, 0, 0, 0};

inline constexpr float PI = std::numbers::pi_v<float>;
inline constexpr float DEG_TO_RAD = PI / 180;
inline constexpr float RAD_TO_DEG = 180 / PI;

inline float Clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

/// Blends from `a` to `b`; `t` is clamped to 0..1, and 1 gives exactly `b`.
template <class T>
T Lerp(const T& a, const T& b, float t) {
    return t >= 1 ? b : a + (b - a) * Clamp01(t);
}

/// Halves go to the even neighbour.
inline int RoundToInt(float value) {
    return static_cast<int>(std::lrint(value));
}

inline int FloorToInt(float value) {
    return static_cast<int>(std::floor(value));
}

inline float Dot(Vec3 a, Vec3 b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

inline float Length(Vec2 v) {
    return std::sqrt(v.x * v.x + v.y * v.y);
}

inline float Length(Vec3 v) {
    return std::sqrt(Dot(v, v));
}

inline float Distance(Vec3 a, Vec3 b) {
    return Length(a - b);
}

/// The unit vector along `v`; zero for a vector too short to have a direction.
template <class Vec>
Vec Normalized(Vec v) {
    const float length = Length(v);
    return length > 1e-5f ? v / length : Vec(0);
}

/// `v` at another height; `WithY(v, 0)` lays it on the ground.
inline Vec3 WithY(Vec3 v, float y) {
    return {v.x, y, v.z};
}

/// Lays a point of a plane on the ground: its y becomes z.
inline Vec3 OnGround(Vec2 v) {
    return {v.x, 0, v.y};
}

inline Vec3 Reflect(Vec3 direction, Vec3 normal) {
    return direction - 2 * Dot(direction, normal) * normal;
}

Quat AngleAxis(float degrees, Vec3 axis);

/// Turns about Z, then X, then Y.
Quat Euler(Vec3 degrees);

/// The inverse of `Euler`, each angle within -180..180.
Vec3 ToEuler(Quat rotation);

/// The rotation that takes `FORWARD` to `direction`; none for a zero direction.
Quat LookRotation(Vec3 direction, Vec3 up = UP);

/// Blends the short way round; `t` is clamped to 0..1.
Quat Lerp(Quat a, Quat b, float t);

/// The rotation that undoes a unit rotation.
inline Quat Inverse(Quat rotation) {
    return {rotation.w, -rotation.x, -rotation.y, -rotation.z};
}

}  // namespace drav
