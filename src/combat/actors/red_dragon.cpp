/*
 * Runs a boss that tries its borrowed fire breath on each search with a target and falls back on
 * the shared boss search when the breath is not ready. Between breaths, SetBeginAttack aims a
 * volley and SetAttack fires it. Leaving the Skill state cuts a running breath short, and death
 * resets it and clears the guides.
 */
#include "combat/actors/red_dragon.h"

#include "combat/skills/flame_breath.h"
#include "combat/skills/skill_manager.h"

namespace drav {
namespace {

/// How far in front of the dragon the fire is centred.
constexpr float BREATH_OFFSET = 3;

}  // namespace

void RedDragon::InitData() {
    SkillBoss::InitData();
    _flameBreath = SkillManager::Instance()->Borrow<FlameBreath>("FlameBreath");
    if (_flameBreath) _flameBreath->OnFinished();
    _volley.Load(*this);
}

void RedDragon::SetState(ActorState state) {
    // Compared before the base call, while _actorState still holds the old state.
    const bool leavesSkill = _actorState == ActorState::Skill && state != ActorState::Skill;
    if (leavesSkill && _flameBreath && _flameBreath->IsDoing()) _flameBreath->OnFinished();
    SkillBoss::SetState(state);
}

void RedDragon::SetSearchActor() {
    _goTarget = SearchEnemy();
    if (!_goTarget) return;
    if (!_flameBreath || !_flameBreath->IsAbleToUse()) return SkillBoss::SetSearchActor();
    Log::Info("화염 브레스를 사용합니다.");
    _volley.HideGuides();
    _flameBreath->_muzzlePosition = _muzzle;
    // The fire is centred 3 units towards the hero, however far away he stands.
    _flameBreath->BeginAt(*this, Position() + Normalized(_player->Position() - Position()) * BREATH_OFFSET);
}

bool RedDragon::SetBeginAttack() {
    if (_projectileName.empty() || IsDead() || !SkillBoss::SetBeginAttack()) return false;
    _volley.Aim(*this);
    return true;
}

void RedDragon::SetAttack() {
    if (_projectileName.empty() || IsDead()) return;
    SkillBoss::SetAttack();
    _volley.Fire(*this);
}

void RedDragon::SetDie() {
    if (_flameBreath) _flameBreath->Reset();
    _volley.HideGuides();
    SkillBoss::SetDie();
}

}  // namespace drav
