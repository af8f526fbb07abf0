#pragma once

#include "combat/actors/skill_boss.h"

namespace drav {

class BoneStamp;
class DashAttack;

/// A melee boss that dashes at a hero out of reach and drops a bone on one that is near.
class SkeletonKingActor : public SkillBoss {
public:
    void InitData() override;
    void OnAniEvent_Attack() override;
    void OnAniEvent_Custom(int id) override;

    // Set by the template.
    Ref<Object> _attackEffectPos;

private:
    void SetSearchActor() override;
    void SetDie() override;
    void FinishSkills();

    Ref<DashAttack> _dashAttack;
    Ref<BoneStamp> _boneStamp;
};

}  // namespace drav
