/*
 * Maps each occasion in an actor's life to a list of sound names. Animation events arrive through
 * the `IAniEventReceiver` overrides, hits through the direct calls, and all of them end in
 * `PlayOne`.
 */
#pragma once

#include "combat/events/ani_event_sender.h"

namespace drav {

class Actor;

/// The sounds of the actor on its object. Each occasion plays one name drawn from its list.
class ActorSFX : public Component, public IAniEventReceiver {
public:
    using Sounds = std::vector<std::string>;

    void PlayHitSFX() const { PlayOne(_hitSFX); }
    void PlayCriticalHitSFX() const { PlayOne(_criticalHitSFX); }
    void PlayBeAttackedSFX() const { PlayOne(_beAttackedSFX); }

    void OnAniEvent_AttackBegin() override { PlayOne(_attackStartSFX); }
    // Kept apart from its neighbours because its pitch follows the actor's attack speed.
    void OnAniEvent_Attack() override;
    void OnAniEvent_AttackEnd() override { PlayOne(_attackEndSFX); }
    // The skill's text is ignored in these three, so all skills of an actor share the same lists.
    void OnAniEvent_SkillStart(std::string_view) override { PlayOne(_skillStartSFX); }
    void OnAniEvent_SkillAttack(std::string_view) override { PlayOne(_skillDoSFX); }
    void OnAniEvent_SkillEnd(std::string_view) override { PlayOne(_skillEndSFX); }
    void OnAniEvent_DeathBegin() override { PlayOne(_deathBeginSFX); }
    void OnAniEvent_Death() override { PlayOne(_deathSFX); }
    void OnAniEvent_DeathEnd() override { PlayOne(_deathEndSFX); }
    void OnAniEvent_Feet_Left() override { PlayOne(_feetLeftSFX); }
    void OnAniEvent_Feet_Right() override { PlayOne(_feetRightSFX); }
    void OnAniEvent_WeaponOn() override { PlayOne(_weaponOnSFX); }
    void OnAniEvent_WeaponOff() override { PlayOne(_weaponOffSFX); }

    // Set by the scene.
    Sounds _hitSFX, _criticalHitSFX, _beAttackedSFX;
    // A list left empty makes its occasion silent.
    Sounds _attackStartSFX, _attackDoSFX, _attackEndSFX;
    Sounds _skillStartSFX, _skillDoSFX, _skillEndSFX;
    Sounds _deathBeginSFX, _deathSFX, _deathEndSFX;
    Sounds _feetLeftSFX, _feetRightSFX, _weaponOnSFX, _weaponOffSFX;

private:
    void OnAwake() override;
    static void PlayOne(const Sounds& sounds, float pitch = 1);

    // Found in `OnAwake`, which must run before the first attack event, as the pitch is read from
    // here.
    Ref<Actor> _actor;
};

}  // namespace drav
