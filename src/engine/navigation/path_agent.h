#pragma once

#include "engine/core/component.h"

namespace drav {

class Rigidbody;

/// Walks its object to a target, round the scenery that the scene's `Pathfinder` knows. On an object with a
/// `Rigidbody` it walks by that body, on top of the body's own velocity, so knock-backs and walls still act.
/// All distances are measured on the ground.
class PathAgent : public Component {
public:
    /// The destination, followed as it moves. Without one the agent stands still.
    Ref<Object> target;
    bool canMove = true;
    /// While off, the agent keeps to the path it has.
    bool canSearch = true;
    float maxSpeed = 1;
    float endReachedDistance = 0.2f;
    /// Clear this to walk on to the very spot, as for a target that must be touched.
    bool stopsWhenReached = true;
    /// The room it needs beside its path, at scale 1.
    float radius = 0.5f;
    /// In degrees per second; with 0 it does not turn to face its way.
    float turnSpeed = 540;

    /// Within `endReachedDistance` of the target, or as near as a target that cannot be reached allows.
    bool ReachedDestination() const;
    /// Puts the object there and forgets the path.
    void Teleport(Vec3 position);

private:
    void OnEnable() override;
    void OnPhysicsStep() override;
    void OnUpdate() override;

    /// The velocity for the next `Time::Delta`.
    Vec3 Steer();
    void Search();
    void ForgetPath();
    float DistanceTo(Vec3 point) const { return Length(WithY(point - Position(), 0)); }

    Ref<Rigidbody> _body;
    std::vector<Vec3> _corners;
    std::size_t _next = 0;
    /// Whether the last corner is the target itself.
    bool _complete = false;
    Ref<Object> _searchedTarget;
    Vec3 _searchedPosition = ZERO;
    double _searchedAt = 0;
    Vec3 _heading = ZERO;
};

}  // namespace drav
