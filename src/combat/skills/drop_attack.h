#pragma once

#include "combat/skills/skill.h"

namespace drav {

/// Rains stones on random spots of a room whose corner is the world's origin.
class DropAttack : public Skill {
public:
    bool BeginSkill() override;
    void OnFinished() override;
    void OnAniEvent_SkillAttack(std::string_view skillName) override;
    void OnAniEvent_SkillEnd(std::string_view) override { OnFinished(); }

    // Set by the template.
    int _dropCount = 10;

private:
    void Fire() override;
    Routine DropStones();
    void DropStone(Vec3 point);
};

}  // namespace drav
