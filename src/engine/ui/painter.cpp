/*
 * Walks each canvas's tree, parents before children, and gathers the quads of its graphics into
 * one vertex list. Before a graphic paints, its object's pose is turned into an origin and two
 * axes in device pixels, which all local points then pass through. The list is drawn when the clip
 * area changes, when a graphic asks for it, and at the end of the pass.
 */
#include "engine/ui/painter.h"

#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"

namespace drav {
namespace {

/// How far badges, glows and the like may stick out of their parent without being culled along with it.
constexpr float OVERHANG = 48;
constexpr float MOST_DETAIL = 3;

constexpr std::string_view VERTEX_SHADER = R"(
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;
uniform vec2 size;
out vec2 pointUv;
flat out vec4 pointColor;
void main() {
    pointUv = uv;
    pointColor = color;
    gl_Position = vec4(position / size * 2.0 - 1.0, 0.0, 1.0);
})";

std::array<Vec2, 4> Corners(const Rect& area) {
    return {area.min, {area.max.x, area.min.y}, area.max, {area.min.x, area.max.y}};
}

// Rounds the edges and derives the size from them, so rectangles that share an edge meet without a
// gap. Edges at 10.4 and 20.6 become 10 and 21, with a width of 11.
Viewport InWindow(const Rect& pixels, const Viewport& picture) {
    const int left = RoundToInt(pixels.min.x), bottom = RoundToInt(pixels.min.y);
    return {picture.x + left, picture.y + bottom, RoundToInt(pixels.max.x) - left, RoundToInt(pixels.max.y) - bottom};
}

}  // namespace

Painter::Painter() : _shader(VERTEX_SHADER, Atlas::FRAGMENT_SHADER) {
    // The attribute numbers must match the locations in the vertex shader.
    _layout.SetAttribute(0, _buffer, 2, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, position));
    _layout.SetAttribute(1, _buffer, 2, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, uv));
    _layout.SetAttribute(2, _buffer, 4, GL_UNSIGNED_BYTE, sizeof(Vertex), offsetof(Vertex, color));
}

void Painter::Draw(Display& display) {
    _display = &display;
    _clip = {Vec2(0), CANVAS_SIZE};
    for (const Canvas* canvas : Canvas::All()) PaintTree(canvas->Self(), WHITE);
    Flush();
}

// The tint multiplies down the tree, and the clip is narrowed for the children and put back
// afterwards. An object that is inactive, fully transparent or out of sight takes its whole
// subtree with it, while a disabled graphic skips only its own painting.
void Painter::PaintTree(Object& object, Color tint) {
    if (!object.IsActive()) return;
    const Rect outerClip = _clip;

    if (const auto* rect = object.Get<RectTransform>()) {
        tint = tint * rect->tint;
        const Rect bounds = rect->ScreenBounds();
        // A rectangle without area is never culled for its position, since it says nothing about
        // where its children are.
        const bool outOfSight = Rect{bounds.min - OVERHANG, bounds.max + OVERHANG}.Intersection(_clip).IsEmpty();
        if (tint.a <= 0 || (outOfSight && !rect->LocalRect().IsEmpty())) return;

        if (Graphic* graphic = rect->GetGraphic(); graphic && graphic->IsEnabled() && graphic->color.a > 0) {
            const Pose& pose = object.WorldPose();
            const float scale = _display->PixelScale();
            _origin = Canvas::ToScreen(pose.origin) * scale;
            // A world axis of one canvas pixel comes out as the pixel scale: at a scale of 2, an
            // object of normal size gets axes 2 device pixels long.
            _xAxis = Vec2(pose.x) * (scale / Canvas::UNITS_PER_PIXEL);
            _yAxis = Vec2(pose.y) * (scale / Canvas::UNITS_PER_PIXEL);
            _tint = tint;
            graphic->Paint(*this);
        }
        if (rect->clipsChildren) {
            const Rect innerClip = bounds.Intersection(_clip);
            // The clip has not been changed yet at this point, so there is nothing to restore.
            if (innerClip.IsEmpty()) return;
            SetClip(innerClip);
        }
    }

    for (const auto& child : object.Children()) PaintTree(*child, tint);
    SetClip(outerClip);
}

