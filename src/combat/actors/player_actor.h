#pragma once

#include "combat/actors/actor.h"

namespace drav {

class PlayerAttckEffect;

/// For components on the hero's object that set themselves up once the hero has its stats.
class IInitActorReceiver {
public:
    virtual void OnInitActor() = 0;

protected:
    ~IInitActorReceiver() = default;
};

/// The hero. It moves by the joystick or, in auto-play, by its path agent, and never swings: while its animation
/// speed is above 0, the whirl hits everything in reach at a fixed interval. Dead, it keeps its last state.
class PlayerActor : public Actor {
public:
    /// The scale of a whirl's look for each unit of reach.
    static constexpr float WHIRL_SCALE_PER_RANGE = 0.66f;

    using Actor::BeHit;

    void InitActor() override;
    void InitData() override;
    void SetState(ActorState state) override;
    void SetAnim(std::string_view name) override;
    bool BeHit(float damage, bool isCritical, AttackRangeType arType, UnitType unitType, Vec3 attackerPos) override;
    void Knockback(Vec3 attacker, float magnitude, bool setCC) override;
    void OnCollisionEnter(const Collision& collision) override;
    void OnAniEvent_Attack() override {}
    void OnAniEvent_AttackEnd() override {}
    void OnAniEvent_Death() override { DieEventHandler(*this); }

    void Revival();
    void HealHp(float hp);
    /// Plays a pooled effect on the hero; nothing for an empty name.
    void GetBuffEffect(std::string_view name);
    /// Shows or hides the ring on the floor that marks an ability's reach.
    void SkillRange(float size, bool active);
    float DamageReduction(AttackRangeType arType, UnitType unitType, float damage) const;
    float DamageReduction(const Actor* attacker, float damage) const;

    void SetAIPath(bool isSet) { SetAiPathMove(isSet); }
    void ClearDestination() { SetPathTarget(nullptr); }
    /// What auto-play should head for: a monster or an unused shrine; null for neither.
    Object* SearchAutoEnemy();

    // The whirl.
    /// One hit on everything in reach.
    void AttackDamage();
    float GetCriticalChance() override;
    void SetAnimationSpeed(float speed);
    float GetAnimationSpeed() const { return _currentAnimSpeed; }
    /// Switches to the look of level `lv`, counted from 1; with `isUp` and `isEffect`, after a flourish.
    void UpdateAttackEffect(int lv, bool isUp, bool isEffect);
    /// Eases every look of the whirl to that scale.
    void ResizeWhirl(float scale);
    /// These two set the stats to so many level steps above their defaults.
    void SetSpeedSteps(int steps);
    void SetRangeSteps(int steps);
    /// The animation speed that belongs to a level of the whirl.
    float AnimationSpeedOf(int level) const;

    // Set by the template.
    int _circleCount = 20;
    float _hitImmortalTime = 0.1f;
    /// The anchor of the whirl, the ring markers and effects on the hero.
    Ref<Object> _effectPosParent;
    Ref<Object> _attackPowerUpEffect;
    Ref<Object> _sprSkillRange;
    Ref<Object> _goPlayerModel;
    bool _isMoveBuff = false;
    float _moveBuffValue = 0;

    // From the hero's table row and equipment.
    float _hPRegen = 0;
    float _mBPlus = 0, _mBMinus = 0;
    /// Percent gained with each level of the whirl.
    float _rangeUp = 0, _atkSpdUp = 0, _wAniSpdUp = 0, _mvSpdUp = 0;
    int _mBLvMax = 0;
    float _dodgeRate = 0;
    float _feverMax = 0, _feverMinus = 0;

private:
    void OnStart() override;
    void OnUpdate() override;
    void OnPhysicsStep() override;

    void SetSearchActor() override;
    void SetBeginMove() override { SetAnim("Run"); }
    void SetMove() override {}
    void SetEndAttack() override;
    Routine DelayBeginAttack() override;
    std::string_view ChangeWtypeAnim(std::string_view name) const override;
    void HitImmortal() override;
    void HitTween() override;
    void DamageText(float damage, float size, std::optional<Color> color) override;
    void DamageText(std::string_view message, float size);
    void DieMotion() override;
    void CreateHp() override;

    template <class Stats>
    void CopyTuning(const Stats& stats);
    bool IsSteeredByAutoPlay() const;
    void ChooseDestination();
    Routine HoldFor(bool PlayerActor::*flag, float seconds);
    Routine ShowHitView();

    void SetUpWhirl();
    void StartWhirlSound();
    Routine HitRoutine();
    /// True for a critical hit.
    bool Strike(Actor& target);
    void ShowWhirl(int level, bool setSpeed);

    Vec3 _forward = FORWARD, _right = RIGHT;
    /// The joystick's two axes, turned into the world.
    Vec3 _horizontal = ZERO, _vertical = ZERO;
    /// Auto-play is steering, since the screen is not being touched.
    bool _isAutoing = false;
    bool _isKnockImmortal = false;
    float _kBDis = 0, _kBDelay = 0;
    float _heartDropPercent = 0;
    RoutineHandle _hitView;

    /// One look for each level.
    std::vector<Ref<Object>> _attackEffectArray;
    Ref<PlayerAttckEffect> _attackEffect;
    int _attackEffectLevel = 1;
    int _attackSoundSFX = -1;
    float _currentAnimSpeed = 0;
};

}  // namespace drav
