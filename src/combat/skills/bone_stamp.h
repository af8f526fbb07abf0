#pragma once

#include "combat/skills/skill.h"

namespace drav {

class SpriteRenderer;

/// Drops something heavy on a spot that its shadow announces. The owner fights on meanwhile.
class BoneStamp : public Skill {
public:
    bool BeginSkill() override;
    void OnFinished() override;

    // Set by the template.
    /// What falls; a child that moves between the two heights.
    Ref<Object> _body;
    Ref<SpriteRenderer> _shadow;
    float _topPos = 15;
    float _bottonPos = -0.2f;
    std::string _sfx, _vfx;
    /// How far from its owner it can fall.
    float _range = 8;
    float _skillDamageMulty = 1;
    /// The seconds that the fall takes.
    float _speed = 0.2f;

private:
    void Casting() override;
    void Fire() override;
    void Land();
    void Raise();

    std::unique_ptr<SequenceEx> _seqAttack;
};

}  // namespace drav
