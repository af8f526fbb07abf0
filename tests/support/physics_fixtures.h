#pragma once

#include "engine/physics/physics.h"

namespace drav {

inline constexpr int TEST_WALL_LAYER = 13;

inline Collider& AddWall(Vec3 position, Vec2 size, float yaw = 0) {
    Object& wall = Object::Create("wall");
    wall.SetLayer(TEST_WALL_LAYER);
    wall.SetPosition(position);
    wall.SetRotation(AngleAxis(yaw, UP));
    return wall.Add<Collider>(Shape::Box({size.x, 2, size.y}, UP));
}

inline Rigidbody& AddWalker(Vec3 position, float radius = 0.5f) {
    Object& walker = Object::Create("walker");
    walker.SetPosition(position);
    walker.Add<Collider>(Shape::Pillar(radius, 2));
    return walker.Add<Rigidbody>();
}

}  // namespace drav
