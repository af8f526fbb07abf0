/*
 * Burns foes for as long as they stay in the patch's trigger, and keeps one looping sound going
 * for all patches through a shared count. Init counts a patch in and OnDisable counts it out.
 */
#include "combat/projectiles/inside_damage_bullet.h"

#include "combat/actors/actor.h"
#include "combat/effects/state_effect_manager.h"
#include "foundation/sound_manager.h"

namespace drav {
namespace {

constexpr float BURN_SECONDS = 1;

struct SharedLoop {
    // -1 means that no loop is playing.
    int _loopSoundId = -1;
    int _instanceCount = 0;
};

}  // namespace

void InsideDamageBullet::Init(Actor& myActor, Actor* target, float attackPower, float bulletSpeed, float duration,
                              float splashRange, Guide2D* guide2D) {
    DefaultBullet::Init(myActor, target, attackPower, bulletSpeed, duration, splashRange, guide2D);
    auto& shared = Engine::Local<SharedLoop>();
    // The flag lets a patch that is armed twice count once; otherwise the count would not get back
    // to zero and the loop would play on.
    if (!std::exchange(_counted, true)) ++shared._instanceCount;
    if (shared._loopSoundId == -1) shared._loopSoundId = SoundManager::Instance()->PlaySFXLoop(_hitSFX);
}

void InsideDamageBullet::OnDisable() {
    auto& shared = Engine::Local<SharedLoop>();
    // A patch that was not counted leaves here at once. Of two patches, the first to go lowers the
    // count to 1 and returns, and the second lowers it to 0 and stops the loop.
    if (!std::exchange(_counted, false) || --shared._instanceCount > 0) return;
    SoundManager::Instance()->StopSFXLoop(std::exchange(shared._loopSoundId, -1));
}

void InsideDamageBullet::OnTriggerStay(Collider& other) {
    StateEffectManager::Instance()->AddEffect(Actor::FoeOn(other, _allianceType), {.buffType = StateBuffType::DeBuff,
                                                                                   .effectType = StateEffectType::Burn,
                                                                                   .duration = BURN_SECONDS,
                                                                                   .val1 = _attackPower});
}

}  // namespace drav
