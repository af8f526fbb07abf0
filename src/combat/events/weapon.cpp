/*
 * Makes a collider into a hit window that starts closed, is opened and closed by clip events, and
 * gives a foe that enters it knockback, damage, sound and effect in that order.
 */
#include "combat/events/weapon.h"

#include "combat/actors/actor.h"
#include "combat/events/actor_sfx.h"
#include "combat/feedback/vfx_effect.h"
#include "engine/physics/collider.h"

namespace drav {

void Weapon::OnAwake() {
    _actor = Self().GetInParents<Actor>();
    _collider = Self().Get<Collider>();
    WeaponOff();
}

void Weapon::OnStart() {
    if (!_actor) return;
    if (_actor->_aniEventSender) return _actor->_aniEventSender->AddReceiver(*this);
    Log::Info("{}", _actor->Self().Name());
}

void Weapon::WeaponOn() {
    _collider->SetEnabled(true);
}

void Weapon::WeaponOff() {
    _collider->SetEnabled(false);
}

void Weapon::OnTriggerEnter(Collider& other) {
    Actor* victim = Actor::FoeOn(other, _actor->_allianceType);
    if (!victim) return;
    // The shove starts from the actor's floor position, not from the weapon's.
    if (_hasKnockback) victim->Knockback(WithY(_actor->Position(), 0), _knockbackPower, false);
    // Rounded down, so an attack power of 12.7 hits for 12.
    victim->BeHit(std::floor(_actor->_attackPower), false, *_actor);
    if (_actor->_actorSFX) _actor->_actorSFX->PlayHitSFX();
    if (!_actor->_hitVFX.empty()) EffectPool::Play(_actor->_hitVFX, victim->GetRangeHitPos());
}

}  // namespace drav
