/*
 * Builds rotations from angles, axes and directions, and reads the angles back. Degrees become
 * radians only at the calls that need them.
 */
#include "engine/math/math.h"

#include <glm/gtc/quaternion.hpp>

namespace drav {

Quat AngleAxis(float degrees, Vec3 axis) {
    return glm::angleAxis(degrees * DEG_TO_RAD, Normalized(axis));
}

Quat Euler(Vec3 degrees) {
    // A product of quaternions applies its rightmost factor first, so the order here is Z, X, Y.
    return AngleAxis(degrees.y, UP) * AngleAxis(degrees.x, RIGHT) * AngleAxis(degrees.z, FORWARD);
}

Vec3 ToEuler(Quat rotation) {
    const Vec3 right = rotation * RIGHT;
    const Vec3 up = rotation * UP;
    const Vec3 forward = rotation * FORWARD;
    // Rounding can push the component slightly past 1, where asin would give NaN.
    const float pitch = std::asin(std::clamp(-forward.y, -1.0f, 1.0f));
    // Looking straight up or down, yaw and roll are the same turn; it is all given to yaw.
    if (std::abs(forward.y) > 0.99999f) return Vec3(pitch, std::atan2(-right.z, right.x), 0) * RAD_TO_DEG;
    return Vec3(pitch, std::atan2(forward.x, forward.z), std::atan2(right.y, up.y)) * RAD_TO_DEG;
}

Quat LookRotation(Vec3 direction, Vec3 up) {
    const Vec3 forward = Normalized(direction);
    if (forward == ZERO) return NO_ROTATION;
    Vec3 right = Normalized(glm::cross(up, forward));
    // `up` lies along the direction, so the cross product vanishes. The substitute is the axis
    // that cannot be parallel to it: FORWARD for a steep direction, UP otherwise.
    if (right == ZERO) right = Normalized(glm::cross(std::abs(forward.y) > 0.5f ? FORWARD : UP, forward));
    return glm::quat_cast(glm::mat3(right, glm::cross(forward, right), forward));
}

Quat Lerp(Quat a, Quat b, float t) {
    t = Clamp01(t);
    // `b` and `-b` are the same rotation; taking the one on the side of `a` gives the shorter way.
    return glm::normalize(a * (1 - t) + (glm::dot(a, b) < 0 ? -b : b) * t);
}

}  // namespace drav
