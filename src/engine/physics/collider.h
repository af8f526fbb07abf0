#pragma once

#include "engine/core/component.h"
#include "engine/physics/layer_mask.h"

namespace drav {

class Rigidbody;
struct ColliderProxy;

/// The volume of a collider, in its object's space. It turns and scales with the object.
struct Shape {
    enum class Kind { Sphere, Box, Pillar };

    static Shape Sphere(float radius, Vec3 centre = ZERO) { return {Kind::Sphere, Vec3(2 * radius), centre}; }
    static Shape Box(Vec3 size, Vec3 centre = ZERO) { return {Kind::Box, size, centre}; }
    /// Stands on the object's origin with its full radius up to `height`, and is rounded off beyond both ends.
    /// The shape for whatever walks: pillars of any size push one another level.
    static Shape Pillar(float radius, float height) {
        return {Kind::Pillar, {2 * radius, height, 2 * radius}, {0, height / 2, 0}};
    }

    Kind kind = Kind::Sphere;
    Vec3 size = ONE;
    Vec3 centre = ZERO;
};

/// A solid or a trigger; `SetEnabled` switches it, also from inside a contact notification.
///
/// The first solid on an object with a `Rigidbody` is that body's hull. Every other solid is scenery: it stands
/// upright, follows its transform and stops hulls. A trigger senses hulls, and also scenery if it has a `Rigidbody`
/// on its object or above; it never senses another trigger.
///
/// Both sides hear of a contact: the components on the collider's object and those on its body's object.
/// Switching a collider off ends its contacts, and switching it on begins them anew.
class Collider : public Component {
public:
    enum Kind { Solid, Trigger };

    /// `layers` narrows what this collider meets, beyond what `Physics::SetLayersMeet` allows. Its own layer is its
    /// object's, read when it is switched on.
    explicit Collider(Shape shape, Kind kind = Solid, LayerMask layers = ALL_LAYERS);
    ~Collider() override;

    /// Clear this on a solid that paths may lead through, such as a door that opens on approach.
    bool blocksPaths = true;

    bool IsTrigger() const { return _kind == Trigger; }
    const Shape& GetShape() const { return _shape; }
    void SetShape(Shape shape);

private:
    friend class PhysicsWorld;
    friend class Rigidbody;
    friend struct ColliderProxy;

    void OnEnable() override;
    void OnDisable() override;

    Shape _shape;
    Kind _kind;
    LayerMask _layers;
    std::unique_ptr<ColliderProxy> _proxy;
};

/// A contact between two solids, as one of them sees it.
struct Collision {
    Collider& other;
    /// Points from the other collider towards this one.
    Vec3 normal;
};

}  // namespace drav
