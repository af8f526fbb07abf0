/*
 * Measures on the ground how far a point lies from a footprint and how large a box the footprint
 * needs.
 */
#include "engine/physics/footprint.h"

namespace drav {

Footprint::Gap Footprint::GapTo(Vec3 point) const {
    const Vec3 forward{-right.z, 0, right.x};
    const Vec2 local{Dot(point - centre, right), Dot(point - centre, forward)};
    const Vec3 outX = right * std::copysign(1.0f, local.x), outZ = forward * std::copysign(1.0f, local.y);
    const float beyondX = std::abs(local.x) - halfSize.x, beyondZ = std::abs(local.y) - halfSize.y;

    const Vec3 fromCorner = outX * beyondX + outZ * beyondZ;
    // With half size {2, 1} and no radius, a point at {5, 5} is 3 and 4 beyond, so 5 from the
    // corner. Elsewhere the side with the larger value is the nearest way out.
    if (beyondX > 0 && beyondZ > 0) return {Length(fromCorner) - radius, Normalized(fromCorner)};
    return beyondX > beyondZ ? Gap{beyondX - radius, outX} : Gap{beyondZ - radius, outZ};
}

Vec3 Footprint::Extent() const {
    const float along = std::abs(right.x), across = std::abs(right.z);
    return {along * halfSize.x + across * halfSize.y + radius, 0, across * halfSize.x + along * halfSize.y + radius};
}

}  // namespace drav
