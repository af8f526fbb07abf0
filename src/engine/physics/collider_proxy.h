#pragma once

#include "engine/physics/collider.h"
#include "engine/physics/footprint.h"

#include <btBulletDynamicsCommon.h>

#include <variant>

namespace drav {

inline btVector3 ToBullet(Vec3 v) {
    return {v.x, v.y, v.z};
}

inline Vec3 FromBullet(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}

/// A collider as Bullet sees it. For this folder's own use.
struct ColliderProxy {
    enum class Role { Off, Trigger, Hull, Scenery };

    explicit ColliderProxy(Collider& collider);

    static ColliderProxy& Of(const btCollisionObject& object) {
        return *static_cast<ColliderProxy*>(object.getUserPointer());
    }
    static ColliderProxy& Of(const btBroadphaseProxy& proxy) {
        return Of(*static_cast<const btCollisionObject*>(proxy.m_clientObject));
    }

    bool HasMoved() const { return _poseVersion != collider.Self().PoseVersion(); }
    /// Takes the place and size from the object, as if that stood `shift` further on.
    void Follow(Vec3 shift = ZERO);
    bool Overlaps(const ColliderProxy& other) const;
    /// The layers it is willing to meet.
    LayerMask Layers() const { return collider._layers; }

    Collider& collider;
    Ref<Rigidbody> body;
    Role role = Role::Off;
    int layer = 0;
    /// New each time it is switched on, so that no contact carries over from a pooled object's last life.
    std::uint32_t serial = 0;
    Footprint footprint;
    btVector3 min, max;
    btRigidBody object;

private:
    void Resize(Shape::Kind kind, Vec3 size);
    const btConvexShape& Convex() const { return *static_cast<const btConvexShape*>(object.getCollisionShape()); }

    std::variant<btSphereShape, btBoxShape, btCapsuleShape> _shape{std::in_place_type<btSphereShape>, 1.0f};
    Shape::Kind _kind = Shape::Kind::Sphere;
    Vec3 _size = ZERO;
    std::uint32_t _poseVersion = 0;
};

}  // namespace drav
