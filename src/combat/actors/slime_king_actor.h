#pragma once

#include "combat/actors/enemy_actor.h"

namespace drav {

class Weapon;

/// A boss that bounces round the room and hurts on contact. A piece that dies splits into smaller ones until the
/// last generation; the boss bar shows the health of all pieces, present and to come.
class SlimeKingActor : public EnemyActor {
public:
    using EnemyActor::BeHit;

    void InitData() override;
    bool BeHit(float damage, bool isCritical, AttackRangeType arType, UnitType unitType, Vec3 attackerPos) override;
    void UpdateHp() override;
    void OnCollisionEnter(const Collision& collision) override;
    void OnCollisionStay(const Collision& collision) override { OnCollisionEnter(collision); }

    /// This piece's generation; 0 for the boss as it spawns.
    int _separationLevel = 0;

    // Set by the template.
    Ref<Object> _body;
    Ref<Weapon> _weapon;
    /// The generation that splits no more.
    int _separationMax = 2;
    /// The pieces of one split.
    int _broCount = 2;
    std::string _separationSFX, _dieSFX;

private:
    void OnAwake() override;
    void OnDisable() override;
    Routine SetInitAttackTimer() override;
    void SetSearchActor() override { SetState(ActorState::BeginMove); }
    void SetBeginMove() override { SetAnim(_moveSpeed != 0 ? "Run" : "Idle"); }
    void SetMove() override;
    void SetDie() override;
    void CreateHp() override;
    void Split();
    void Burst();

    int _separationIndex = 0;
    Vec3 _fullSize = ONE;
};

}  // namespace drav
