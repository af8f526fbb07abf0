/*
 * Carries one effect through its life. `StartEffect` binds the target, fills the timer and calls
 * the kind's `BeginEffect`; `UpdateEffect` then counts down, and at zero `EndEffect` calls
 * `FinishEffect` and has the manager drop the entry. The manager still owns the object at that
 * point.
 */
#include "combat/effects/state_effect.h"

#include "combat/actors/actor.h"
#include "combat/effects/state_effect_manager.h"
#include "combat/feedback/vfx_effect.h"
#include "engine/core/log.h"
#include "engine/ui/text.h"
#include "run/hud/buff_slot_cell.h"
#include "run/hud/in_game_ui.h"
#include "run/hud/state_ui_cell.h"
#include "run/select_manager.h"

namespace drav {

bool StateEffect::IsShown() const {
    return _icon && _target->_allianceType == AllianceType::Player;
}

void StateEffect::StartEffect(Actor& target) {
    _target = &target;
    _isStarted = true;
    _timeTicker = _duration;
    if (IsShown() && _type != StateEffectType::LevelUp) {
        _cell = InGameUI::Instance()->SetStateCell(_type);
        if (_cell) _cell->init(_type, _icon, 0);
    }
    ViewExplanation();
    BeginEffect();
    // Listeners are told last, when the kind has already made its changes to the target.
    StartEffectHandler(target, *this);
}

void StateEffect::ViewExplanation() const {
    if (!_isIconView || !IsShown()) return;
    if (BuffSlotCell* cell = InGameUI::Instance()->CreateCell()) cell->Init(_icon, _explanation);
}

void StateEffect::SetDelectSelect() const {
    if (_lv >= _maxLv) SelectManager::Instance()->OnRemoveSelectViewHandler(_skillIdx);
}

void StateEffect::UpdateEffect(float deltaTime) {
    if (_buffType == StateBuffType::Infinity || !_isStarted) return;
    _timeTicker -= deltaTime;
    TextTimer(_timeTicker);
    // Exactly 0 counts as run out, so `ProcessEffect` is not called in the frame that ends the
    // effect.
    if (_timeTicker > 0) return ProcessEffect();
    EndCell();
    EndEffect();
}

void StateEffect::TextTimer(float timeTicker) const {
    const int seconds = static_cast<int>(timeTicker);
    // The fraction is dropped: 75.9 seconds shows as 01:15.
    if (_cell) _cell->_txtTimer->SetText(fmt::format("{:02}:{:02}", seconds / 60, seconds % 60));
}

void StateEffect::EndCell() {
    // The member is emptied before the cell is told, so a second call finds nothing to end.
    if (const Ref<StateUiCell> cell = std::exchange(_cell, nullptr)) cell->EndState();
}

void StateEffect::FinishEffect() {
    Log::Info("end!!!");
}

void StateEffect::EndEffect() {
    _isStarted = false;
    FinishEffect();
    StateEffectManager::Instance()->RemoveEffect(*_target, *this);
}

VfxEffect* StateEffect::CreateEffect(std::string_view name, Vec3 createPos) {
    return _goEffect = EffectPool::Play(name, createPos);
}

}  // namespace drav
