#pragma once

#include "combat/projectiles/default_bullet.h"

namespace drav {

/// Flies along its own forward axis and bounces off walls and props.
class ReflectBullet : public DefaultBullet {
public:
    void Fire(Vec3 ignored) override;
    void OnCollisionEnter(const Collision& collision) override;

    // Set by the template.
    /// The contact at which it ends.
    int _maxBouneCount = 3;

private:
    void OnPhysicsStep() override;

    int _hitCount = 0;
};

}  // namespace drav
