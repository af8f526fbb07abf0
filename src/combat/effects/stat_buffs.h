#pragma once

// The buffs that raise one stat. Each works from the stat's default and its own level, and restores the default.

#include "combat/effects/state_effect.h"

namespace drav {

/// `_val1` percent a level.
class MoveSpeedUp : public StateEffect {
public:
    void BeginEffect() override;
    void FinishEffect() override;
};

/// `_val1` percent a level.
class AttackPowerUp : public StateEffect {
public:
    void BeginEffect() override;
    void FinishEffect() override;
};

/// `_val1` points a level.
class CriricalPercentUp : public StateEffect {
public:
    void BeginEffect() override;
    void FinishEffect() override;
};

/// `_val1` points a level.
class CriticalPowerUp : public StateEffect {
public:
    void BeginEffect() override;
    void FinishEffect() override;
};

/// Adds `_val1` times the present move speed.
class FastMove : public MoveSpeedUp {
public:
    void BeginEffect() override;
};

/// The whirl's speed and reach belong to `SelectLevelUp`; as status effects these two do nothing and never end.
class AttackSpeedUp : public StateEffect {
public:
    void UpdateEffect(float) override {}
    void FinishEffect() override {}
};

class AttackRangeUp : public AttackSpeedUp {};

/// Raises the whirl's speed by one level, once.
class LevelUp : public StateEffect {
public:
    void BeginEffect() override;
    void FinishEffect() override {}
};

}  // namespace drav
