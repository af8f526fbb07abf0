#pragma once

#include "engine/ui/graphic.h"

namespace drav {

/// Shows the `ParticleSystem` on its object in the interface. The effect's ground and its heights both run up the
/// screen.
class ParticleView : public Graphic {
public:
    float pixelsPerUnit = 96;

    void Paint(Painter& painter) override;
};

}  // namespace drav
