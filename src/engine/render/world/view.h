#pragma once

#include <glm/ext/matrix_float4x4.hpp>

#include "engine/core/object.h"

namespace drav {

/// A perspective eye, and what follows from it.
struct View {
    /// `fieldOfView` is the angle from the picture's bottom to its top, and `aspect` its width over its height.
    View(Vec3 position, Quat rotation, float fieldOfView, float aspect);

    /// Whether any of a ball may be in the picture.
    bool Sees(Vec3 centre, float radius) const;
    /// The same for a box, given by its centre and half its three sides.
    bool Sees(const Pose& box) const;

    /// x and y run from 0 at the picture's bottom-left corner to 1; z is the distance in front of the eye.
    /// A point behind the eye lies outside the picture, on the side where it is.
    Vec3 ToViewport(Vec3 world) const;

    /// The share of the picture's height that one unit covers at a point.
    float ShareOfHeight(Vec3 at) const;

    glm::mat4 ToClip() const;

    Vec3 position, right, up, forward;
    /// Half the picture's width and height at the distance 1.
    Vec2 spread;
};

}  // namespace drav
