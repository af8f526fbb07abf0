#pragma once

#include "engine/core/component.h"

namespace drav {

struct ColliderProxy;

/// Moves its object in the physics steps, and smoothly between them. There is no gravity, and the rotation stays
/// the game's to set. With a hull (see `Collider`) it keeps its height, slides along scenery and shoves other
/// bodies by their masses; a contact displaces a body and leaves its velocity as it was.
///
/// The object's position may be set freely, and a hull slides along scenery on the way there, unless the move is a
/// `Teleport`, comes before the body's first step since it was activated, or is longer than `TELEPORT_DISTANCE`.
class Rigidbody : public Component {
public:
    static constexpr float TELEPORT_DISTANCE = 8;

    float mass = 1;
    /// The share of its velocity that it loses per second, so that a body set moving at v travels about v / drag.
    float drag = 0;
    /// In units per second. Cleared when the body is deactivated.
    Vec3 velocity = ZERO;

    /// Acts in the next physics step, even if a step callback sets the velocity before it.
    void AddImpulse(Vec3 impulse) { _impulse += impulse; }
    /// Moves at this velocity, on top of its own, for the next physics step only. Walking shoves only
    /// lighter bodies and edges round the others, so a crowd queues up instead of squeezing together.
    void Walk(Vec3 walkingVelocity) { _walk = walkingVelocity; }
    /// Puts the object there, whatever lies between.
    void Teleport(Vec3 position);

private:
    friend class PhysicsWorld;

    void OnAwake() override;
    void OnEnable() override;
    void OnDisable() override;

    /// The velocity for this step, with the queued impulse and the drag worked in.
    Vec3 TakeStepVelocity();
    Vec3 TakeWalk();
    void Show(Vec3 position);

    Vec3 _impulse = ZERO;
    Vec3 _walk = ZERO;
    /// Away from each body, no lighter than this, that it touched in the last step.
    std::vector<Vec3> _blockedFrom;
    /// After the last two steps.
    Vec3 _previous = ZERO;
    Vec3 _current = ZERO;
    /// Where this last put the object; a difference is a move made by the game.
    Vec3 _shown = ZERO;
    bool _stepped = false;
    ColliderProxy* _hull = nullptr;
};

}  // namespace drav
