#pragma once

#include "engine/math/math.h"
#include "foundation/layers.h"

namespace drav {

/// The object tags of a run.
namespace Tag {
inline constexpr char PLAYER[] = "Player";
inline constexpr char WALL[] = "Wall";
inline constexpr char OBSTACLE[] = "Obstacle";
inline constexpr char ENEMY_LIMIT[] = "EnemyLimit";
inline constexpr char FLOOR[] = "Floor";
}  // namespace Tag

/// `to`, unless a wall or prop stands on the way there: then the point `margin` short of it.
Vec3 StopShortOfWalls(Vec3 from, Vec3 to, float margin);

}  // namespace drav
