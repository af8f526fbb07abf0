#pragma once

#include "combat/actors/skill_boss.h"
#include "combat/actors/volley.h"

namespace drav {

class FlameBreath;

/// A boss that breathes fire whenever it can, and shoots fans in between.
class RedDragon : public SkillBoss {
public:
    void InitData() override;
    void SetState(ActorState state) override;

private:
    void SetSearchActor() override;
    bool SetBeginAttack() override;
    void SetAttack() override;
    void SetDie() override;

    Ref<FlameBreath> _flameBreath;
    Volley _volley;
};

}  // namespace drav
