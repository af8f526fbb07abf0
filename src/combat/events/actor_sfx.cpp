/*
 * Hooks the actor's sounds up to its animation events and matches the attack sound to the attack
 * speed.
 */
#include "combat/events/actor_sfx.h"

#include "combat/actors/actor.h"
#include "engine/core/random.h"
#include "foundation/sound_manager.h"

namespace drav {

void ActorSFX::OnAwake() {
    _actor = Self().Get<Actor>();
    if (_actor->_aniEventSender) _actor->_aniEventSender->AddReceiver(*this);
    _actor->_actorSFX = this;
}

void ActorSFX::OnAniEvent_Attack() {
    const float initialSpeed = _actor->_defaultAttackAnimSpeed;
    // An attack animation at 1.5 against a default of 1 plays at pitch 1.5; a default of 0 would
    // divide by zero, so it gives 1.
    PlayOne(_attackDoSFX, initialSpeed > 0 ? _actor->_attackAnimSpeed / initialSpeed : 1);
}

void ActorSFX::PlayOne(const Sounds& sounds, float pitch) {
    if (!sounds.empty()) SoundManager::Instance()->PlaySFX(sounds[Random::Index(sounds.size())], 1, pitch);
}

}  // namespace drav
