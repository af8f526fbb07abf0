#pragma once

#include "combat/actors/enemy_actor.h"

namespace drav {

/// What the bosses with skills share: the boss bar, the warning during a skill, and a body that stays for its death
/// clip and then sinks into the floor.
class SkillBoss : public EnemyActor {
public:
    void OnAniEvent_SkillStart(std::string_view) override { ShowAttackAlarm(); }
    void OnAniEvent_SkillAttack(std::string_view) override { HideAttackAlarm(); }
    void OnAniEvent_DeathEnd() override;

protected:
    void CreateHp() override { UseBossBar(_hp, _hpMax); }
    void SetDie() override;
    void EndDieEnemy() override;
};

}  // namespace drav
