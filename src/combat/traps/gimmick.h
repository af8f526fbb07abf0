#pragma once

#include "engine/core/component.h"
#include "foundation/sequence_ex.h"

namespace drav {

class Actor;
struct GimmickSpec;

/// Base of the traps, which hurt only the hero. A room calls `Init` and `Enable` when it loads, and `Disable` once the
/// hero is in the next. A trap without a table row stays out of action.
class Gimmick : public Component {
public:
    /// Only the first call does anything.
    void Init();
    virtual void Enable() {}
    virtual void Disable() {}

    // Set by the scene.
    /// The row of the trap table.
    int Index = 0;

protected:
    /// Builds the trap's motion, once it has its row.
    virtual void Build() = 0;
    /// The hero, if that is its collider and the trap is in action.
    Actor* HeroOn(const Collider& collider) const;
    void Hit(Actor& hero) const;

    /// Null without a row.
    const GimmickSpec* _spec = nullptr;
    float _attackPower = 0;
    /// The seconds of one cycle.
    float _attackPerSecond = 1;
    SequenceEx _seq;

private:
    bool _isInitilized = false;
};

}  // namespace drav
