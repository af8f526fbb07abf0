/*
 * Collects quads as triangles in one list per stage, then draws the lists in the order of the
 * stages and empties them. Add fixes a quad's color and blending in its vertices, so that pictures
 * that cover and pictures that glow share a draw call.
 */
#include "engine/render/world/quad_batch.h"

#include "engine/render/atlas.h"
#include "engine/render/display.h"
#include "engine/render/world/view.h"

namespace drav {
namespace {

// The attribute locations match those set in the constructor. The color is flat because a quad's
// vertices all carry the same one.
constexpr std::string_view VERTEX_SHADER = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;
uniform mat4 toClip;
out vec2 pointUv;
flat out vec4 pointColor;
void main() {
    pointUv = uv;
    pointColor = color;
    gl_Position = toClip * vec4(position, 1.0);
})";

}  // namespace

QuadBatch::Corners QuadBatch::Around(Vec3 centre, Vec3 halfWidth, Vec3 halfHeight) {
    return {centre - halfWidth - halfHeight, centre + halfWidth - halfHeight, centre + halfWidth + halfHeight,
            centre - halfWidth + halfHeight};
}

QuadBatch::QuadBatch() : _shader(VERTEX_SHADER, Atlas::FRAGMENT_SHADER) {
    _layout.SetAttribute(0, _buffer, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, position));
    _layout.SetAttribute(1, _buffer, 2, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, uv));
    _layout.SetAttribute(2, _buffer, 4, GL_UNSIGNED_BYTE, sizeof(Vertex), offsetof(Vertex, color));
}

void QuadBatch::Add(DrawStage stage, const Corners& corners, const Rect& uv, Color color, float glow) {
    const Pixel packed = Pixel::Premultiplied(color, glow);
    const Vec2 uvs[] = {uv.min, {uv.max.x, uv.min.y}, uv.max, {uv.min.x, uv.max.y}};
    std::vector<Vertex>& vertices = _stages[static_cast<std::size_t>(stage)];
    // Two triangles that share the diagonal from corner 0 to corner 2; corners and uvs must run in
    // the same order.
    for (const int corner : {0, 1, 2, 0, 2, 3}) vertices.push_back({corners[corner], uvs[corner], packed});
}

void QuadBatch::Draw(Display& display, const View& view) {
    glDisable(GL_CULL_FACE);
    // Quads are tested against the depth already drawn but write none, so they do not cut holes in
    // one another. Within a stage, one added later is blended over those before it.
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    // For premultiplied colors: alpha 1 replaces what lies behind, alpha 0 adds to it.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    _shader.Use();
    glUniformMatrix4fv(_shader.Uniform("toClip"), 1, GL_FALSE, &view.ToClip()[0][0]);
    display.GetAtlas().Bind();
    _layout.Bind();

    for (std::size_t stage = 0; stage < _stages.size(); ++stage) {
        std::vector<Vertex>& vertices = _stages[stage];
        if (vertices.empty()) continue;
        (stage == static_cast<std::size_t>(DrawStage::Text) ? glDisable : glEnable)(GL_DEPTH_TEST);
        _buffer.Upload(vertices);
        glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices.size()));
        display.CountDrawCall();
        // Clearing keeps the vector's memory for the next batch.
        vertices.clear();
    }
}

}  // namespace drav
