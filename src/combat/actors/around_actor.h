#pragma once

#include "combat/actors/enemy_actor.h"

namespace drav {

enum class AttackType {
    Basic,   ///< Gives up a wander at once and waits for a target.
    Moving,  ///< Walks on to its wander point, searching on the way.
};

/// Wanders round the place where it spawned until it sees the hero.
class AroundActor : public EnemyActor {
public:
    void InitActor() override;

    // Set by the template.
    AttackType type = AttackType::Basic;

protected:
    void OnUpdate() override;
    void SetSearchActor() override;
    void SetBeginWorkingAround() override;
    /// Picks a new wander point.
    void SetWorkingAround() override;
    void DelayWorking() override { SetWorkingAround(); }
    void CheckWorkingTime() override {}

private:
    /// One frame of a wander.
    void SetDestPos();
    void Arrive();
};

/// Makes straight for the hero's spot as soon as it sees the hero.
class TraceActor : public AroundActor {
private:
    void SetSearchActor() override;
};

}  // namespace drav
