#pragma once

#include "combat/actors/actor_types.h"
#include "combat/events/ani_event_sender.h"
#include "combat/feedback/hit_flash.h"
#include "combat/stats/item_ability.h"
#include "foundation/object_pool.h"
#include "foundation/sequence_ex.h"

#include <optional>

namespace drav {

class ActorSFX;
class Animator;
class BakedAnimator;
class InGameUIElement;
class PathAgent;
class Rigidbody;

/// Base of every combatant: its stats, its state machine, and how it is hit, thrown back and picks a target.
///
/// A change of state runs one `Set...` operation. An attack is a wait, a clip whose events deal the blow, and a second
/// wait. Subclasses differ by overriding these steps.
class Actor : public Component, public IAniEventReceiver {
public:
    /// The actor that a collider belongs to, if it is on another side than `side`.
    static Actor* FoeOn(const Collider& collider, AllianceType side);

    /// Sets it up for a new life, which begins with a tenth of a second of waiting.
    virtual void InitActor();
    /// Fills in the stats.
    virtual void InitData() {}
    virtual void SetActorScale(float scale);

    virtual bool IsDead() const { return _hp <= 0; }
    ActorState GetState() const { return _actorState; }
    /// Nothing when that is the state already.
    virtual void SetState(ActorState state);
    virtual void SetAnim(std::string_view name);
    void SetAnimSpeed(float speed);

    /// Takes the whole part of `damage`. False only when it was dead already.
    virtual bool BeHit(float damage, bool isCritical, AttackRangeType arType, UnitType unitType, Vec3 attackerPos);
    virtual bool BeHit(float damage, bool isCritical, Actor& attacker);
    /// Throws it away from a point; ignored during another knock-back.
    virtual void Knockback(Vec3 attacker, float magnitude, bool setCC);
    virtual void HpRecovery(int num);
    /// Shows the health on the bar.
    virtual void UpdateHp();
    /// Flattens it for a while, during which it cannot act.
    void HitCompressed(float duration);

    /// The factor of one hit's damage.
    virtual float GetCriticalChance() { return 0; }
    /// Where a hit on it is shown.
    Vec3 GetRangeHitPos() const;

    void SetAiPathMove(bool isMove);
    bool IsAIMoving() const;
    /// Sets the move speed in force, on the path agent too.
    void SetMoveSpeed(float speed);
    /// Colours the body at once, ending any flash.
    void SetBodyColor(Color color);

    /// Lays `_vecStoneWayPoint` out as a ring.
    void SetStoenMovePoint(int count);
    static Vec3 StoneCircle(Vec3 center, float radius, int i, int count);

    /// Plays a pooled effect, at a local position when it has a parent. Nothing for an empty name.
    virtual void CreateAttackEffect(Vec3 pos, std::string_view vfxName, Object* paents, float scale, bool isRot,
                                    std::optional<Vec3> normal = {});
    virtual void CreateAttackEffect(Vec3 pos, std::string_view vfxName, float scale, Quat rot);

    void OnAniEvent_Attack() override { SetAttack(); }
    void OnAniEvent_AttackEnd() override;
    void OnAniEvent_DeathBegin() override;
    void OnAniEvent_DeathEnd() override;

    /// Raised once a life.
    Event<Actor&> DieEventHandler;
    /// Raised with the amount of each hit and recovery.
    Event<Actor&, int> HpEventHandler;

    // Set by the template.
    AllianceType _allianceType = AllianceType::Natural;
    ArmyType _armyType = ArmyType::Ground;
    ArmyType _targetArmyType = ArmyType::All;
    AttackRangeType _attackRangeType = AttackRangeType::Melee;
    UnitType _unitType = UnitType::Normal;
    StateType _stateType = StateType::Basic;
    /// The row of the monster table.
    int _idx = 0;
    float _bodyRadius = 0;
    Vec3 _hpBarOffset{0, 3, 0};
    /// Names of pooled effects; empty for none.
    std::string _beginAttackVFX, _attackVFX, _skillVFX, _deadVFX, _hitVFX, _ciriticalVFX;
    float _hiteffectSize = 1;
    float _dieEffectSize = 1;
    Color _criticalColor{1, 0.53f, 0.2f, 1};
    std::string _projectileName;
    /// The fan of a shooter: how many shots, and the degrees between them.
    int _shootNum = 1;
    int _spreadAngle = 30;
    Ref<ModelRenderer> _renderer;
    Ref<AniEventSender> _aniEventSender;
    Ref<Object> _shadow;
    Ref<Object> _muzzle;
    std::vector<Ref<Object>> _rangeHitTargets;

