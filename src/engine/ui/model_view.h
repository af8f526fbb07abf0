#pragma once

#include "engine/ui/graphic.h"

namespace drav {

/// Shows the models below its object inside its rectangle. They are placed in world units from the object, and are
/// seen from -Z, so one that is to look out of the screen is turned half round.
class ModelView : public Graphic {
public:
    /// The point in the middle of the rectangle.
    Vec3 focus{0, 1.4f, 0};
    /// The units that the rectangle's height spans at the focus.
    float span = 4;
    /// How far the eye looks down.
    float pitch = 12;

    void Paint(Painter& painter) override;
};

}  // namespace drav
