#pragma once

#include "combat/skills/skill.h"

namespace drav {

class SpriteRenderer;

/// A charge along a lane that is shown beforehand. The lane and its trigger run along the skill's forward axis.
class DashAttack : public Skill {
public:
    bool BeginSkill() override;
    void OnFinished() override;
    void OnAniEvent_SkillStart(std::string_view skillName) override;
    void OnAniEvent_SkillAttack(std::string_view skillName) override;
    void OnAniEvent_SkillEnd(std::string_view skillName) override;

    // Set by the template.
    /// Its width is the lane's.
    Ref<SpriteRenderer> _attackArea;
    Ref<Object> _dashEffect;
    Ref<Collider> _collider;
    float _maxDistance = 5;
    float _skillDamageMulty = 1;
    /// The seconds that the dash takes.
    float _speed = 0.2f;

private:
    /// At full length, or short of a wall.
    Vec3 EndOfLane() const;
};

}  // namespace drav
