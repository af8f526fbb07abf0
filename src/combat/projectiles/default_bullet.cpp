/*
 * Carries a shot from arming to its return. Init stores damage, lifetime, owner and guide, and
 * Move adds up the time on each update. A contact or the end of that time leads to OnFinish, which
 * shows the effect, returns the shot, hides the guide and raises the handler.
 */
#include "combat/projectiles/default_bullet.h"

#include "combat/actors/actor.h"
#include "combat/feedback/guide_2d.h"
#include "combat/feedback/vfx_effect.h"
#include "combat/scenery.h"
#include "engine/physics/physics.h"
#include "foundation/sound_manager.h"
#include "run/actor_manager.h"

namespace drav {

void DefaultBullet::Init(AllianceType allianceType, Actor* /*target*/, float attackPower, float bulletSpeed,
                         float duration, float splashRange, Guide2D* guide2D) {
    _allianceType = allianceType;
    // Rounded down once here, so direct and splash hits deal the same whole amount: 12.7 becomes
    // 12.
    _attackPower = std::floor(attackPower);
    _bulletSpeed = bulletSpeed;
    _duration = duration;
    _splashRange = splashRange;
    _guide2D = guide2D;
    _timeFromFired = 0;
    if (!_rbody) _rbody = Self().Get<Rigidbody>();
}

void DefaultBullet::Init(Actor& myActor, Actor* target, float attackPower, float bulletSpeed, float duration,
                         float splashRange, Guide2D* guide2D) {
    _myActor = &myActor;
    Init(myActor._allianceType, target, attackPower, bulletSpeed, duration, splashRange, guide2D);
}

void DefaultBullet::Move(float detaTime) {
    _timeFromFired += detaTime;
    if (_timeFromFired > _duration) OnFinish();
}

bool DefaultBullet::IsWallOrProp(const Collider& collider) {
    return collider.Self().HasTag(Tag::WALL) || collider.Self().HasTag(Tag::OBSTACLE);
}

void DefaultBullet::OnTriggerEnter(Collider& other) {
    // A foe that is touched takes the hit alone, as the splash is kept for walls and props.
    // Contact with anything else leaves the shot flying.
    if (Actor* foe = Actor::FoeOn(other, _allianceType)) {
        Hit(*foe);
        OnFinish();
        PlayHitSound();
    } else if (IsWallOrProp(other)) {
        if (Splash()) PlayHitSound();
        OnFinish();
    }
}

void DefaultBullet::Hit(Actor& victim) {
    if (_myActor) {
        victim.BeHit(_attackPower, false, *_myActor);
    } else {
        victim.BeHit(_attackPower, false, AttackRangeType::Range, UnitType::Minion, Position());
    }
}

bool DefaultBullet::Splash() {
    const auto& actors = ActorManager::Instance();
    // Without a manager there is no splash either, and the caller then plays no hit sound. Past
    // this check the result is true even if nobody stood in range.
    if (_splashRange <= 0 || !actors) return false;
    for (Actor* foe : actors->GetNearstEnemys(_allianceType, Position(), _splashRange, ArmyType::All)) Hit(*foe);
    return true;
}

void DefaultBullet::PlayHitSound() const {
    SoundManager::Instance()->PlaySFX(_hitSFX);
}

void DefaultBullet::OnFinish() {
    if (!_hitEffectName.empty()) EffectPool::Play(_hitEffectName, Position());
    BulletPool::Instance()->ReturnObject(*this);
    if (const Ref<Guide2D> guide = std::exchange(_guide2D, nullptr)) guide->Hide();
    // The handlers are moved out before they run, so the next rental starts without them.
    std::exchange(FinishHandler, {})(*this);
}

DefaultBullet* BulletPool::Rent(std::string_view name, Vec3 position, Quat rotation) {
    DefaultBullet* bullet = Instance()->RentalObject(name);
    if (!bullet) return nullptr;
    bullet->Self().SetPosition(position);
    bullet->Self().SetRotation(rotation);
    return bullet;
}

}  // namespace drav
