#pragma once

#include "combat/events/ani_event_sender.h"
#include "foundation/sequence_ex.h"

namespace drav {

class Actor;

/// A boss's special attack, on an object of its own. It casts, has its owner play a clip, and deals its damage on
/// that clip's events. Its cool-down counts only between uses.
class Skill : public Component, public IAniEventReceiver {
public:
    virtual void SetOwner(Actor& owner);
    virtual bool IsAbleToUse() const { return _coolTimeTicker <= 0; }
    virtual bool IsDoing() const { return _isDoing; }
    /// False when it cannot be used now.
    virtual bool BeginSkill();
    /// Sets the owner and the point aimed at, and begins.
    bool BeginAt(Actor& owner, Vec3 destination);
    /// Ends it, at whatever stage.
    virtual void OnFinished();
    virtual void Reset() {}

    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    // Set by the template; in seconds.
    float _castingTime = 0;
    float _coolTime = 0;

protected:
    /// The clip of a skill, and the name on its events.
    static constexpr std::string_view CLIP = "Skill01";

    void OnUpdate() override;
    /// Before and after the casting time. These two hold the owner still and then have it play `CLIP`.
    virtual void Casting();
    virtual void Fire();
    void PlayCasting();
    void ReleaseOwner();
    /// The living foes inside the skill's trigger.
    std::vector<Actor*> LivingTargets() const;
    void Hit(Actor& target, float damageFactor) const;
    /// Moves the skill's object over that point, at its own height.
    void MoveOver(Vec3 point) { Self().SetPosition(WithY(point, Position().y)); }
    /// Turns the owner and the skill towards the destination.
    void FaceDestination();

    Ref<Actor> _actor;
    Vec3 _destPosition = ZERO;
    std::vector<Ref<Actor>> _targets;

private:
    bool _isDoing = false;
    float _coolTimeTicker = 0;
    std::unique_ptr<SequenceEx> _skillSequence;
};

}  // namespace drav
