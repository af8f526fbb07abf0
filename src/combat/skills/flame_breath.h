#pragma once

#include "combat/skills/skill.h"

namespace drav {

/// Fire over a sector of the floor in front of its owner.
class FlameBreath : public Skill {
public:
    bool BeginSkill() override;
    void OnFinished() override;
    void Reset() override;
    void OnAniEvent_SkillStart(std::string_view skillName) override;
    void OnAniEvent_SkillAttack(std::string_view skillName) override;
    void OnAniEvent_SkillEnd(std::string_view skillName) override;

    /// The owner's mouth; set before each use.
    Ref<Object> _muzzlePosition;

    // Set by the template.
    /// Follows the owner's mouth, and carries `_breathEffect`.
    Ref<Object> _muzzle;
    Ref<Object> _efftectArea, _breathEffect, _gorundFlameEffect;
    Ref<Collider> _collider;
    std::string _hitEffectName;
    /// The sector that burns, round the skill's own position.
    float _angleRange = 300;
    float _distance = 5;
    float _skillDamageMulti = 4;

private:
    void OnUpdate() override;
    bool IsInEffectArea(Vec3 point) const;
    void AimFromMouth(Object& part) const;
    void ShowFlames(bool show);
};

}  // namespace drav
