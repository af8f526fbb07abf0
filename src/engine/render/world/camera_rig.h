#pragma once

#include "engine/core/component.h"

namespace drav {

/// Eases its object after a target, and shakes it. It moves before the late callbacks, which may place things by it.
class CameraRig : public Component {
public:
    /// With none, the rig stays where it is.
    Ref<Object> follow;
    /// About 1 for a jolt; 0 for none.
    float shakeAmplitude = 0;

    /// From the point it looks at.
    Vec3 offset = ZERO;
    /// The point it looks at stays within this distance of x = 0.
    float sideLimit = 1e6f;
    /// Seconds to cover about two thirds of the way.
    float lag = 0.14f;

protected:
    void OnAwake() override;

private:
    void Move();

    Vec3 _focus = ZERO;
};

}  // namespace drav
