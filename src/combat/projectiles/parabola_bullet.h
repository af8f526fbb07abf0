#pragma once

#include "combat/projectiles/default_bullet.h"

#include <array>

namespace drav {

/// Arcs to the point that it is fired at, and stays there.
class ParabolaBullet : public DefaultBullet {
public:
    void Fire(Vec3 point) override;
    BulletType GetBulletType() const override { return BulletType::ParabolaBullet; }

protected:
    void Move(float detaTime) override;
    virtual float GetBestHeight(Vec3 st, Vec3 end) const { return Distance(st, end) * _height; }

private:
    std::array<Vec3, 3> _movingPath{};
    /// The share of the path covered in a second.
    float _durationByDistance = 0;
};

/// Passes through actors, and bursts on the floor, a wall or a prop.
class ParabolaShell : public ParabolaBullet {
public:
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace drav
