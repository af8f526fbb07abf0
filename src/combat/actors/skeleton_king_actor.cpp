/*
 * Drives a boss that chooses on each search between an ordinary attack, a bone stamp and a dash.
 * The base search goes first, then the stamp is begun at the hero's position, and the dash follows
 * only if no attack is starting or pending and the target is out of reach. Both skills are ended
 * on set-up and again on death.
 */
#include "combat/actors/skeleton_king_actor.h"

#include "combat/skills/bone_stamp.h"
#include "combat/skills/dash_attack.h"
#include "combat/skills/skill_manager.h"

namespace drav {
namespace {

// The ids of its clips' custom events.
constexpr int WIND_UP_EFFECT = 0;
constexpr int SKILL_EFFECT = 1;

}  // namespace

void SkeletonKingActor::InitData() {
    SkillBoss::InitData();
    // Borrowed once and kept, so a repeated InitData goes on with the same skills.
    if (!_dashAttack) _dashAttack = SkillManager::Instance()->Borrow<DashAttack>("BossDashAttack");
    if (!_boneStamp) _boneStamp = SkillManager::Instance()->Borrow<BoneStamp>("BoneStamp");
    FinishSkills();
}

void SkeletonKingActor::FinishSkills() {
    if (_dashAttack) _dashAttack->OnFinished();
    if (_boneStamp) _boneStamp->OnFinished();
}

void SkeletonKingActor::SetSearchActor() {
    SkillBoss::SetSearchActor();
    if (_dashAttack && _dashAttack->IsDoing()) _dashAttack->OnFinished();
    if (_boneStamp) _boneStamp->BeginAt(*this, _player->Position());

    if (!_dashAttack || !_goTarget || _waitingAttack || _actorState == ActorState::BeginAttack) return;
    AimAtTarget();
    if (!IsDestinationInReach()) _dashAttack->BeginAt(*this, _player->Position());
}

void SkeletonKingActor::OnAniEvent_Attack() {
    SkillBoss::OnAniEvent_Attack();
    if (!_attackVFX.empty())
        CreateAttackEffect(_attackEffectPos->Position(), _attackVFX, 1, _attackEffectPos->Rotation());
}

void SkeletonKingActor::OnAniEvent_Custom(int id) {
    if (id == SKILL_EFFECT) CreateAttackEffect(ZERO, _skillVFX, &Self(), 1, false);
    if (id == WIND_UP_EFFECT) CreateAttackEffect(Position(), _beginAttackVFX, 1, Self().Rotation());
}

void SkeletonKingActor::SetDie() {
    FinishSkills();
    SkillBoss::SetDie();
}

}  // namespace drav
