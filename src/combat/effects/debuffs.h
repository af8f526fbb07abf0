#pragma once

#include "combat/effects/state_effect.h"

namespace drav {

/// Keeps an actor from moving and acting.
class Stun : public StateEffect {
public:
    void BeginEffect() override;
    void FinishEffect() override;

private:
    /// The move speed that it found.
    float _currentValue = 0;
};

/// Freezes anyone but a boss in place and pose.
class Ice : public StateEffect {
public:
    void BeginEffect() override;
    void FinishEffect() override;
};

/// Poison and burns: `_val1` damage a second.
class DotDamage : public StateEffect {
private:
    void ProcessEffect() override;
    void FinishEffect() override {}

    float _dotTimer = 0;
};

/// Takes `_val1` percent off the present move speed.
class SlowMove : public StateEffect {
public:
    void BeginEffect() override;
    void FinishEffect() override;
};

}  // namespace drav
