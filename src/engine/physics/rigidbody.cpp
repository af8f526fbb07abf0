/*
 * Keeps the velocities and positions that `PhysicsWorld` works with. One step uses up the queued
 * impulse, the walk and the blocked directions.
 */
#include "engine/physics/rigidbody.h"

#include "engine/physics/physics_world.h"

namespace drav {

void Rigidbody::Teleport(Vec3 position) {
    Show(position);
    _previous = _current = _shown;
}

void Rigidbody::OnAwake() {
    // Added to a live object, it comes after colliders that have already been taken for scenery.
    Self().ForEachInChildren<Collider>([](Collider& collider) {
        if (collider._proxy && !collider._proxy->body) collider.SetShape(collider.GetShape());
    });
}

void Rigidbody::OnEnable() {
    _stepped = false;
    Teleport(Position());
    PhysicsWorld::Instance().Add(*this);
}

void Rigidbody::OnDisable() {
    velocity = _impulse = _walk = ZERO;
    _blockedFrom.clear();
    PhysicsWorld::Instance().Remove(*this);
}

Vec3 Rigidbody::TakeStepVelocity() {
    velocity += std::exchange(_impulse, ZERO) / mass;
    velocity *= Clamp01(1 - drag * Time::PHYSICS_STEP);
    if (Length(velocity) < 1e-3f) velocity = ZERO;
    return velocity + TakeWalk();
}

Vec3 Rigidbody::TakeWalk() {
    Vec3 walk = std::exchange(_walk, ZERO);
    // Removes only the part that heads into the other body: a walk of (3, 0, 4) with `away` at
    // (-1, 0, 0) becomes (0, 0, 4).
    for (const Vec3 away : _blockedFrom) walk -= away * std::min(Dot(walk, away), 0.0f);
    // Correcting for one body can turn the walk into another, and then it is dropped.
    const bool hemmedIn = std::ranges::any_of(_blockedFrom, [walk](Vec3 away) { return Dot(walk, away) < -1e-3f; });
    _blockedFrom.clear();
    return hemmedIn ? ZERO : walk;
}

void Rigidbody::Show(Vec3 position) {
    if (position != Position()) Self().SetPosition(position);
    // Read back, since any difference from the stored position would count as a move by the game.
    _shown = Position();
}

}  // namespace drav
