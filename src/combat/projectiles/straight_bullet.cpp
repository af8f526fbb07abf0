/*
 * Shots that get their velocity once, in Fire, and differ in what a contact does: plain damage, a
 * knockback, poison or a smashed prop. The overrides either replace the base's contact handling
 * or, for the player's shot, add to it.
 */
#include "combat/projectiles/straight_bullet.h"

#include "combat/actors/actor.h"
#include "combat/effects/state_effect_manager.h"
#include "combat/scenery.h"
#include "engine/physics/physics.h"
#include "run/obstacle.h"

namespace drav {

void StraightBullet::Fire(Vec3 direction) {
    DefaultBullet::Fire(direction);
    // Needs Init first, which fetches the body. The length of the direction scales the speed.
    _rbody->velocity = direction * _bulletSpeed;
}

void StraightKnockBullet::Fire(Vec3 direction) {
    Self().SetRotation(LookRotation(direction));
    StraightBullet::Fire(direction);
}

void StraightKnockBullet::OnTriggerEnter(Collider& other) {
    if (Actor* foe = Actor::FoeOn(other, _allianceType)) {
        // Pushes away from the shot's own position, ahead of the damage; a distance of 0 leaves
        // the push out.
        if (_knockDist > 0) foe->Knockback(Position(), _knockDist, false);
        Hit(*foe);
        OnFinish();
    } else if (IsWallOrProp(other)) {
        Splash();
        OnFinish();
    }
}

void DotDamageBullet::OnTriggerEnter(Collider& other) {
    if (Actor* foe = Actor::FoeOn(other, _allianceType)) {
        OnFinish();
        StateEffectManager::Instance()->AddEffect(foe, {.buffType = StateBuffType::DeBuff,
                                                        .effectType = StateEffectType::Poisoning,
                                                        .duration = _dotDuration,
                                                        .val1 = _attackPower});
    } else if (other.Self().HasTag(Tag::WALL)) {
        BulletPool::Instance()->ReturnObject(*this);
    } else if (other.Self().HasTag(Tag::OBSTACLE) && _allianceType == AllianceType::Player) {
        // Reached by the player side's shots only; a prop does not end those of the other side.
        if (Obstacle* obstacle = other.Self().Get<Obstacle>()) obstacle->Smash();
        OnFinish();
    }
}

void PlayerBullet::OnTriggerEnter(Collider& other) {
    StraightBullet::OnTriggerEnter(other);
    // For a prop the base call has already finished the shot, so from here on only the other
    // collider is used.
    Obstacle* obstacle = other.Self().Get<Obstacle>();
    if (obstacle && other.Self().HasTag(Tag::OBSTACLE)) obstacle->Smash();
}

}  // namespace drav
