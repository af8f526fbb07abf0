// The hero's whirl: its hits, its levels and its looks.

#include "combat/actors/player_actor.h"
#include "combat/actors/player_attck_effect.h"
#include "combat/events/actor_sfx.h"
#include "combat/feedback/vfx_effect.h"
#include "engine/core/random.h"
#include "foundation/sound_manager.h"
#include "foundation/util.h"
#include "run/actor_manager.h"
#include "run/game_manager.h"
#include "run/obstacle.h"
#include "run/obstacle_manager.h"
#include "tables/local_data_reader.h"

namespace drav {
namespace {

/// From this share of the reach outwards, a hit gets the edge bonus.
constexpr float EDGE_SHARE = 0.7f;
constexpr float CRITICAL_SHAKE = 1;
constexpr float CRITICAL_SHAKE_SECONDS = 0.1f;
constexpr float RESIZE_SECONDS = 1;

// A level without a row counts as 0. ShowWhirl asks for level 0 whenever it shows level 1, where
// zero steps cancel the value anyway.
float AniSpdOf(int level) {
    const MainBuffLevel* row = LocalDataReader::GetMainBuffLevel(level);
    return row ? row->AniSpd : 0;
}

// Steps add up on the base and do not compound: a base of 2 at 10 percent over 3 steps gives 2.6.
float Stepped(float base, float percentPerStep, int steps) {
    return base + base * (percentPerStep * static_cast<float>(steps) * 0.01f);
}

}  // namespace

void PlayerActor::SetUpWhirl() {
    StartRoutine(HitRoutine());
    const float scale = WHIRL_SCALE_PER_RANGE * _attackRange;
    _attackEffectArray.clear();
    for (int i = 0; i < LocalDataReader::GetMainBuffMaxLevel(); ++i) {
        // Index 0 holds the look of level 1, so ShowWhirl subtracts one from its level.
        Object& look = Ref(EffectPool::PlayOn(*_effectPosParent, fmt::format("WheelEffect_{}", i)))->Self();
        look.SetLocalScale({scale, 1, scale});
        look.SetActive(false);
        _attackEffectArray.emplace_back(&look);
    }
    _attackEffectLevel = 1;
    ShowWhirl(_attackEffectLevel, true);
    StartWhirlSound();
}

void PlayerActor::StartWhirlSound() {
    _attackSoundSFX = SoundManager::Instance()->PlaySFXLoop("WhirlSwing", 1, _currentAnimSpeed);
}

// The wait is read anew each round, so a change by SetSpeedSteps counts from the next wait on. At
// an animation speed of 0 the loop keeps running but lands no hits.
Routine PlayerActor::HitRoutine() {
    while (true) {
        co_await Seconds(_attackHitSpeed);
        if (_currentAnimSpeed > 0) Guarded([this] { AttackDamage(); });
    }
}

void PlayerActor::AttackDamage() {
    if (IsDead()) return;
    bool anyCritical = false;
    const auto targets = ActorManager::Instance()->GetNearstEnemys(_allianceType, Position(), _attackRange, _armyType);
    // The operator does not short-circuit: with a logical or, the first critical would spare the
    // targets after it.
    for (Actor* target : targets) anyCritical |= Strike(*target);

    const auto obstacles = ObstacleManager::Instance()->GetNearstObstacles(Position(), _attackRange);
    for (Obstacle* obstacle : obstacles) {
        obstacle->BeHit(_attackPower, false);
        CreateAttackEffect(obstacle->GetRangeHitPos(), _hitVFX, nullptr, obstacle->_hiteffectSize, true,
                           Normalized(obstacle->Position() - Position()));
    }

    if (!_actorSFX || (targets.empty() && obstacles.empty())) return;
    anyCritical ? _actorSFX->PlayCriticalHitSFX() : _actorSFX->PlayHitSFX();
}

bool PlayerActor::Strike(Actor& target) {
    const Vec3 direction = Normalized(target.Position() - Position());
    const float factor = GetCriticalChance();
    float damage = std::rint(factor * _itemAbility.CalculateAttackPower(_attackPower, target));
    const float edge = EDGE_SHARE * _attackRange;
    if (Util::DistanceNoSqrt(Position(), target.Position()) - target._bodyRadius >= edge * edge) {
        damage += std::trunc(_itemAbility.CalculateEdgePower(damage));
    }

    // A _criticalPower of 100 or less gives a factor of at most 1, so even a lucky roll lands as
    // an ordinary hit.
    if (factor <= 1) {
        target.BeHit(damage, false, *this);
        CreateAttackEffect(target.GetRangeHitPos(), _hitVFX, nullptr, target._hiteffectSize, true, direction);
        return false;
    }
    target.BeHit(std::floor(damage + _itemAbility.CalculateCritlcalPower()), true, *this);
    CreateAttackEffect(WithY(target.Position(), FLOOR_EFFECT_HEIGHT), _ciriticalVFX, nullptr, _hiteffectSize, true,
                       direction);
    StartRoutine(GameManager::Instance()->ShackCamera(CRITICAL_SHAKE, CRITICAL_SHAKE_SECONDS));
    return true;
}

// Returns a damage factor, not a chance: 1 for an ordinary hit, 1.5 for a critical at a
// _criticalPower of 150.
float PlayerActor::GetCriticalChance() {
    return Random::Percent() < _criticalPercent ? _criticalPower * 0.01f : 1;
}

void PlayerActor::SetAnimationSpeed(float speed) {
    _currentAnimSpeed = speed;
    SetAnimSpeed(speed);
    if (_attackSoundSFX != -1) SoundManager::Instance()->SetPitchLoopSFX(_attackSoundSFX, speed);
}

float PlayerActor::AnimationSpeedOf(int level) const {
    return _defaultAttackHitSpeed / 3 * AniSpdOf(level);
}

void PlayerActor::SetSpeedSteps(int steps) {
    _attackAnimSpeed = Stepped(_defaultAttackAnimSpeed, _wAniSpdUp, steps);
    // The default is a rate, the result a wait in seconds: a rate of 2 with 25 percent over 4
    // steps becomes 4, hence 0.25. The constant is the shortest wait allowed.
    _attackHitSpeed =
        std::max(1 / Stepped(_defaultAttackHitSpeed, _atkSpdUp, steps), Definition::PLAYER_ATTACK_SPEED_MAX);
}

void PlayerActor::SetRangeSteps(int steps) {
    _attackRange = Stepped(_defaultAttackRange, _rangeUp, steps);
}

void PlayerActor::ResizeWhirl(float scale) {
    // The hidden looks are scaled too, so that a later change of level brings up one of the same
    // size.
    for (const Ref<Object>& look : _attackEffectArray) Tweens::Scale(*look, {scale, 1, scale}, RESIZE_SECONDS);
}

void PlayerActor::UpdateAttackEffect(int lv, bool isUp, bool isEffect) {
    if (lv == 0 || IsDead()) return;
    _attackEffectLevel = lv;
    if (!isUp || !isEffect) return ShowWhirl(lv, isUp);

    const auto swapAtEnd = [this](VfxEffectState state) {
        // The level is read when the effect ends, so a change made while it played wins over the
        // one that started it.
        if (state == VfxEffectState::End && !IsDead()) ShowWhirl(_attackEffectLevel, true);
    };
    EffectPool::PlayOn(*_effectPosParent, "FX_WheelEffect_Levelup", _attackEffect->Self().LocalPosition(), 1,
                       {this, swapAtEnd});
}

// Levels count from 1; level 0, or one beyond the looks built in SetUpWhirl, makes at() throw.
void PlayerActor::ShowWhirl(int level, bool setSpeed) {
    if (_attackEffect) _attackEffect->Self().SetActive(false);
    _attackEffect = _attackEffectArray.at(level - 1)->Get<PlayerAttckEffect>();
    if (setSpeed) {
        const float steps = static_cast<float>(level - 1);
        _attackEffect->AttackSpeedUp(_defaultAttackHitSpeed + _wAniSpdUp / 3 * AniSpdOf(level - 1) * steps * 0.01f);
    }
    _attackEffect->Self().SetActive(true);
}

}  // namespace drav
