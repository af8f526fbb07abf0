#pragma once

#include "combat/skills/skill.h"
#include "foundation/singleton.h"

namespace drav {

/// Hands the bosses copies of the skill templates.
class SkillManager : public MonoSingleton<SkillManager> {
public:
    /// A new copy; null when no template has that name.
    Skill* GetSkill(std::string_view skillName) const {
        const auto found = std::ranges::find(_skillOrigin, skillName, &Template::Name);
        return found == _skillOrigin.end() ? nullptr : found->Instantiate().Get<Skill>();
    }

    /// `GetSkill` for a boss that needs a certain kind. A missing one is logged, and the boss does without.
    template <class Kind>
    Kind* Borrow(std::string_view skillName) const {
        auto* skill = dynamic_cast<Kind*>(GetSkill(skillName));
        if (!skill) Log::Error("스킬 템플릿을 찾을 수 없습니다. name : {}", skillName);
        return skill;
    }

    // Set by the scene. Of two with one name, the first counts.
    std::vector<Template> _skillOrigin;
};

}  // namespace drav
