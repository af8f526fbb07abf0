#pragma once

#include "combat/actors/enemy_actor.h"

namespace drav {

class VfxEffect;
class Weapon;

/// A boss that wanders, and every few seconds spins at the hero, bouncing off walls until its clip ends.
class TurtleKingActor : public EnemyActor {
public:
    using EnemyActor::BeHit;

    bool BeHit(float damage, bool isCritical, Actor& attacker) override;
    void OnTriggerEnter(Collider& other) override;
    void OnAniEvent_SkillStart(std::string_view skillName) override;
    void OnAniEvent_SkillEnd(std::string_view skillName) override;

    // Set by the template.
    /// Shown, and hurting, during a spin.
    Ref<Weapon> _spikeBody;
    /// Counted from the end of a spin.
    float _spinAttackCoolTime = 5;

private:
    void OnUpdate() override;
    void SetIdle() override;
    void SetDie() override;
    void SetSearchActor() override;
    void SpinMove();
    void Bounce();
    void EndSpin();

    float _spinAttackTimeTicker = 0;
    Ref<VfxEffect> _runEffect;
};

}  // namespace drav
