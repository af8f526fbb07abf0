#pragma once

#include "engine/math/math.h"

namespace drav {

/// The ground that an upright solid stands on: a rectangle with rounded corners, which may be just one or the other.
struct Footprint {
    struct Gap {
        /// Negative inside.
        float distance;
        /// The shortest way out, as a unit vector on the ground.
        Vec3 outward;
    };

    Vec3 centre = ZERO;
    /// The rectangle's own x axis, on the ground.
    Vec3 right = RIGHT;
    Vec2 halfSize{0};
    float radius = 0;

    Gap GapTo(Vec3 point) const;
    /// Half the size of the box along the world's axes that holds it.
    Vec3 Extent() const;
};

}  // namespace drav
