/*
 * Shortens a planned move using a level ray at height 0.3, and gives the result the target's own
 * height.
 */
#include "combat/scenery.h"

#include "engine/physics/physics.h"

namespace drav {

Vec3 StopShortOfWalls(Vec3 from, Vec3 to, float margin) {
    constexpr float RAY_HEIGHT = 0.3f;
    const Vec3 direction = Normalized(WithY(to - from, 0));
    const auto hit = Physics::Raycast(WithY(from, RAY_HEIGHT), direction, Distance(from, to), Layer::ALL_WALLS);
    return hit ? WithY(hit->point - direction * margin, to.y) : to;
}

}  // namespace drav
