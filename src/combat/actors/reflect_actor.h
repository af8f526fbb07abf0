#pragma once

#include "combat/actors/enemy_actor.h"

namespace drav {

/// Rolls in straight lines and bounces off walls. It never attacks: its `Weapon` stays open and hurts on contact.
class ReflectActor : public EnemyActor {
public:
    void InitData() override;
    void OnCollisionEnter(const Collision& collision) override;
    void OnCollisionStay(const Collision& collision) override;

private:
    void SetIdle() override;
    void SetSearchActor() override {}
    void SetBeginMove() override { SetAnim(_moveSpeed != 0 ? "Run" : "Idle"); }
    void SetMove() override;
    virtual void Bounce();
    /// Heads for the wall that lies along `_direction`.
    void ChooseDestination();
};

}  // namespace drav
