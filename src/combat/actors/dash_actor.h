#pragma once

#include "combat/actors/around_actor.h"

namespace drav {

/// Charges at the hero from a distance.
class DashActor : public AroundActor {
public:
    void InitData() override;
    void OnAniEvent_AttackEnd() override;

    // Set by the template.
    /// How far ahead it looks for the end of a dash, and the factor on its move speed.
    float _dashDistance = 5;

private:
    void OnUpdate() override;
    void SetAttack() override;
    void SetCC() override;
    void SetDie() override;

    bool _isDashOn = false;
    /// The direction and the end of the dash.
    Vec3 _dest = ZERO;
    Vec3 _finalPos = ZERO;
};

}  // namespace drav
