/*
 * Runs an actor's abilities as endless coroutines that pause while the actor is dead. The simpler
 * ones hand their action to Repeat, and the two with waits of their own write the loop out.
 * Damage, afflictions, waves and throws go through shared helpers that read the actor's stats at
 * the time of use, so a changed attack power counts from the next use. Init must come first, since
 * every ability reads `_actor`.
 */
#include "combat/skills/actor_active_ability.h"

#include "combat/actors/actor.h"
#include "combat/effects/state_effect_manager.h"
#include "combat/feedback/vfx_effect.h"
#include "combat/projectiles/default_bullet.h"
#include "engine/core/random.h"
#include "foundation/sound_manager.h"
#include "run/actor_manager.h"
#include "run/game_manager.h"

namespace drav {
namespace {

// Added in world axes, so it does not turn with the actor.
constexpr Vec3 THROW_OFFSET{0, 0.75f, 0};
constexpr float THROW_SPEED_SPREAD = 1;
constexpr float SECONDS_BETWEEN_STRIKES = 0.2f;
constexpr float WAVE_SECONDS = 0.5f;

}  // namespace

void ActorActiveAbility::Init(Actor& actor) {
    _actor = &actor;
}

// The first use comes at once and the delay follows it. Death is checked right before a use, so an
// actor that dies during the delay uses nothing until it lives again. The action is taken by value
// because the coroutine outlives the call that made it.
Routine ActorActiveAbility::Repeat(float delay, std::function<void()> use) {
    while (true) {
        while (_actor->IsDead()) co_await NextFrame();
        use();
        co_await Seconds(delay);
    }
}

Routine ActorActiveAbility::SetWeaponShoot(float delay, float attackPowerRatio) {
    return Repeat(delay, [=, this] {
        const std::size_t marker = Random::Index(_actor->_skillCirclePos.size());
        SoundManager::Instance()->PlaySFX(_throwWeponSFX);
        // A base speed of 10 gives a throw between 9 and 11.
        const float speed = _actor->_prjSpeed + Random::Range(-THROW_SPEED_SPREAD, THROW_SPEED_SPREAD);
        Throw(_actor->_projectileName, marker, attackPowerRatio, speed);
    });
}

Routine ActorActiveAbility::PoisonNoba(float delay, float dotDamageRatio, float duration) {
    return Repeat(delay, [=, this] {
        SoundManager::Instance()->PlaySFX(_posionNobaSFX);
        for (std::size_t marker = 0; marker < _actor->_skillCirclePos.size(); ++marker) {
            DefaultBullet* shot = Throw(_posionNobaProjectile, marker, dotDamageRatio, _actor->_prjSpeed);
            // DotDamageBullet reads this on contact and not in Fire, so it can be set after the
            // throw.
            if (shot) shot->_dotDuration = duration;
        }
    });
}

Routine ActorActiveAbility::ShockWave(float delay, float attackRatio, float range, float knockbackDistance) {
    return Repeat(delay, [=, this] {
        for (Actor* foe : FoesWithin(range)) {
            // Pushes outward from the actor, ahead of the damage.
            foe->Knockback(_actor->Position(), knockbackDistance, false);
            Hit(*foe, attackRatio);
        }
        ShowWave("FX_ShockWave", range);
    });
}

Routine ActorActiveAbility::IceNobaWave(float delay, float attackRatio, float range, float iceDelay) {
    return Repeat(delay, [=, this] {
        for (Actor* foe : FoesWithin(range)) {
            Hit(*foe, attackRatio);
            Afflict(*foe, StateEffectType::Ice, iceDelay);
        }
        ShowWave("FX_ColdShockWave", range);
    });
}

Routine ActorActiveAbility::DropThounder(float delay, float attackRatio, float range, float sturnTime, int cnt) {
    while (true) {
        while (_actor->IsDead()) co_await NextFrame();
        const std::vector<Actor*> inRange = FoesWithin(range);
        // The strikes are spread over time, so the targets are kept as references and tested again
        // before each one; a foe may die or vanish during a wait.
        const std::vector<Ref<Actor>> targets(inRange.begin(), inRange.end());
        // A skipped target still uses up its turn, without a pause: with a count of 3 and the
        // second foe dead, two strikes land.
        for (int i = 0; i < cnt && i < std::ssize(targets); ++i) {
            Actor* target = targets[i];
            if (!target || target->IsDead()) continue;
            SoundManager::Instance()->PlaySFX(_thunderStrokeSFX);
            EffectPool::Play("FX_Electricity_1", WithY(target->Position(), 0));
            Hit(*target, attackRatio);
            Afflict(*target, StateEffectType::Stun, sturnTime);
            co_await Seconds(SECONDS_BETWEEN_STRIKES);
        }
        // Comes on top of the pauses between strikes, so three strikes make the whole round 0.6
        // seconds longer than the delay.
        co_await Seconds(delay);
    }
}

Routine ActorActiveAbility::FireWalk(float delay, float duration, float attacRatio, float range) {
    while (true) {
        while (_actor->IsDead()) co_await NextFrame();
        // In auto mode fire is laid even while the direction is zero.
        const bool moves = GameManager::Instance()->_isAuto || _actor->_direction != ZERO;
        if (DefaultBullet* fire = moves ? BulletPool::Rent("FX_FireWall", _actor->Position()) : nullptr) {
            fire->Init(*_actor, nullptr, _actor->_attackPower * attacRatio, 1, duration, 0);
            fire->Self().SetLocalScale(range);
        }
        // The wait shrinks as the actor speeds up, which keeps the patches evenly spaced: at twice
        // the default speed a delay of 1 becomes 0.5. A speed of zero takes the plain delay
        // instead of dividing by it.
        co_await Seconds(_actor->_moveSpeed > 0 ? _actor->_defaultMoveSpeed / _actor->_moveSpeed * delay : delay);
    }
}

std::vector<Actor*> ActorActiveAbility::FoesWithin(float range) const {
    return ActorManager::Instance()->GetNearstEnemys(_actor->_allianceType, _actor->Position(), range, ArmyType::All);
}

void ActorActiveAbility::Hit(Actor& target, float ratio) const {
    target.BeHit(std::floor(_actor->_attackPower * ratio), false, *_actor);
}

void ActorActiveAbility::Afflict(Actor& target, StateEffectType type, float seconds) {
    StateEffectManager::Instance()->AddEffect(&target, {.buffType = StateBuffType::DeBuff,
                                                        .effectType = type,
                                                        .duration = seconds,
                                                        .isView = false,
                                                        .stateType = target._stateType});
}

void ActorActiveAbility::ShowWave(std::string_view effect, float range) const {
    SoundManager::Instance()->PlaySFX(_shockWaveSFX);
    // The range serves as the effect's scale. The duration is read on update, so it can still be
    // changed after Play.
    if (VfxEffect* wave = EffectPool::Play(effect, _actor->Position(), range)) wave->duration = WAVE_SECONDS;
}

DefaultBullet* ActorActiveAbility::Throw(std::string_view projectile, std::size_t marker, float ratio,
                                         float speed) const {
    // One index picks the facing here and the flight direction below, so `_vecStoneWayPoint` needs
    // at least as many entries as `_skillCirclePos`.
    DefaultBullet* shot = BulletPool::Rent(projectile, _actor->_muzzle->Position() + THROW_OFFSET,
                                           LookRotation(_actor->_vecStoneWayPoint[marker]));
    if (!shot) return nullptr;
    shot->Init(*_actor, _actor->_goTarget, _actor->_attackPower * ratio, speed, DefaultBullet::LIFETIME, 0);
    // The direction runs from the actor to the marker, although the shot starts at the muzzle.
    shot->Fire(Normalized(_actor->_skillCirclePos[marker]->Position() - _actor->Position()));
    return shot;
}

}  // namespace drav
