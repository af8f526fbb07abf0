/*
 * Keeps a collider's Bullet body in step with its object. `Follow` works out the world size,
 * remakes the Bullet shape if that changed, and then sets the transform, bounds and footprint.
 * `Overlaps` reads only what `Follow` stored, so both proxies must have followed their objects
 * first.
 */
#include "engine/physics/collider_proxy.h"

#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

namespace drav {
namespace {

/// Bullet cannot work with a shape that has no thickness.
constexpr float SMALLEST_SIZE = 0.01f;
/// Hulls that overlap by less are left as they are, so a crowd at rest gives the solver nothing to do.
constexpr float RESTING_OVERLAP = 0.04f;

// Spheres and pillars stay round under uneven scale by taking the largest side. A pillar of radius
// 0.5 and height 2, scaled by {2, 1, 1}, measures {2, 2, 1} and becomes {2, 2, 2}, so its radius
// is 1.
Vec3 WorldSize(const Shape& shape, Vec3 scale) {
    const Vec3 size = shape.size * scale;
    const float width = std::max({size.x, size.z, SMALLEST_SIZE}), height = std::max(size.y, SMALLEST_SIZE);
    switch (shape.kind) {
        case Shape::Kind::Sphere: return Vec3(std::max(width, height));
        case Shape::Kind::Pillar: return {width, height, width};
        case Shape::Kind::Box: break;
    }
    return {std::max(size.x, SMALLEST_SIZE), height, std::max(size.z, SMALLEST_SIZE)};
}

}  // namespace

ColliderProxy::ColliderProxy(Collider& collider) : collider(collider), object(0, nullptr, nullptr) {
    object.setUserPointer(this);
    object.setFriction(0);
    object.setContactProcessingThreshold(-RESTING_OVERLAP);
    // The solver may push the body along the ground, but neither lift nor turn it.
    object.setLinearFactor({1, 0, 1});
    object.setAngularFactor(0);
}

void ColliderProxy::Follow(Vec3 shift) {
    const Object& self = collider.Self();
    const Shape& shape = collider.GetShape();
    const Vec3 size = WorldSize(shape, self.WorldScale());
    // The tolerance of 0.005 keeps rounding in the scale from remaking the shape. `_size` starts
    // at zero and no side is below 0.01, so the first call always makes one.
    if (shape.kind != _kind || Distance(size, _size) > SMALLEST_SIZE / 2) Resize(shape.kind, size);

    const Vec3 centre = self.WorldPose().Point(shape.centre) + shift;
    const Quat turn = self.Rotation();
    object.setCenterOfMassTransform(btTransform({turn.x, turn.y, turn.z, turn.w}, ToBullet(centre)));
    Convex().getAabb(object.getWorldTransform(), min, max);
    if (shape.kind == Shape::Kind::Box) {
        footprint = {centre, Normalized(WithY(turn * RIGHT, 0)), Vec2(size.x, size.z) / 2.0f, 0};
    } else {
        footprint = {.centre = centre, .radius = size.x / 2};
    }
    _poseVersion = self.PoseVersion();
}

bool ColliderProxy::Overlaps(const ColliderProxy& other) const {
    // The search measures between the shapes' cores, and fails when those overlap; the margins are the rest.
    btGjkEpaSolver2::sResults gap;
    // For two spheres of radius 0.5 the cores are points and the margins 0.5 each, so centres 0.9
    // apart overlap, as 0.9 is below 1.
    return !btGjkEpaSolver2::Distance(&Convex(), object.getWorldTransform(), &other.Convex(),
                                      other.object.getWorldTransform(), {1, 0, 0}, gap) ||
           gap.distance <= Convex().getMargin() + other.Convex().getMargin();
}

void ColliderProxy::Resize(Shape::Kind kind, Vec3 size) {
    _kind = kind;
    _size = size;
    switch (kind) {
        case Shape::Kind::Sphere: object.setCollisionShape(&_shape.emplace<btSphereShape>(size.x / 2)); break;
        case Shape::Kind::Box: object.setCollisionShape(&_shape.emplace<btBoxShape>(ToBullet(size / 2.0f))); break;
        // Bullet measures a capsule's height between the centres of its caps, so height 2 with
        // radius 0.5 stands 3 tall in all.
        case Shape::Kind::Pillar: object.setCollisionShape(&_shape.emplace<btCapsuleShape>(size.x / 2, size.y)); break;
    }
}

}  // namespace drav