    // The stats in force and, as `_default...`, as they were set up. Times are seconds, chances percentages.
    float _hp = 0, _hpMax = 0;
    float _attackPower = 0, _defaultAttackPower = 0;
    float _attackRange = 0, _defaultAttackRange = 0;
    float _attackDelay = 0, _defaultAttackDelay = 0;
    float _attackAnimSpeed = 0, _defaultAttackAnimSpeed = 0;
    /// Seconds between hits; the hero's default is hits per second instead.
    float _attackHitSpeed = 0.1f, _defaultAttackHitSpeed = 0.5f;
    float _moveSpeed = 0, _defaultMoveSpeed = 3;
    float _criticalPercent = 0, _defaultCriticalPercent = 0;
    /// A critical hit's damage in percent of a normal one's.
    float _criticalPower = 0, _defaultCriticalPower = 0;
    float _recognitionRange = 0;
    float _prjSpeed = 0, _prjArea = 0;
    /// All zero but for the hero.
    ItemAbility _itemAbility;

    bool _isImmortal = false;
    /// The last direction of travel or facing.
    Vec3 _direction = ZERO;
    /// Where it stood when it woke.
    Vec3 _initpos = ZERO;
    Ref<Actor> _goTarget;
    Ref<ActorSFX> _actorSFX;
    Ref<PathAgent> _aiPath;
    /// The hero's ring of directions, as points and as markers that turn with it.
    std::vector<Vec3> _vecStoneWayPoint;
    std::vector<Ref<Object>> _skillCirclePos;

protected:
    static constexpr float SPAWN_GUARD_SECONDS = 0.1f;
    /// Effects on the floor are lifted to this height.
    static constexpr float FLOOR_EFFECT_HEIGHT = 0.1f;

    void OnAwake() override;
    void OnDisable() override;
    void OnUpdate() override;
    void OnLateUpdate() override { FollowHp(); }

    virtual Routine SetInitAttackTimer();

    // Entering a state.
    virtual void SetIdle();
    /// False when the attack does not take place after all.
    virtual bool SetBeginAttack();
    virtual void SetEndAttack();
    virtual void SetBeginMove();
    virtual void SetDie();
    virtual void SetCC();
    virtual void SetBeginWorkingAround() {}
    virtual void SetWorkingAround() {}
    virtual void SetSkipAttack() {}

    // Seeking and attacking.
    virtual Actor* SearchEnemy();
    /// Picks the target and the state that follows from it.
    virtual void SetSearchActor();
    /// One frame of walking, for an actor without a path agent.
    virtual void SetMove();
    virtual void LookTarget();
    virtual Routine DelayBeginAttack();
    /// The moment of the blow.
    virtual void SetAttack() {}
    virtual Routine AfterAttackDelay();
    virtual void DamageTarget();
    virtual std::string_view ChangeWtypeAnim(std::string_view name) const { return name; }

    /// Makes the target's near edge the destination.
    void AimAtTarget();
    bool IsDestinationInReach() const;
    /// Attacks if the destination is in reach, and else sets off towards it.
    void AttackOrApproach();
    void SetPathTarget(Object* target);

    // Being hit.
    virtual void HitImmortal() {}
    virtual void HitTween() {}
    virtual void DamageText(float /*damage*/, float /*size*/, std::optional<Color> /*color*/) {}
    virtual void DieMotion();
    virtual void DropEquipItem() {}
    virtual void DropStoneItem() {}
    virtual void EanbleColliders(bool enable);

    void LoseHealth(float damage) { _hp = std::max(0.0f, _hp - std::floor(damage)); }
    /// The number, the sound and the event of a hit that was taken.
    void ReportHit(float damage, bool isCritical);
    void ShowShadow(bool show);
    /// Starts a knock-back that nothing forbids. `jumpEndsCC` extends `setCC` to an actor without a body.
    void ThrowBack(Vec3 attacker, float magnitude, bool setCC, bool jumpEndsCC);

    // The health bar.
    virtual void CreateHp() {}
    virtual void FollowHp();
    /// Rents the bar of that template, in place of any that it has.
    void RentHpBar(std::string_view name);
    void ReturnHpBar();
    /// Where damage numbers start.
    Vec3 OverheadPosition() const { return WithY(Position(), 0) + _hpBarOffset; }

    ActorState _actorState = ActorState::Waiting;
    /// Whether it may move by itself: not during a knock-back or a stun.
    bool _canAccessable = false;
    /// True during the spawn guard, when a target in reach is not attacked yet.
    bool _waitingAttack = false;
    Vec3 _destPosition = ZERO;
    Color _bodyColor = CLEAR;
    HitFlash _hitFlash;
    Tween _knockBackSeq;
    Ref<InGameUIElement> _hpBar;
    Ref<Rigidbody> _rigidBody;
    /// A model has one of these two.
    Ref<Animator> _anim;
    Ref<BakedAnimator> _animInstancing;

private:
    void EndKnockback(bool endCC);

    std::unique_ptr<SequenceEx> _compressedSeq;
    float _defaultBodyRadius = 0;
    Vec3 _defaultHpBarOffset = ZERO;
    float _defaultDieEffectsize = 1;
};

class ActorPool : public ObjectPool<Actor> {};

}  // namespace drav
