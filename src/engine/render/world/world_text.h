#pragma once

#include "engine/math/color.h"
#include "engine/render/world/drawable.h"

namespace drav {

/// One outlined line of text, centred just above its object in the object's XY plane, over the whole world.
class WorldText : public Drawable {
public:
    std::string text;
    Color color = WHITE;
    /// In units.
    float fontSize = 0.8f;

    void Draw(WorldRenderer& renderer) override;
};

}  // namespace drav
