#pragma once

#include "engine/math/color.h"
#include "engine/render/sprite.h"
#include "engine/render/world/drawable.h"

namespace drav {

/// A picture in the world.
class SpriteRenderer : public Drawable {
public:
    enum class Facing {
        Up,  ///< Lies in its object's XZ plane, with the picture's top towards +Z.
        Camera,
    };

    Sprite sprite;
    Color color = WHITE;
    /// The drawn width and height, before the object's scale.
    Vec2 size{1, 1};
    /// The point of the picture that is at the object, from (0, 0) at its bottom-left corner to (1, 1).
    Vec2 pivot{0.5f, 0.5f};
    Facing facing = Facing::Up;
    DrawStage stage = DrawStage::Ground;

    void Draw(WorldRenderer& renderer) override;
};

}  // namespace drav
