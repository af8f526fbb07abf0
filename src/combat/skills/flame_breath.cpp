/*
 * Burns the foes within a sector around the skill's position, once per use. BeginSkill places and
 * turns the area and switches the trigger on, which collects candidates during the casting. The
 * clip's attack event then tests each against the sector and lights the flames, and a later event
 * under another name puts them out. Until the skill finishes, OnUpdate keeps the flames at the
 * owner's mouth and pointed at the destination.
 */
#include "combat/skills/flame_breath.h"

#include "combat/actors/actor.h"
#include "combat/feedback/vfx_effect.h"
#include "engine/physics/collider.h"

namespace drav {

bool FlameBreath::BeginSkill() {
    if (!Skill::BeginSkill()) return false;
    _efftectArea->SetActive(true);
    PlayCasting();
    MoveOver(_destPosition);
    FaceDestination();
    _collider->SetEnabled(true);
    return true;
}

void FlameBreath::OnUpdate() {
    Skill::OnUpdate();
    if (IsDoing()) AimFromMouth(*_breathEffect);
}

void FlameBreath::AimFromMouth(Object& part) const {
    // The muzzle is moved even when `part` is the breath, because the breath hangs on it and has
    // to follow the mouth.
    _muzzle->SetPosition(_muzzlePosition->Position());
    part.SetRotation(LookRotation(_destPosition - _muzzle->Position()));
}

void FlameBreath::OnAniEvent_SkillStart(std::string_view skillName) {
    if (skillName == CLIP) AimFromMouth(*_muzzle);
}

void FlameBreath::OnAniEvent_SkillAttack(std::string_view skillName) {
    if (skillName == "Skill01End") ShowFlames(false);
    if (skillName != CLIP) return;
    for (Actor* target : LivingTargets()) {
        if (!IsInEffectArea(target->Position())) continue;
        Hit(*target, _skillDamageMulti);
        if (!_hitEffectName.empty()) EffectPool::Play(_hitEffectName, target->Position());
    }
    ShowFlames(true);
}

// The angle is the full width, so half of it counts to each side. At 300 degrees the limit is cos
// 150, about -0.87, which spares only the 60 degrees at the back. The comparison is "greater"
// because the cosine falls as the angle grows.
bool FlameBreath::IsInEffectArea(Vec3 point) const {
    const Vec3 offset = point - Position();
    return Length(offset) < _distance &&
           Dot(Normalized(offset), Self().Forward()) > std::cos(_angleRange * 0.5f * DEG_TO_RAD);
}

void FlameBreath::OnAniEvent_SkillEnd(std::string_view skillName) {
    if (skillName == CLIP) OnFinished();
}

void FlameBreath::OnFinished() {
    Skill::OnFinished();
    ReleaseOwner();
    Reset();
}

void FlameBreath::Reset() {
    // With the trigger left on, a hero who stayed inside would never enter it again, and the next breath would miss.
    _collider->SetEnabled(false);
    _targets.clear();
    _efftectArea->SetActive(false);
    ShowFlames(false);
}

void FlameBreath::ShowFlames(bool show) {
    _breathEffect->SetActive(show);
    _gorundFlameEffect->SetActive(show);
}

}  // namespace drav