void Painter::SetClip(const Rect& clip) {
    if (clip == _clip) return;
    // The gathered quads belong to the old clip and must be drawn before it is replaced. An
    // unchanged clip returns above, so neighbours stay in one draw call.
    Flush();
    _clip = clip;
}

float Painter::Detail() const {
    const float objectScale = Length(_xAxis) / _display->PixelScale();
    // Rounded to halves and kept from 1 to 3: an object scale of 1.2 gives 1, and 1.3 gives 1.5. A
    // pulsing object thus keeps its rasterised size for most small changes.
    return _display->PixelScale() * std::clamp(std::round(objectScale * 2) / 2, 1.0f, MOST_DETAIL);
}

Viewport Painter::PixelRect(const Rect& area) const {
    Rect box{ToPixels(area.min), ToPixels(area.min)};
    // All four corners are taken in, since a turned object's extremes need not be its own minimum
    // and maximum.
    for (const Vec2 corner : Corners(area)) {
        const Vec2 point = ToPixels(corner);
        box = {{std::min(box.min.x, point.x), std::min(box.min.y, point.y)},
               {std::max(box.max.x, point.x), std::max(box.max.y, point.y)}};
    }
    return InWindow(box, _display->GetViewport());
}

void Painter::Quad(const std::array<Vec2, 4>& corners, const Rect& uv, Color color, Blend blend) {
    AddQuad({ToPixels(corners[0]), ToPixels(corners[1]), ToPixels(corners[2]), ToPixels(corners[3])}, uv, color, blend);
}

void Painter::Quad(const Rect& area, const Rect& uv, Color color, Blend blend) {
    if (!area.IsEmpty()) Quad(Corners(area), uv, color, blend);
}

void Painter::CrispQuad(const Rect& area, const Rect& uv, Color color) {
    constexpr float TOLERANCE = 1e-3f;
    const float detail = Detail();
    // Snapping is right only when the axes are upright and exactly as long as the detail;
    // otherwise the quad is drawn as it lies.
    if (Length(_xAxis - Vec2(detail, 0)) + Length(_yAxis - Vec2(0, detail)) > TOLERANCE) return Quad(area, uv, color);

    const Vec2 exact = ToPixels(area.min), corner(std::round(exact.x), std::round(exact.y));
    // Only the corner is rounded. The size stays at the rasterised scale, so the texture is not
    // stretched to reach a pixel edge.
    AddQuad(Corners({corner, corner + area.Size() * detail}), uv, color, Blend::Over);
}

void Painter::AddQuad(const std::array<Vec2, 4>& pixels, const Rect& uv, Color color, Blend blend) {
    // Both blend modes share one blend function, and the difference is packed into the vertex
    // colour, so they can mix within a draw call.
    const Pixel packed = Pixel::Premultiplied(color * _tint, blend == Blend::Add ? 1 : 0);
    const std::array<Vec2, 4> uvs = Corners(uv);
    // Two triangles that share the diagonal from corner 0 to corner 2.
    for (const int corner : {0, 1, 2, 0, 2, 3}) _vertices.push_back({pixels[corner], uvs[corner], packed});
}

void Painter::Flush() {
    const Viewport& picture = _display->GetViewport();
    const Viewport visible =
        InWindow({_clip.min * _display->PixelScale(), _clip.max * _display->PixelScale()}, picture);
    glEnable(GL_SCISSOR_TEST);
    // Set even when nothing has been gathered, because a graphic that calls GL itself relies on
    // the scissor.
    glScissor(visible.x, visible.y, visible.width, visible.height);
    if (_vertices.empty()) return;

    // All the state is set afresh on each draw, as a graphic may have changed it since the last
    // one.
    glViewport(picture.x, picture.y, picture.width, picture.height);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    _shader.Use();
    glUniform2f(_shader.Uniform("size"), picture.width, picture.height);
    GetAtlas().Bind();
    _layout.Bind();
    _buffer.Upload(_vertices);
    glDrawArrays(GL_TRIANGLES, 0, _vertices.size());
    _display->CountDrawCall();
    _vertices.clear();
}

}  // namespace drav
