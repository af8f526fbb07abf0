#pragma once

#include "engine/core/component.h"
#include "engine/math/color.h"

namespace drav {

struct View;

/// Looks along its object's forward axis. The world is drawn through the one that was enabled last.
class Camera : public Component {
public:
    /// Null when no camera is live.
    static Camera* Main();

    /// From the picture's bottom to its top.
    float fieldOfView = 30;
    Color background = BLACK;

    View GetView() const;

    /// x and y run from 0 at the picture's bottom-left corner to 1; z is the distance in front of the camera.
    Vec3 WorldToViewport(Vec3 world) const;

protected:
    void OnEnable() override;
};

}  // namespace drav
