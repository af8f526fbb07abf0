#pragma once

#include "engine/math/color.h"

namespace drav {

/// The dark line round models and round text in the world.
inline constexpr Color OUTLINE_COLOR = Color::Hex(0x1d1830);

enum class Shading {
    Toon,  ///< Two tones and a soft white rim.
    Rim,   ///< Two tones and the material's own strong rim.
};

/// How a model is shaded. Each renderer has its own copy.
struct Material {
    Shading shader = Shading::Toon;
    /// Washed over the model's colours as strongly as its alpha says: the hit flash.
    Color color = CLEAR;
    Color rimColor = WHITE;
    /// The lower, the further the rim reaches in from the edge.
    float rimPower = 3;
};

}  // namespace drav
