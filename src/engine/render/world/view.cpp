/*
 * Derives culling, screen positions and the projection matrix from the eye's axes and spread, so
 * that they agree on what the picture shows.
 */
#include "engine/render/world/view.h"

namespace drav {
namespace {

constexpr float NEAREST = 2;
constexpr float FARTHEST = 160;

}  // namespace

View::View(Vec3 position, Quat rotation, float fieldOfView, float aspect)
    : position(position),
      right(rotation * RIGHT),
      up(rotation * UP),
      forward(rotation * FORWARD),
      spread(Vec2(aspect, 1) * std::tan(fieldOfView * DEG_TO_RAD / 2)) {}

bool View::Sees(Vec3 centre, float radius) const {
    // The ball is tested as the box around it, with sides along the view's axes.
    return Sees({right * radius, up * radius, forward * radius, centre});
}

bool View::Sees(const Pose& box) const {
    const auto outside = [&](Vec3 outward) {
        const float reach =
            std::abs(Dot(box.x, outward)) + std::abs(Dot(box.y, outward)) + std::abs(Dot(box.z, outward));
        return Dot(box.origin - position, outward) > reach;
    };
    // The normals are not of length 1, but both sides of the comparison scale alike. A box passes
    // unless it lies wholly beyond one of the four planes, so some just past a corner pass too.
    return !outside(up - forward * spread.y) && !outside(-up - forward * spread.y) &&
           !outside(right - forward * spread.x) && !outside(-right - forward * spread.x);
}

Vec3 View::ToViewport(Vec3 world) const {
    const Vec3 offset = world - position;
    const float depth = Dot(offset, forward);
    // The lower bound keeps the divisor positive, so a point behind the eye is not mirrored.
    const Vec2 across = Vec2(Dot(offset, right), Dot(offset, up)) / (spread * std::max(depth, NEAREST));
    return {across * 0.5f + 0.5f, depth};
}

float View::ShareOfHeight(Vec3 at) const {
    // With spread.y 0.5 and a depth of 10 the picture is 10 units high, so one unit covers 0.1.
    return 0.5f / (spread.y * std::max(Dot(at - position, forward), NEAREST));
}

glm::mat4 View::ToClip() const {
    const auto along = [&](Vec3 axis) { return glm::vec4(axis, -Dot(axis, position)); };
    constexpr float DEPTH = FARTHEST - NEAREST;
    const glm::vec4 rows[] = {
        along(right) / spread.x,
        along(up) / spread.y,
        along(forward) * ((FARTHEST + NEAREST) / DEPTH) - glm::vec4(0, 0, 0, 2 * FARTHEST * NEAREST / DEPTH),
        along(forward),
    };
    glm::mat4 matrix(1);
    for (int row = 0; row < 4; ++row) {
        // glm stores columns first, hence the swapped indices.
        for (int column = 0; column < 4; ++column) matrix[column][row] = rows[row][column];
    }
    return matrix;
}

}  // namespace drav
