#pragma once

#include "combat/actors/enemy_actor.h"
#include "combat/actors/volley.h"

namespace drav {

/// Shoots a telegraphed fan of projectiles.
class RangeActor : public EnemyActor {
public:
    void InitData() override;
    void SetState(ActorState state) override;

private:
    bool SetBeginAttack() override;
    void SetAttack() override;

    Volley _volley;
};

}  // namespace drav
