#pragma once

#include "combat/actors/actor_types.h"
#include "foundation/singleton.h"
#include "tables/data/state_effect_type.h"

namespace drav {

class Actor;
class DefaultBullet;

/// The six abilities that act by themselves, as endless routines to be started on this component, which sits on the
/// hero. They rest while the hero is dead. `delay` is the seconds between uses; a ratio is of the attack power.
class ActorActiveAbility : public MonoSingleton<ActorActiveAbility> {
public:
    /// Sets whom the routines act for.
    void Init(Actor& actor);

    Routine SetWeaponShoot(float delay, float attackPowerRatio);
    Routine DropThounder(float delay, float attackRatio, float range, float sturnTime, int cnt);
    Routine ShockWave(float delay, float attackRatio, float range, float knockbackDistance);
    Routine IceNobaWave(float delay, float attackRatio, float range, float iceDelay);
    Routine PoisonNoba(float delay, float dotDamageRatio, float duration);
    /// `delay` holds at the default move speed, and shrinks as the hero gets faster.
    Routine FireWalk(float delay, float duration, float attacRatio, float range);

    // Set by the template.
    std::string _posionNobaProjectile;
    std::string _posionNobaSFX, _thunderStrokeSFX, _shockWaveSFX, _throwWeponSFX;

private:
    Routine Repeat(float delay, std::function<void()> use);
    std::vector<Actor*> FoesWithin(float range) const;
    void Hit(Actor& target, float ratio) const;
    static void Afflict(Actor& target, StateEffectType type, float seconds);
    void ShowWave(std::string_view effect, float range) const;
    /// Sends a projectile towards one of the hero's ring markers.
    DefaultBullet* Throw(std::string_view projectile, std::size_t marker, float ratio, float speed) const;

    Ref<Actor> _actor;
};

}  // namespace drav
