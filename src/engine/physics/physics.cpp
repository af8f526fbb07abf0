/*
 * Answers ray and sphere casts against the solids, and passes layer rules and scenery on between
 * the physics world and its users. Both casts clamp the travel, run one search through each Bullet
 * world in `Solids()` and turn the nearest hit into a `RaycastHit`.
 */
#include "engine/physics/physics.h"

#include "engine/physics/physics_world.h"

namespace drav::Physics {
namespace {

/// Bullet's search for the nearest hit, narrowed to some layers.
template <class Search>
struct OnLayers : Search {
    OnLayers(const btVector3& from, const btVector3& to, LayerMask mask) : Search(from, to), mask(mask) {}

    bool needsCollision(btBroadphaseProxy* candidate) const override {
        // Takes the place of Bullet's own group and mask test, so the layer alone decides.
        return HasLayer(mask, ColliderProxy::Of(*candidate).layer);
    }

    std::optional<RaycastHit> Result(const btCollisionObject* object, float length) const {
        if (!this->hasHit()) return std::nullopt;
        // The hit fraction is a share of the travel: 0.25 of a cast 8 long gives 2. For a sphere
        // this is how far its centre moved, not the distance to the point of contact.
        return RaycastHit{&ColliderProxy::Of(*object).collider, FromBullet(this->m_hitPointWorld),
                          Normalized(FromBullet(this->m_hitNormalWorld)), this->m_closestHitFraction * length};
    }

    LayerMask mask;
};

Vec3 Travel(Vec3 direction, float distance) {
    // A negative distance becomes 0, and the upper limit keeps the end point finite even for an
    // infinite distance.
    return Normalized(direction) * std::clamp(distance, 0.0f, UNLIMITED);
}

}  // namespace

std::optional<RaycastHit> Raycast(Vec3 origin, Vec3 direction, float distance, LayerMask mask) {
    const Vec3 travel = Travel(direction, distance);
    // Without travel there is no direction to search in, so this counts as no hit, even inside a
    // solid.
    if (travel == ZERO) return std::nullopt;
    const btVector3 from = ToBullet(origin), to = ToBullet(origin + travel);
    OnLayers<btCollisionWorld::ClosestRayResultCallback> search(from, to, mask);
    // The same search goes through each world and keeps its closest fraction, so a later world can
    // only replace the hit with a nearer one.
    for (const btCollisionWorld* solids : PhysicsWorld::Instance().Solids()) solids->rayTest(from, to, search);
    return search.Result(search.m_collisionObject, Length(travel));
}

std::optional<RaycastHit> SphereCast(Vec3 origin, float radius, Vec3 direction, float distance, LayerMask mask) {
    const Vec3 travel = Travel(direction, distance);
    if (travel == ZERO) return std::nullopt;
    const btTransform from(btMatrix3x3::getIdentity(), ToBullet(origin));
    const btTransform to(btMatrix3x3::getIdentity(), ToBullet(origin + travel));
    const btSphereShape sphere(radius);
    OnLayers<btCollisionWorld::ClosestConvexResultCallback> search(from.getOrigin(), to.getOrigin(), mask);
    for (const btCollisionWorld* solids : PhysicsWorld::Instance().Solids()) {
        solids->convexSweepTest(&sphere, from, to, search);
    }
    return search.Result(search.m_hitCollisionObject, Length(travel));
}

void SetLayersMeet(int layer, LayerMask others, bool meet) {
    for (int other = 0; other < LAYER_COUNT; ++other) {
        // Sets one pair for each bit in the mask: `MaskOf(1, 3)` pairs `layer` with 1 and with 3.
        if (HasLayer(others, other)) PhysicsWorld::Instance().SetLayersMeet(layer, other, meet);
    }
}

std::vector<Footprint> PathBlockers(LayerMask mask) {
    std::vector<Footprint> footprints;
    for (const ColliderProxy* solid : PhysicsWorld::Instance().Scenery()) {
        // The footprints are copied, so the list stays valid when colliders later move or go, but
        // it does not follow them.
        if (HasLayer(mask, solid->layer) && solid->collider.blocksPaths) footprints.push_back(solid->footprint);
    }
    return footprints;
}

Event<int, const Footprint&>& SceneryChanged() {
    // This is the world's own event, so a listener has to remove itself when it is switched off,
    // as `Pathfinder` does.
    return PhysicsWorld::Instance().SceneryChanged;
}

}  // namespace drav::Physics
