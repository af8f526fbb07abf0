#pragma once

#include "combat/projectiles/default_bullet.h"

namespace drav {

/// A patch of fire that lies still and burns the foes inside it. All patches share one looping `_hitSFX`.
class InsideDamageBullet : public DefaultBullet {
public:
    using DefaultBullet::Init;

    void Init(Actor& myActor, Actor* target, float attackPower, float bulletSpeed, float duration, float splashRange,
              Guide2D* guide2D = nullptr) override;
    void Fire(Vec3) override {}
    void OnTriggerEnter(Collider&) override {}
    void OnTriggerStay(Collider& other) override;

private:
    /// Here and not on finishing, so that patches which go with their scene are counted out too.
    void OnDisable() override;

    bool _counted = false;
};

}  // namespace drav
