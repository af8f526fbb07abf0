#pragma once

#include "combat/actors/actor.h"

namespace drav {

/// Raises the default stats of the actor on its object for good, each by a percentage of itself.
class ActorAbility : public Component {
public:
    void AttackPowerUp(float value) { Raise(_actor->_defaultAttackPower, value); }
    void MoveSpeedUp(float value) { Raise(_actor->_defaultMoveSpeed, value); }
    void AttackRangeUp(float value) { Raise(_actor->_defaultAttackRange, value); }
    void CriticalPercentUp(float value) { Raise(_actor->_defaultCriticalPercent, value); }
    void CriticalPowerUp(float value) { Raise(_actor->_defaultCriticalPower, value); }

private:
    void OnStart() override { _actor = Self().Get<Actor>(); }
    static void Raise(float& stat, float percent) { stat += stat * percent * 0.01f; }

    Ref<Actor> _actor;
};

}  // namespace drav
