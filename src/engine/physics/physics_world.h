#pragma once

#include "engine/physics/collider_proxy.h"
#include "engine/physics/contact_reporter.h"
#include "engine/physics/rigidbody.h"

#include <array>

namespace drav {

/// Steps the bodies and finds the contacts. For this folder's own use.
///
/// Bullet's solver settles the hulls among themselves. Scenery has the last word and is kept out of the solver:
/// whatever moved a hull, it then walks that way in short strides, and so cannot end up behind a wall.
class PhysicsWorld : public Tracked, private btOverlapFilterCallback {
public:
    static PhysicsWorld& Instance();
    PhysicsWorld();

    void Add(ColliderProxy& proxy);
    void Remove(ColliderProxy& proxy);
    void Add(Rigidbody& body) { _bodies.push_back(&body); }
    void Remove(Rigidbody& body) { std::erase(_bodies, &body); }

    void SetLayersMeet(int a, int b, bool meet);

    std::array<const btCollisionWorld*, 2> Solids() const { return {&_sceneryWorld, &_hullWorld}; }
    const std::vector<ColliderProxy*>& Scenery() const { return _scenery; }

    Event<int, const Footprint&> SceneryChanged;

private:
    bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override;
    bool Meet(const ColliderProxy& a, const ColliderProxy& b) const;

    void Step();
    void FollowScenery();
    void BeginStep(Rigidbody& body);
    void EndStep(Rigidbody& body);
    void FindHullContacts();
    void FindTriggerContacts(ColliderProxy& trigger);

    void Interpolate();
    void AbsorbGameMoves();
    void AbsorbGameMove(Rigidbody& body);
    /// Where a body gets to on its way from `_current` by `move`. Leaves the scenery near that way in `_near`.
    Vec3 Slide(const Rigidbody& body, Vec3 move);
    /// Adds to `_near` what `proxy` can meet within a box.
    void CollectNear(btBroadphaseInterface& tree, const ColliderProxy& proxy, const btVector3& min,
                     const btVector3& max);

    btDefaultCollisionConfiguration _configuration;
    btCollisionDispatcher _dispatcher{&_configuration};
    btSequentialImpulseConstraintSolver _solver;
    btDbvtBroadphase _hullTree;
    btDbvtBroadphase _sceneryTree;
    btDiscreteDynamicsWorld _hullWorld{&_dispatcher, &_hullTree, &_solver, &_configuration};
    btCollisionWorld _sceneryWorld{&_dispatcher, &_sceneryTree, &_configuration};

    std::array<LayerMask, LAYER_COUNT> _meets;
    std::vector<Rigidbody*> _bodies;
    std::vector<ColliderProxy*> _triggers;
    std::vector<ColliderProxy*> _scenery;
    std::vector<ColliderProxy*> _near;
    ContactReporter _contacts;
    std::uint32_t _lastSerial = 0;
};

}  // namespace drav
