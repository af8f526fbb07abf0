#pragma once

#include <array>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/rect.h"
#include "engine/render/bitmap.h"
#include "engine/render/gl.h"
#include "engine/render/world/drawable.h"

namespace drav {

class Display;
struct View;

/// Gathers translucent pictures from the atlas, and draws them stage by stage.
class QuadBatch {
public:
    /// From the picture's bottom-left corner anticlockwise.
    using Corners = std::array<Vec3, 4>;

    /// The corners of a quad from its centre and half its two sides.
    static Corners Around(Vec3 centre, Vec3 halfWidth, Vec3 halfHeight);

    QuadBatch();

    /// `glow` runs from 0, covering what lies behind, to 1, adding to it.
    void Add(DrawStage stage, const Corners& corners, const Rect& uv, Color color, float glow = 0);

    /// Draws into the current viewport, and starts a new batch.
    void Draw(Display& display, const View& view);

private:
    struct Vertex {
        Vec3 position;
        Vec2 uv;
        Pixel color;
    };

    gl::Shader _shader;
    gl::Buffer _buffer;
    gl::VertexArray _layout;
    std::array<std::vector<Vertex>, static_cast<std::size_t>(DrawStage::COUNT)> _stages;
};

}  // namespace drav
