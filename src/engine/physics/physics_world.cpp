/*
 * Moves the bodies in fixed steps, keeps hulls out of scenery and gathers the contacts. A step
 * brings moved scenery up to date, takes each body's velocity, lets Bullet settle hull against
 * hull horizontally, and then slides each hull from its old place towards the solved one. Between
 * steps the object is shown part of the way from `_previous` to `_current`, and a position set by
 * the game is worked into both. `_near` is a scratch list that each slide or trigger search
 * refills, so it must be read before the next one.
 */
#include "engine/physics/physics_world.h"

#include "engine/core/engine.h"

#include <BulletCollision/CollisionDispatch/btSimulationIslandManager.h>

namespace drav {
namespace {

using Role = ColliderProxy::Role;

constexpr int SOLVER_ITERATIONS = 4;
/// Enough for a crowd of 300; Bullet takes more from the heap if it must.
constexpr int POOLED_CONTACTS = 1536;
/// Solids this close count as touching.
constexpr float TOUCHING = 0.01f;
/// Scenery no higher than this above the ground, or above the underside of a hull in the air, is passed over.
constexpr float FLOOR_THICKNESS = 0.1f;
/// In a corner, being pushed out of one solid pushes into the next.
constexpr int PUSH_ROUNDS = 4;

btDefaultCollisionConstructionInfo PoolSizes() {
    btDefaultCollisionConstructionInfo sizes;
    sizes.m_defaultMaxPersistentManifoldPoolSize = POOLED_CONTACTS;
    sizes.m_defaultMaxCollisionAlgorithmPoolSize = POOLED_CONTACTS;
    return sizes;
}

/// Against scenery every hull is a disc.
float GroundRadius(const ColliderProxy& hull) {
    return hull.footprint.radius + std::max(hull.footprint.halfSize.x, hull.footprint.halfSize.y);
}

/// Moves a disc out of the solids. False when it is wedged between them.
bool PushOut(Vec3& centre, float radius, const std::vector<ColliderProxy*>& solids) {
    // Each push moves the centre before the next solid is measured. A round that pushed by
    // `TOUCHING` or more needs another to confirm it, so a single wall takes two. `centre` is
    // changed even when the result is false.
    for (int round = 0; round < PUSH_ROUNDS; ++round) {
        float deepest = 0;
        for (const ColliderProxy* solid : solids) {
            const Footprint::Gap gap = solid->footprint.GapTo(centre);
            if (gap.distance >= radius) continue;
            centre += gap.outward * (radius - gap.distance);
            deepest = std::max(deepest, radius - gap.distance);
        }
        if (deepest < TOUCHING) return true;
    }
    return false;
}

}  // namespace

PhysicsWorld& PhysicsWorld::Instance() {
    return Engine::Local<PhysicsWorld>();
}

PhysicsWorld::PhysicsWorld() : _configuration(PoolSizes()) {
    _meets.fill(ALL_LAYERS);
    _hullWorld.setGravity({0, 0, 0});
    _hullWorld.getSolverInfo().m_numIterations = SOLVER_ITERATIONS;
    _hullWorld.getSimulationIslandManager()->setSplitIslands(false);
    _hullWorld.getDispatchInfo().m_useContinuous = false;
    _hullWorld.getPairCache()->setOverlapFilterCallback(this);
    _sceneryTree.m_deferedcollide = true;

    Engine& engine = Engine::Current();
    engine.On(Phase::Physics).Add(this, &PhysicsWorld::Step);
    engine.On(Phase::AfterPhysics).Add(this, &PhysicsWorld::Interpolate);
    engine.On(Phase::Layout).Add(this, &PhysicsWorld::AbsorbGameMoves);
}

void PhysicsWorld::Add(ColliderProxy& proxy) {
    Remove(proxy);
    Object& object = proxy.collider.Self();
    proxy.body = object.GetInParents<Rigidbody>();
    proxy.layer = object.Layer();
    proxy.serial = ++_lastSerial;
    proxy.Follow();

    // Triggers are sorted out first, so none becomes a hull. The first solid on the body's own
    // object is the hull; further ones, and those on child objects, count as scenery.
    if (proxy.collider.IsTrigger()) {
        proxy.role = Role::Trigger;
        _triggers.push_back(&proxy);
    } else if (proxy.body && &proxy.body->Self() == &object && !proxy.body->_hull) {
        proxy.role = Role::Hull;
        proxy.body->_hull = &proxy;
        proxy.object.setMassProps(proxy.body->mass, {0, 0, 0});
        // A hull that Bullet put to sleep would not move at the velocities set in `BeginStep`.
        proxy.object.forceActivationState(DISABLE_DEACTIVATION);
        _hullWorld.addRigidBody(&proxy.object);
    } else {
        proxy.role = Role::Scenery;
        _scenery.push_back(&proxy);
        _sceneryWorld.addCollisionObject(&proxy.object);
        SceneryChanged(proxy.layer, proxy.footprint);
    }
}

void PhysicsWorld::Remove(ColliderProxy& proxy) {
    switch (std::exchange(proxy.role, Role::Off)) {
        case Role::Off: break;
        case Role::Trigger: std::erase(_triggers, &proxy); break;
        case Role::Hull:
            if (proxy.body) proxy.body->_hull = nullptr;
            _hullWorld.removeRigidBody(&proxy.object);
            break;
        case Role::Scenery:
            std::erase(_scenery, &proxy);
            _sceneryWorld.removeCollisionObject(&proxy.object);
            // Raised once the solid has left `_scenery`, so a listener that reads the list no
            // longer finds it.
            SceneryChanged(proxy.layer, proxy.footprint);
            break;
    }
}

void PhysicsWorld::SetLayersMeet(int a, int b, bool meet) {
    _meets.at(a) = meet ? _meets.at(a) | MaskOf(b) : _meets.at(a) & ~MaskOf(b);
    _meets.at(b) = meet ? _meets.at(b) | MaskOf(a) : _meets.at(b) & ~MaskOf(a);
}

// Bullet asks this when the boxes of two hulls begin to overlap and then keeps the pair until they
// part. A later change of layers therefore does not reach hulls that are already close together.
bool PhysicsWorld::needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const {
    return Meet(ColliderProxy::Of(*a), ColliderProxy::Of(*b));
}

bool PhysicsWorld::Meet(const ColliderProxy& a, const ColliderProxy& b) const {
    return HasLayer(_meets[a.layer] & a.Layers(), b.layer) && HasLayer(b.Layers(), a.layer) &&
           (!a.body || a.body.Get() != b.body.Get());
}

void PhysicsWorld::Step() {
    FollowScenery();
    for (Rigidbody* body : _bodies) BeginStep(*body);
    // With 0 substeps Bullet advances by exactly this time at once, with no clock or interpolation
    // of its own.
    if (_hullWorld.getNumCollisionObjects() > 0) _hullWorld.stepSimulation(Time::PHYSICS_STEP, 0);
    for (Rigidbody* body : _bodies) EndStep(*body);

    FindHullContacts();
    for (ColliderProxy* trigger : _triggers) FindTriggerContacts(*trigger);
    _contacts.Report();
}

void PhysicsWorld::FollowScenery() {
    for (ColliderProxy* solid : _scenery) {
        if (!solid->HasMoved()) continue;
        SceneryChanged(solid->layer, solid->footprint);
        solid->Follow();
        _sceneryWorld.updateSingleAabb(&solid->object);
        SceneryChanged(solid->layer, solid->footprint);
    }
}

void PhysicsWorld::BeginStep(Rigidbody& body) {
    AbsorbGameMove(body);
    body._stepped = true;
    body._previous = body._current;
    const Vec3 velocity = body.TakeStepVelocity();
    if (ColliderProxy* hull = body._hull) {
        // The object stands at `_shown`, somewhere between two steps, but the hull must start from
        // `_current`: shown at 0.4 with `_current` at 1, it is offset by 0.6.
        hull->Follow(body._current - body._shown);
        hull->object.setMassProps(body.mass, {0, 0, 0});
        // Set anew in each step and not read back afterwards, so a shove displaces the hull
        // without changing `body.velocity`.
        hull->object.setLinearVelocity(ToBullet(WithY(velocity, 0)));
    } else {
        body._current += velocity * Time::PHYSICS_STEP;
    }
}

void PhysicsWorld::EndStep(Rigidbody& body) {
    if (ColliderProxy* hull = body._hull) {
        const Vec3 solved = FromBullet(hull->object.getWorldTransform().getOrigin());
        // The footprint is still where `BeginStep` put it, as Bullet moves only its own transform.
        // The difference is the way the solver wants the hull to go.
        body._current = Slide(body, WithY(solved - hull->footprint.centre, 0));
        body.Show(body._current);
        hull->Follow();
        _hullWorld.updateSingleAabb(&hull->object);

        for (ColliderProxy* solid : _near) {
            const Footprint::Gap gap = solid->footprint.GapTo(hull->footprint.centre);
            if (gap.distance < GroundRadius(*hull) + TOUCHING) _contacts.Add(*hull, *solid, gap.outward);
        }
    } else {
        body.Show(body._current);
    }
}

void PhysicsWorld::FindHullContacts() {
    for (int i = 0; i < _dispatcher.getNumManifolds(); ++i) {
        btPersistentManifold& manifold = *_dispatcher.getManifoldByIndexInternal(i);
        if (manifold.getNumContacts() == 0) continue;
        ColliderProxy &a = ColliderProxy::Of(*manifold.getBody0()), &b = ColliderProxy::Of(*manifold.getBody1());
        const btManifoldPoint& contact = manifold.getContactPoint(0);
        // Bullet's normal points from b to a, so it leads a away from b and has to be turned round
        // for b. With masses 1 and 3 only the lighter body is blocked; with equal masses both are.
        const Vec3 normal = FromBullet(contact.m_normalWorldOnB);
        if (a.body->mass <= b.body->mass) a.body->_blockedFrom.push_back(normal);
        if (b.body->mass <= a.body->mass) b.body->_blockedFrom.push_back(-normal);
        if (contact.getDistance() <= TOUCHING) _contacts.Add(a, b, normal);
        // Round bodies touch in one point. Points kept from earlier steps would only be more to solve.
        manifold.clearManifold();
    }
}

void PhysicsWorld::FindTriggerContacts(ColliderProxy& trigger) {
    if (trigger.HasMoved()) trigger.Follow();
    _near.clear();
    CollectNear(_hullTree, trigger, trigger.min, trigger.max);
    if (trigger.body) CollectNear(_sceneryTree, trigger, trigger.min, trigger.max);
    for (ColliderProxy* solid : _near) {
        if (trigger.Overlaps(*solid)) _contacts.Add(trigger, *solid);
    }
}

void PhysicsWorld::Interpolate() {
    const float fraction = Time::PhysicsFraction();
    for (Rigidbody* body : _bodies) {
        AbsorbGameMove(*body);
        if (body->_previous != body->_current) body->Show(Lerp(body->_previous, body->_current, fraction));
    }
}

void PhysicsWorld::AbsorbGameMoves() {
    for (Rigidbody* body : _bodies) AbsorbGameMove(*body);
}

void PhysicsWorld::AbsorbGameMove(Rigidbody& body) {
    const Vec3 move = body.Position() - body._shown;
    if (move == ZERO) return;
    if (!body._stepped || Length(move) > Rigidbody::TELEPORT_DISTANCE) return body.Teleport(body.Position());

    if (body._hull) {
        body._hull->Follow(body._current - body.Position());
        const Vec3 reached = Slide(body, move);
        // Only the end of the last step has been checked against the scenery, not the way there.
        if (!_near.empty()) return body.Teleport(reached);
    }
    // Shifting both ends keeps the motion smooth: a body on its way from 0 to 1 and shown at 0.4
    // that is moved by 1 now runs from 1 to 2 and is shown at 1.4.
    body._previous += move;
    body._current += move;
    body._shown = body.Position();
}

// Starts from the hull's footprint, so the caller must have placed that at `_current`. Only the
// horizontal part of the move is checked; the height is passed through.
Vec3 PhysicsWorld::Slide(const Rigidbody& body, Vec3 move) {
    const ColliderProxy& hull = *body._hull;
    const float radius = GroundRadius(hull), length = Length(WithY(move, 0));
    const Vec3 start = hull.footprint.centre;
    const Vec3 reach(length + radius + TOUCHING);
    _near.clear();
    CollectNear(_sceneryTree, hull, ToBullet(WithY(start - reach, hull.min.y())),
                ToBullet(WithY(start + reach, hull.max.y())));
    // The ground is at height 0. A hull whose underside is at 1.5 passes over tops up to 1.6, and
    // one that reaches below 0 over tops up to 0.1.
    const float feet = std::max(hull.min.y(), 0.0f);
    std::erase_if(_near, [feet](const ColliderProxy* solid) { return solid->max.y() <= feet + FLOOR_THICKNESS; });
    if (_near.empty()) return body._current + move;

    Vec3 centre = start;
    // A hull that is stuck from the start may go on through failed pushes, or it could never walk
    // out. This push also runs for a move of zero, which frees a resting hull from scenery that
    // came to it.
    const bool wedged = !PushOut(centre, radius, _near);
    // A stride of half the radius can never carry the centre across a surface.
    const int strides = static_cast<int>(std::ceil(2 * length / radius));
    // A length of 1.2 and a radius of 0.5 make 5 strides of 0.24. `PushOut` takes back only the
    // part of a stride that enters a solid, which leaves the slide along it.
    for (int i = 0; i < strides; ++i) {
        Vec3 next = centre + WithY(move, 0) / static_cast<float>(strides);
        if (!PushOut(next, radius, _near) && !wedged) break;
        centre = next;
    }
    return body._current + WithY(centre - start, move.y);
}

void PhysicsWorld::CollectNear(btBroadphaseInterface& tree, const ColliderProxy& proxy, const btVector3& min,
                               const btVector3& max) {
    struct Collector : btBroadphaseAabbCallback {
        Collector(PhysicsWorld& world, const ColliderProxy& proxy) : world(world), proxy(proxy) {}

        bool process(const btBroadphaseProxy* candidate) override {
            ColliderProxy& other = ColliderProxy::Of(*candidate);
            if (world.Meet(proxy, other)) world._near.push_back(&other);
            return true;
        }

        PhysicsWorld& world;
        const ColliderProxy& proxy;
    } collector(*this, proxy);
    tree.aabbTest(min, max, collector);
}

}  // namespace drav
