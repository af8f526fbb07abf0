/*
 * Sets an actor's stats while a buff lasts. Starting from the default lets `BeginEffect` run again
 * at a higher level without stacking on its own earlier raise. `FastMove` builds on the present
 * speed instead, and inherits a finish that returns to the default.
 */
#include "combat/effects/stat_buffs.h"

#include "combat/actors/player_actor.h"
#include "run/select_level_up.h"

namespace drav {
namespace {

constexpr float SHRINK_SECONDS = 0.5f;

float RaisedBy(float base, float percent, int level) {
    // A base of 4 with 10 percent at level 3 gives 4 + 4 * 0.1 * 3 = 5.2.
    return base + base * percent * 0.01f * static_cast<float>(level);
}

}  // namespace

void MoveSpeedUp::BeginEffect() {
    if (_target->_aiPath) _target->SetMoveSpeed(RaisedBy(_target->_defaultMoveSpeed, _val1, _lv));
}

void MoveSpeedUp::FinishEffect() {
    _target->SetMoveSpeed(_target->_defaultMoveSpeed);
}

void FastMove::BeginEffect() {
    // Here `_val1` is a fraction, not a percentage: 0.5 takes a speed of 4 to 6.
    _target->_moveSpeed += _target->_moveSpeed * _val1;
}

void AttackPowerUp::BeginEffect() {
    _target->_attackPower = RaisedBy(_target->_defaultAttackPower, _val1, _lv);
}

void AttackPowerUp::FinishEffect() {
    _target->_attackPower = _target->_defaultAttackPower;
    const auto* player = dynamic_cast<PlayerActor*>(_target.Get());
    if (!player) return;
    if (player->_attackPowerUpEffect) player->_attackPowerUpEffect->SetActive(false);
    Tweens::Scale(*player->_goPlayerModel, ONE, SHRINK_SECONDS);
}

void CriricalPercentUp::BeginEffect() {
    // Points are added, not scaled: a default of 5 with 3 a level is 11 at level 2.
    _target->_criticalPercent = _target->_defaultCriticalPercent + _val1 * static_cast<float>(_lv);
}

void CriricalPercentUp::FinishEffect() {
    _target->_criticalPercent = _target->_defaultCriticalPercent;
}

void CriticalPowerUp::BeginEffect() {
    _target->_criticalPower = _target->_defaultCriticalPower + _val1 * static_cast<float>(_lv);
}

void CriticalPowerUp::FinishEffect() {
    _target->_criticalPower = _target->_defaultCriticalPower;
}

void LevelUp::BeginEffect() {
    if (auto* levels = _target->Self().Get<SelectLevelUp>()) levels->SetSpeedUp(false);
}

}  // namespace drav
