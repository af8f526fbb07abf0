#pragma once

#include "engine/core/object.h"
#include "engine/math/color.h"
#include "engine/math/rect.h"
#include "engine/render/atlas.h"
#include "engine/render/display.h"

#include <array>

namespace drav {

/// The pass that draws every canvas. Graphics hand it quads, and it draws them in one call for each clipped area.
class Painter : public RenderPass {
public:
    enum class Blend { Over, Add };

    Painter();
    void Draw(Display& display) override;

    // For `Graphic::Paint`. Points are in the space of the object being painted; its tint is applied to colours.

    /// The corners run from the bottom-left one anticlockwise.
    void Quad(const std::array<Vec2, 4>& corners, const Rect& uv, Color color, Blend blend = Blend::Over);
    void Quad(const Rect& area, const Rect& uv, Color color, Blend blend = Blend::Over);
    /// Like `Quad`, but moved onto whole device pixels when it is neither turned nor scaled.
    void CrispQuad(const Rect& area, const Rect& uv, Color color);

    /// The device pixels to a canvas pixel at which to rasterise. It ignores small and passing changes of scale.
    float Detail() const;
    Display& GetDisplay() const { return *_display; }
    Atlas& GetAtlas() const { return _display->GetAtlas(); }

    /// Draws what has been gathered. After it a graphic may call GL itself, and need not restore any state; the
    /// scissor test is left on and set to the visible area.
    void Flush();
    /// The upright box round a local area, in the window's device pixels.
    Viewport PixelRect(const Rect& area) const;

private:
    struct Vertex {
        Vec2 position, uv;
        Pixel color;
    };

    void PaintTree(Object& object, Color tint);
    void SetClip(const Rect& clip);
    /// Device pixels from the picture's bottom-left corner.
    Vec2 ToPixels(Vec2 local) const { return _origin + _xAxis * local.x + _yAxis * local.y; }
    void AddQuad(const std::array<Vec2, 4>& pixels, const Rect& uv, Color color, Blend blend);

    gl::Shader _shader;
    gl::Buffer _buffer;
    gl::VertexArray _layout;
    std::vector<Vertex> _vertices;

    Display* _display = nullptr;
    Rect _clip;
    Vec2 _origin{0}, _xAxis{0}, _yAxis{0};
    Color _tint;
};

}  // namespace drav
