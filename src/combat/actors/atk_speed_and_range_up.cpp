/*
 * Turns holding or releasing the pointer into a running charge, and the charge into a level.
 * `OnUpdate` calls `Charge` or `Drain`; when the charge crosses one of the level's bounds,
 * `SetSpeedUp` or `SetCurrentSpeed` changes `_lv`, and `ApplyLevel` derives speeds, range and new
 * bounds from it. `OnInitActor` must have run first, as it fills the bounds and rates that each
 * frame uses.
 */
#include "combat/actors/atk_speed_and_range_up.h"

#include "engine/input/input.h"
#include "tables/local_data_reader.h"

namespace drav {
namespace {

constexpr float WHIRL_SCALE_PER_RANGE = 0.4f;
constexpr float SLOWEST_FIRST_LEVEL_SPIN = 0.5f;

float ChargeOf(int level) {
    // A level without a row costs nothing, so sums may run over it.
    const MainBuffLevel* row = LocalDataReader::GetMainBuffLevel(level);
    return row ? row->MaxTime : 0;
}

float ChargeBelow(int level) {
    float sum = 0;
    for (int below = 0; below < level; ++below) sum += ChargeOf(below);
    return sum;
}

}  // namespace

void AtkSpeedAndRangeUp::OnAwake() {
    _target = Self().Get<PlayerActor>();
}

void AtkSpeedAndRangeUp::OnInitActor() {
    _maxTime = ChargeBelow(std::min(_currentMaxBuffLevel, LocalDataReader::GetMainBuffMaxLevel()));
    _currentMaxBuffLevel = _target->_mBLvMax;
    _prevMaxTime = ChargeOf(_lv - 1);
    _currentMaxTime = ChargeOf(_lv);
    _currentAniSpd = _target->AnimationSpeedOf(_lv - 1);
    _maxAniSpd = _target->AnimationSpeedOf(_lv);
    _currentMoveSpeed = _target->_moveSpeed;
    _remineSpeed = (_maxAniSpd - _target->GetAnimationSpeed()) / _currentMaxTime;
}

void AtkSpeedAndRangeUp::OnUpdate() {
    if (_target->IsDead()) return;
    const float bonus = _target->_isMoveBuff ? _target->_moveBuffValue * 0.01f : 0;
    // Worked out from the level's own speed each frame, so the buff does not pile up: 4 with a
    // buff of 25 stays at 5.
    _target->_moveSpeed = _currentMoveSpeed + _currentMoveSpeed * bonus;
    if (Input::IsPointerHeld() ? Charge() : Drain()) ChangeValueHandler(remainTime / (_currentMaxTime - _prevMaxTime));
}

bool AtkSpeedAndRangeUp::Charge() {
    if (_lv >= _currentMaxBuffLevel) {
        ChangeResetHandler();
        // Pins the charge at the cap, so that draining starts from there however long the pointer
        // was held.
        _timeTicker = _maxTime;
        return false;
    }
    _regeneration.Reset();
    _timeTicker += _target->_mBPlus * Time::Delta();
    remainTime = _timeTicker - _prevMaxTime;
    if (_timeTicker > _currentMaxTime) SetSpeedUp(false);
    _target->SetAnimationSpeed(_target->GetAnimationSpeed() + _remineSpeed * Time::Delta());
    if (_lv == 1) _target->SetAnimSpeed(std::max(_target->GetAnimationSpeed(), SLOWEST_FIRST_LEVEL_SPIN));
    return true;
}

bool AtkSpeedAndRangeUp::Drain() {
    _regeneration.Advance(*_target);
    const float drained = _target->_mBMinus * Time::Delta();
    // The level's lower speed is the floor; going below it takes a drop in level.
    _target->SetAnimationSpeed(std::max(_target->GetAnimationSpeed() - _remineSpeed * drained, _currentAniSpd));
    if (_timeTicker <= 0) return false;
    _timeTicker -= drained;
    remainTime = _timeTicker - _prevMaxTime;
    // Level 1 has no level below it, so there the charge just runs down to zero.
    if (_lv > 1 && _prevMaxTime >= _timeTicker) SetCurrentSpeed();
    return true;
}

void AtkSpeedAndRangeUp::SetSpeedUp(bool isEffect) {
    if (_lv >= _currentMaxBuffLevel) {
        Log::Info("{} : {}", _currentMaxBuffLevel, _lv);
        _timeTicker = _maxTime;
        return;
    }
    // Raised first, because `ApplyLevel` reads `_lv`.
    ++_lv;
    ApplyLevel();
    _target->SetAnimationSpeed(_currentAniSpd);
    _target->UpdateAttackEffect(_lv, true, isEffect);
    ChangeLevelHandler(_lv);
}

void AtkSpeedAndRangeUp::SetCurrentSpeed() {
    --_lv;
    _target->UpdateAttackEffect(_lv, false, false);
    ApplyLevel();
    // Starts at the upper speed of the lower level, from which `Drain` then lowers it.
    _target->SetAnimationSpeed(_maxAniSpd);
    ChangeLevelHandler(_lv);
}

void AtkSpeedAndRangeUp::ApplyLevel() {
    const int steps = _lv - 1;
    // Level 1 is the plain default. With a default of 3 and `_mvSpdUp` of 10, level 3 has two
    // steps and gives 3 * 1.2 = 3.6.
    _currentMoveSpeed = _target->_defaultMoveSpeed * (1 + _target->_mvSpdUp * static_cast<float>(steps) * 0.01f);
    _target->_moveSpeed = _currentMoveSpeed;
    _target->SetSpeedSteps(steps);
    _target->SetRangeSteps(steps);
    _target->ResizeWhirl(WHIRL_SCALE_PER_RANGE * _target->_attackRange);
    _currentAniSpd = _target->AnimationSpeedOf(_lv - 1);
    _maxAniSpd = _target->AnimationSpeedOf(_lv);
    _remineSpeed = (_maxAniSpd - _currentAniSpd) / ChargeOf(_lv);
    SetTime();
}

void AtkSpeedAndRangeUp::SetTime() {
    // If levels 1 and 2 cost 5 and 8 and level 0 nothing, level 2 runs from 5 to 13, and a charge
    // of 9 is reported as 0.5.
    _prevMaxTime = ChargeBelow(_lv);
    _currentMaxTime = ChargeBelow(_lv + 1);
}

}  // namespace drav
