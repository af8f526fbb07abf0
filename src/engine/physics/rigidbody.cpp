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
    PhysicsWorld::Instance().Remove(*this);
}

Vec3 Rigidbody::TakeStepVelocity() {
    velocity += std::exchange(_impulse, ZERO) / mass;
    velocity *= Clamp01(1 - drag * Time::PHYSICS_STEP);
    if (Length(velocity) < 1e-3f) velocity = ZERO;
    return velocity + std::exchange(_walk, ZERO);
}

void Rigidbody::Show(Vec3 position) {
    if (position != Position()) Self().SetPosition(position);
    _shown = Position();
}

}  // namespace drav
