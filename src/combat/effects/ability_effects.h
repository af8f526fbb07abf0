#pragma once

#include "combat/effects/state_effect.h"
#include "engine/core/routine.h"

namespace drav {

class ActorActiveAbility;

/// An effect that keeps one of the hero's active abilities running. Adding it again starts the ability afresh.
class AbilityEffect : public StateEffect {
public:
    void BeginEffect() override;
    void FinishEffect() override;

protected:
    virtual Routine MakeRoutine(ActorActiveAbility& ability) const = 0;
    /// Of the hero's attack power.
    float DamageRatio() const { return _val1 * 0.01f; }

private:
    RoutineHandle onActive;
};

class ThunderStroke : public AbilityEffect {
public:
    void BeginEffect() override;
    void FinishEffect() override;

private:
    Routine MakeRoutine(ActorActiveAbility& ability) const override;
    void ShowRange(bool show) const;
};

class FireWalk : public AbilityEffect {
    Routine MakeRoutine(ActorActiveAbility& ability) const override;
};

class PoisonNoba : public AbilityEffect {
    Routine MakeRoutine(ActorActiveAbility& ability) const override;
};

class ShockWaveState : public AbilityEffect {
    Routine MakeRoutine(ActorActiveAbility& ability) const override;
};

class IceNoba : public AbilityEffect {
    Routine MakeRoutine(ActorActiveAbility& ability) const override;
};

class WeaponThrow : public AbilityEffect {
    Routine MakeRoutine(ActorActiveAbility& ability) const override;
};

}  // namespace drav
