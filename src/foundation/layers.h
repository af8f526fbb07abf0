#pragma once

#include "engine/physics/layer_mask.h"

/// The physics layers of a run.
namespace drav::Layer {

inline constexpr int OBSTACLE = 8;
inline constexpr int MONSTER = 9;
inline constexpr int HERO = 10;
inline constexpr int SHOT = 11;
inline constexpr int FLOOR = 12;
inline constexpr int WALL = 13;
/// Stops monsters only.
inline constexpr int MONSTER_LIMIT = 14;

/// What ends a knock-back, a wander or the jump of a drop.
inline constexpr LayerMask ALL_WALLS = MaskOf(OBSTACLE, WALL, MONSTER_LIMIT);
/// What neither the hero nor a shot can pass.
inline constexpr LayerMask HARD_WALLS = MaskOf(OBSTACLE, WALL);

}  // namespace drav::Layer
