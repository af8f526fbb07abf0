#pragma once

#include "combat/traps/gimmick.h"

namespace drav {

/// Shows a line and then shoots along it, from its `Init` on and for as long as it is active.
class ArrowTrap : public Gimmick {
public:
    // Set by the scene.
    float _startDelay = 0;
    /// The muzzle. It shoots from its own position through this.
    Ref<Object> _firePos;
    float _maxDistance = 200;

private:
    void Build() override { StartRoutine(KeepShooting()); }
    Routine KeepShooting();
    Routine WarnAndShoot(Vec3 direction);
};

}  // namespace drav
