#pragma once

#include "combat/projectiles/default_bullet.h"

namespace drav {

/// Flies along the unit direction that it is fired in.
class StraightBullet : public DefaultBullet {
public:
    void Fire(Vec3 direction) override;
};

/// Also throws back whom it hits.
class StraightKnockBullet : public StraightBullet {
public:
    void Fire(Vec3 direction) override;
    void OnTriggerEnter(Collider& other) override;

    float _knockDist = 0;
};

/// Poisons instead of hitting.
class DotDamageBullet : public StraightBullet {
public:
    void OnTriggerEnter(Collider& other) override;
};

/// The hero's thrown weapon, which also chips props.
class PlayerBullet : public StraightBullet {
public:
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace drav
