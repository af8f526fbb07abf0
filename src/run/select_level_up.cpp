/*
 * Keeps the hero's speed and range levels and turns them into steps, animation speed and whirl
 * size on the `PlayerActor` beside it. Both levels start at 1 and give one step fewer than the
 * level, so level 3 means 2 steps. A gain during the fever only raises the stored level, which the
 * fever's end then applies.
 */
#include "run/select_level_up.h"

#include "engine/input/input.h"
#include "foundation/sound_manager.h"
#include "run/game_manager.h"
#include "run/hud/in_game_ui.h"
#include "run/select_manager.h"
#include "tables/local_data_reader.h"

namespace drav {

void SelectLevelUp::OnAwake() {
    _target = Self().Get<PlayerActor>();
}

void SelectLevelUp::OnInitActor() {
    _currentMaxBuffLevel = LocalDataReader::GetMainBuffMaxLevel();
    _target->SetAnimationSpeed(_target->AnimationSpeedOf(_speedLv));
}

void SelectLevelUp::OnUpdate() {
    if (_target->IsDead()) return;
    // A held pointer starts the healing over, while auto-play merely leaves it where it stands.
    if (Input::IsPointerHeld()) return _regeneration.Reset();
    if (!GameManager::Instance()->_isAuto) _regeneration.Advance(*_target);
}

void SelectLevelUp::ApplySpeed(int steps, int level, bool isEffect) {
    _target->SetSpeedSteps(steps);
    _target->SetAnimationSpeed(_target->AnimationSpeedOf(level));
    _target->UpdateAttackEffect(level, true, isEffect);
}

void SelectLevelUp::ApplyRange(int steps) {
    _target->SetRangeSteps(steps);
    _target->ResizeWhirl(PlayerActor::WHIRL_SCALE_PER_RANGE * _target->_attackRange);
}

void SelectLevelUp::SetSpeedUp(bool isEffect) {
    if (_speedLv >= _currentMaxBuffLevel) return;
    ++_speedLv;
    if (!InGameUI::Instance()->_isFeverOn) ApplySpeed(_speedLv - 1, _speedLv, isEffect);
}

void SelectLevelUp::SetRangeUp(bool) {
    if (_rangeLv >= _currentMaxBuffLevel) return;
    ++_rangeLv;
    if (!InGameUI::Instance()->_isFeverOn) ApplyRange(_rangeLv - 1);
}

void SelectLevelUp::DeleteAttackSpeed(int index, int maxLv) const {
    if (_speedLv >= maxLv) SelectManager::Instance()->OnRemoveSelectViewHandler(index);
}

void SelectLevelUp::DeleteAttackRange(int index, int maxLv) const {
    if (_rangeLv >= maxLv) SelectManager::Instance()->OnRemoveSelectViewHandler(index);
}

void SelectLevelUp::SetFeverSpeedUp() {
    SoundManager::Instance()->PlaySFX("FeverFire");
    // The highest level is used here as a step count, which is one step more than that level gives
    // by itself: with a highest level of 7, the fever has 7 steps and an ordinary level 7 has 6.
    ApplySpeed(_currentMaxBuffLevel, _currentMaxBuffLevel, true);
    ApplyRange(_currentMaxBuffLevel);
    // Comes after `ApplySpeed`, so that the loop is given the fever's animation speed.
    _feverLoopSoundId = SoundManager::Instance()->PlaySFXLoop("FeverLoop", 1, _target->GetAnimationSpeed());
}

void SelectLevelUp::SetFeverEnd() {
    ApplySpeed(_speedLv - 1, _speedLv, false);
    ApplyRange(_rangeLv - 1);
    // Auto-play keeps the distance of the fever's reach until it picks its target anew.
    _target->ClearDestination();
    SoundManager::Instance()->StopSFXLoop(std::exchange(_feverLoopSoundId, -1));
}

}  // namespace drav
