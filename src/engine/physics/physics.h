#pragma once

#include "engine/physics/collider.h"
#include "engine/physics/footprint.h"
#include "engine/physics/rigidbody.h"

#include <optional>

namespace drav {

struct RaycastHit {
    Collider* collider;
    /// On the surface that was hit.
    Vec3 point;
    Vec3 normal;
    /// How far the ray, or the sphere's centre, travelled.
    float distance;
};

/// Casts meet solids only, where the last physics step left them. A zero direction hits nothing.
namespace Physics {

/// Longer than any line of sight in a scene; a greater distance is cut to it.
inline constexpr float UNLIMITED = 250;

/// A solid in which the ray starts is not hit.
std::optional<RaycastHit> Raycast(Vec3 origin, Vec3 direction, float distance, LayerMask mask);
/// A solid that the sphere overlaps at the start is hit, at distance 0, only when the sphere moves further into it.
std::optional<RaycastHit> SphereCast(Vec3 origin, float radius, Vec3 direction, float distance, LayerMask mask);

/// All layers meet until told otherwise. Call it before the colliders are switched on.
void SetLayersMeet(int layer, LayerMask others, bool meet);

/// The footprints of the scenery on those layers that blocks paths.
std::vector<Footprint> PathBlockers(LayerMask mask);

/// Raised with the layer and footprint of scenery that comes or goes; for a move, with the old and then the new.
Event<int, const Footprint&>& SceneryChanged();

}  // namespace Physics
}  // namespace drav
