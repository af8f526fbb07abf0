#pragma once

#include "combat/actors/actor_types.h"
#include "foundation/object_pool.h"

namespace drav {

class Actor;
class Guide2D;
class Rigidbody;

/// How a shooter has to aim a projectile: along a direction, or at a point.
enum class BulletType { StraightBullet, ParabolaBullet };

/// Base of the shots: rent one, place it, call `Init`, then `Fire`. It hits the first actor of the other side that it
/// touches, splashes on a wall or prop, and then, or when its time is up, goes back to its pool.
class DefaultBullet : public Component {
public:
    /// The usual life of a shot, in seconds.
    static constexpr float LIFETIME = 5;

    /// Without an owner, its hits count as those of a ranged minion.
    virtual void Init(AllianceType allianceType, Actor* target, float attackPower, float bulletSpeed, float duration,
                      float splashRange, Guide2D* guide2D = nullptr);
    virtual void Init(Actor& myActor, Actor* target, float attackPower, float bulletSpeed, float duration,
                      float splashRange, Guide2D* guide2D = nullptr);
    virtual void Fire(Vec3 /*target*/) { _timeFromFired = 0; }
    virtual BulletType GetBulletType() const { return BulletType::StraightBullet; }
    void OnTriggerEnter(Collider& other) override;

    /// Raised once when it finishes, and then cleared.
    Event<DefaultBullet&> FinishHandler;

    // Set by the template or the shooter.
    std::string _hitEffectName;
    std::string _hitSFX;
    /// How long a poison shot poisons.
    float _dotDuration = 0;
    /// The height of an arcing shot for each unit of its length.
    float _height = 0.5f;

protected:
    void OnUpdate() override { Move(Time::Delta()); }
    virtual void Move(float detaTime);
    virtual void OnFinish();

    static bool IsWallOrProp(const Collider& collider);
    void Hit(Actor& victim);
    /// Hits every foe within the splash range; false when it has none.
    bool Splash();
    void PlayHitSound() const;

    AllianceType _allianceType = AllianceType::Enemy;
    float _attackPower = 0;
    float _bulletSpeed = 0;
    float _timeFromFired = 0;
    Ref<Rigidbody> _rbody;

private:
    Ref<Actor> _myActor;
    /// Hidden when the shot finishes.
    Ref<Guide2D> _guide2D;
    float _duration = LIFETIME;
    float _splashRange = 0;
};

class RangeWeapon : public DefaultBullet {};

class BulletPool : public ObjectPool<DefaultBullet> {
public:
    /// Rents a shot and places it; null for an unknown name.
    static DefaultBullet* Rent(std::string_view name, Vec3 position, Quat rotation = NO_ROTATION);
};

}  // namespace drav
