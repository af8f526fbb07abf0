#pragma once

#include "combat/projectiles/default_bullet.h"

#include <optional>

namespace drav {

/// A shooter's fan of shots, with the telegraphs that announce it: lines for straight shots, circles for arcing ones.
class Volley {
public:
    static constexpr float SMALL_CIRCLE = 0.5f;

    /// Learns from the shooter's projectile template which kind of shot it is.
    void Load(const Actor& shooter);
    void Aim(const Actor& shooter, float circleDiameter = SMALL_CIRCLE);
    /// Fires what was aimed last. Arcing shots take their circle along, and `arcHeight` if one is given.
    void Fire(Actor& shooter, std::optional<float> arcHeight = {});
    void HideGuides();
    bool HasGuides() const { return !_guides.empty(); }

private:
    BulletType _bulletType = BulletType::StraightBullet;
    std::vector<Ref<Guide2D>> _guides;
    std::vector<Quat> _shotAnges;
};

}  // namespace drav
