#include "combat/effects/debuffs.h"

#include "combat/actors/actor.h"
#include "combat/feedback/vfx_effect.h"

namespace drav {

void Stun::BeginEffect() {
    _currentValue = std::exchange(_target->_moveSpeed, 0.0f);
    _target->SetState(ActorState::CC);
}

void Stun::FinishEffect() {
    // A speed of 0 was a freeze's, which restores the speed itself and may have done so by now.
    if (_currentValue > 0) _target->_moveSpeed = _currentValue;
    if (!_target->IsDead()) _target->SetState(ActorState::Idle);
}

void Ice::BeginEffect() {
    if (_target->_unitType == UnitType::Boss) return;
    _target->SetAnimSpeed(0);
    _target->SetMoveSpeed(0);
    CreateEffect("FX_Cold_ShockWave_Hit", _target->Position());
    _target->SetBodyColor(BLUE);
}

void Ice::FinishEffect() {
    if (_target->_unitType == UnitType::Boss) return;
    _target->SetMoveSpeed(_target->_defaultMoveSpeed);
    EffectPool::Dismiss(_goEffect);
    _target->SetAnimSpeed(1);
    _target->SetBodyColor(CLEAR);
    // One that set off while frozen stands still in that state until it is made to decide again.
    if (_target->GetState() == ActorState::BeginMove) _target->SetState(ActorState::Idle);
}

void DotDamage::ProcessEffect() {
    _dotTimer += Time::Delta();
    if (_dotTimer <= 1) return;
    _dotTimer = 0;
    _target->BeHit(_val1, false, AttackRangeType::Range, UnitType::Minion, _target->Position());
}

void SlowMove::BeginEffect() {
    _target->_moveSpeed -= _target->_moveSpeed * _val1 * 0.01f;
}

void SlowMove::FinishEffect() {
    _target->SetMoveSpeed(std::max(_target->_moveSpeed, _target->_defaultMoveSpeed));
}

}  // namespace drav
