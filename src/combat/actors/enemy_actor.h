#pragma once

#include "combat/actors/actor.h"

namespace drav {

struct MonsterSpec;

enum class TrackingType {
    InArea,    ///< Wanders where it is, and attacks only what comes within reach.
    Infinity,  ///< Chases, and never gives up a target.
};

/// Base of the monsters. Its stats come from the monster table and its level; it warns before it attacks, may skip
/// an attack, and at death leaves its loot and goes back to the actor pool.
class EnemyActor : public Actor {
public:
    using Actor::BeHit;

    void InitActor() override;
    void InitData() override;
    bool BeHit(float damage, bool isCritical, AttackRangeType arType, UnitType unitType, Vec3 attackerPos) override;
    void OnAniEvent_Attack() override;

    /// Drops a heart, by the hero's chance for one.
    virtual void DropHP();
    /// Flings the body away from the hero, and then calls `EndDieEnemy`.
    void DieKnockback(float magnitude, bool ratation);

    // Set by the template.
    TrackingType _trackingType = TrackingType::InArea;
    /// How far it wanders from where it spawned, for how long at most, and how long it pauses.
    float _workingRange = 2;
    float _workingTime = 3;
    float _workingDelayTime = 1;

    // Set by the spawner.
    int _level = 1;
    int _dropCoin = 0;
    /// The marker that it wanders towards.
    Ref<Object> _workingDest;

protected:
    static constexpr Vec3 RAY_CAST_HEIGHT{0, 0.5f, 0};

    void OnDisable() override;
    void OnDestroy() override;
    void OnUpdate() override;

    Actor* SearchEnemy() override;
    void SetSearchActor() override;
    void LookTarget() override;
    bool SetBeginAttack() override;
    void SetAttack() override { HideAttackAlarm(); }
    void SetSkipAttack() override;
    void SetBeginWorkingAround() override;
    void SetWorkingAround() override;
    void SetDie() override;

    /// The pause that stands in for an attack.
    virtual Routine SkipAttack();
    /// One frame of a pause, and of a wander.
    virtual void DelayWorking();
    virtual void CheckWorkingTime();
    /// Starts wandering unless it is at it already or has arrived.
    void WanderIfFree();
    bool IsWandering() const;
    void PlaceWanderPoint();
    bool HasReachedDestination() const;
    /// Rolls its body along `velocity` and turns to face it, for the kinds that travel in straight lines.
    void Travel(Vec3 velocity);

    void ShowAttackAlarm();
    void HideAttackAlarm();
    void CreateHp() override;
    /// Takes the display's boss bar as its own.
    void UseBossBar(float health, float maximum);
    void FollowHp() override;
    void HitTween() override;
    void DamageText(float damage, float size, std::optional<Color> color) override;
    /// The knock-back of a hit that it survived.
    void Recoil(Vec3 attackerPos, bool setCC);
    /// Applies a hit and shows it; false when it had no effect.
    bool TakeHit(float damage, bool isCritical);
    /// Everything that follows the killing blow, with the death effect shown at that scale and place.
    void Perish(Vec3 effectPosition, float effectScale);

    void DieMotion() override;
    virtual void EndDieEnemy() {}
    virtual void DropExp();
    virtual void DropFeverPoint();
    virtual void DropCoinBySpecData();
    void DropEquipItem() override;
    void DropStoneItem() override;
    void ReturnToPool();

    Ref<Actor> _player;
    const MonsterSpec* _specData = nullptr;
    Vec3 _stayPosition = ZERO;
    /// Set by the wandering kinds, to keep from setting off again.
    bool _isArrive = false;

private:
    void ForgetLastLife();
    void SetMoveAttack();
    bool IsElite() const { return _unitType == UnitType::Boss || _unitType == UnitType::Champion; }

    Ref<InGameUIElement> _attackAlarm;
    float _workingTimeTicker = 0;
    float _attackAnimationTime = 2;
    /// The lunge: its impulse for each unit of distance, and the distance when the attack began.
    Vec3 _attackForce = ZERO;
    float _maxAttackDistance = 0;
    float _atkRate = 0;
    float _kBDis = 0;
    int _feverPlus = 0;
    Tween _dieKnockBackSeq;
};

}  // namespace drav
