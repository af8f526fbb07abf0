/*
 * Runs the hero's abilities as routines on the shared `ActorActiveAbility`. The base points that
 * object at the target and starts whatever `MakeRoutine` returns, so a subclass only maps its
 * values to one call. The values mean different things from kind to kind, so the argument order
 * differs too.
 */
#include "combat/effects/ability_effects.h"

#include "combat/actors/player_actor.h"
#include "combat/skills/actor_active_ability.h"

namespace drav {

void AbilityEffect::BeginEffect() {
    ActorActiveAbility& ability = *ActorActiveAbility::Instance();
    ability.Init(*_target);
    // A level gained begins the effect again without finishing it, so the earlier routine has to
    // stop here or two would run together.
    Component::StopRoutine(onActive);
    onActive = ability.StartRoutine(MakeRoutine(ability));
}

void AbilityEffect::FinishEffect() {
    Component::StopRoutine(onActive);
}

void ThunderStroke::BeginEffect() {
    AbilityEffect::BeginEffect();
    ShowRange(true);
}

void ThunderStroke::FinishEffect() {
    ShowRange(false);
    AbilityEffect::FinishEffect();
}

void ThunderStroke::ShowRange(bool show) const {
    if (auto* player = dynamic_cast<PlayerActor*>(_target.Get())) player->SkillRange(_val3, show);
}

Routine ThunderStroke::MakeRoutine(ActorActiveAbility& ability) const {
    // A `_val1` of 150 gives a ratio of 1.5. The cast drops the fraction of `_val5`, so 2.9 counts
    // as 2.
    return ability.DropThounder(_val2, DamageRatio(), _val3, _val4, static_cast<int>(_val5));
}

Routine FireWalk::MakeRoutine(ActorActiveAbility& ability) const {
    constexpr float SECONDS_BETWEEN_PATCHES = 0.2f;
    return ability.FireWalk(SECONDS_BETWEEN_PATCHES, _val2, DamageRatio(), _val3);
}

Routine PoisonNoba::MakeRoutine(ActorActiveAbility& ability) const {
    return ability.PoisonNoba(_val2, DamageRatio(), _val4);
}

Routine ShockWaveState::MakeRoutine(ActorActiveAbility& ability) const {
    return ability.ShockWave(_val2, DamageRatio(), _val3, _val4);
}

Routine IceNoba::MakeRoutine(ActorActiveAbility& ability) const {
    return ability.IceNobaWave(_val3, DamageRatio(), _val4, _val2);
}

Routine WeaponThrow::MakeRoutine(ActorActiveAbility& ability) const {
    return ability.SetWeaponShoot(_val2, DamageRatio());
}

}  // namespace drav
