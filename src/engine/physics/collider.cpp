/*
 * Puts a collider's proxy into the physics world and takes it out again, making the proxy on first
 * use and keeping it afterwards.
 */
#include "engine/physics/collider.h"

#include "engine/physics/physics_world.h"

namespace drav {

Collider::Collider(Shape shape, Kind kind, LayerMask layers) : _shape(shape), _kind(kind), _layers(layers) {}

// Defined here because the header only declares `ColliderProxy`, which `unique_ptr` must know in
// full to delete.
Collider::~Collider() = default;

void Collider::SetShape(Shape shape) {
    _shape = shape;
    if (!IsLive()) return;
    OnDisable();
    OnEnable();
}

void Collider::OnEnable() {
    if (!_proxy) _proxy = std::make_unique<ColliderProxy>(*this);
    PhysicsWorld::Instance().Add(*_proxy);
}

void Collider::OnDisable() {
    if (_proxy) PhysicsWorld::Instance().Remove(*_proxy);
}

}  // namespace drav
