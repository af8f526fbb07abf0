/*
 * Draws many posed copies of models with one instanced call per model. `Add` builds a model's
 * buffers when it first meets it and appends the copy's flash, rim and node matrices to the
 * model's entry. `Draw` packs the copies of all entries into one float texture, from which the
 * vertex shader fetches its own copy by instance number, and then empties the batch.
 */
#include "engine/render/world/model_batch.h"

#include "engine/render/display.h"
#include "engine/render/world/mesh.h"
#include "engine/render/world/model_renderer.h"
#include "engine/render/world/view.h"

namespace drav {
namespace {

// A copy is a run of texels: its flash, its rim, and three rows of a matrix for each node.
constexpr int HEADER_TEXELS = 2;
constexpr int NODE_TEXELS = 3;
// The shader repeats these layout numbers as literals, so change both together. Texel 600 lies in
// column 600 & 255 = 88 of row 600 >> 8 = 2.
constexpr int TEXTURE_WIDTH = 256;

/// Even a full flash leaves a little of the model's own colours, so that it stays recognisable.
constexpr float FLASH_STRENGTH = 0.62f;
constexpr glm::vec4 SOFT_RIM{0.2f, 0.2f, 0.22f, 3};

// Each texel of `place` is a matrix row, so a vector times `place` takes its dot product with each
// row; a fourth component of 0 leaves out the origin for normals. The 1e-6 keeps `normalize` off a
// zero vector when a node is scaled to nothing, and the 0.999 keeps the base of `pow` above 0. The
// tones change as the product with the light goes from 0.44 to 0.54. A vertex alpha of 0, for
// glow, skips both light and rim.
constexpr std::string_view VERTEX_SHADER = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in float node;
layout(location = 3) in vec4 color;
uniform highp sampler2D copies;
uniform int first;
uniform int stride;
uniform mat4 toClip;
uniform vec3 toEye;
out vec4 surface;

const vec3 TO_LIGHT = vec3(-0.46, 0.7, -0.55);

vec4 Texel(int index) { return texelFetch(copies, ivec2(index & 255, index >> 8), 0); }

void main() {
    int copy = first + gl_InstanceID * stride;
    int rows = copy + 2 + int(node) * 3;
    mat3x4 place = mat3x4(Texel(rows), Texel(rows + 1), Texel(rows + 2));
    vec3 facing = normalize(vec4(normal, 0.0) * place + 1e-6);
    vec4 flash = Texel(copy);
    vec4 rim = Texel(copy + 1);

    vec3 lit = color.rgb * (0.92 + 0.1 * facing.y);
    lit += rim.rgb * pow(1.0 - 0.999 * abs(dot(facing, toEye)), rim.a);
    surface.rgb = mix(mix(color.rgb, lit, color.a), flash.rgb, flash.a);
    // The edge between the two tones is where this passes from 0 to 1.
    surface.a = mix(1.0, (dot(facing, TO_LIGHT) - 0.44) * 10.0, color.a);
    gl_Position = toClip * vec4(vec4(position, 1.0) * place, 1.0);
})";

// The tone is clamped here and not per vertex, so that the edge stays sharp inside a triangle:
// between corners at -3 and 5 it fills an eighth of the way, but clamped earlier it would spread
// over all of it.
constexpr std::string_view FRAGMENT_SHADER = R"(
in vec4 surface;
out vec4 result;
void main() {
    result = vec4(surface.rgb * mix(vec3(0.8, 0.77, 0.88), vec3(1.0), clamp(surface.a, 0.0, 1.0)), 1.0);
})";

}  // namespace

ModelBatch::Entry::Entry(const Model& model)
    : texelsPerCopy(HEADER_TEXELS + NODE_TEXELS * static_cast<int>(model.nodes.size())) {
    const Mesh mesh = Mesh::Of(model);
    using Vertex = Mesh::Vertex;
    layout.SetAttribute(0, vertices, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, position));
    layout.SetAttribute(1, vertices, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, normal));
    layout.SetAttribute(2, vertices, 1, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, node));
    layout.SetAttribute(3, vertices, 4, GL_UNSIGNED_BYTE, sizeof(Vertex), offsetof(Vertex, color));
    vertices.Upload(mesh.vertices, GL_STATIC_DRAW);
    // `Draw` binds just the layout, so it relies on the vertex array remembering this index
    // buffer, as OpenGL does for the one bound along with it.
    indices.Upload(mesh.indices, GL_STATIC_DRAW);
    indexCount = static_cast<int>(mesh.indices.size());
}

ModelBatch::ModelBatch() : _shader(VERTEX_SHADER, FRAGMENT_SHADER) {
    _copyTexture.Bind();
    // The texture has a single level and holds 32-bit floats, so a filter that needs mipmaps could
    // leave it incomplete and unreadable.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
}

void ModelBatch::Add(const ModelRenderer& renderer, const Pose& root) {
    const std::shared_ptr<const Model>& model = renderer.GetModel();
    // The mesh is built only for a new key. Map entries keep their address, so `_used` can point
    // to them, and empty `copies` mark an entry that is not yet in `_used`.
    Entry& entry = _entries.try_emplace(model, *model).first->second;
    if (entry.copies.empty()) _used.push_back(&entry);

    const auto& [shader, flash, rim, rimPower] = renderer.material;
    entry.copies.emplace_back(flash.r, flash.g, flash.b, Clamp01(flash.a) * FLASH_STRENGTH);
    entry.copies.push_back(shader == Shading::Rim ? glm::vec4(rim.r, rim.g, rim.b, 1 + rimPower) : SOFT_RIM);

    _poses.resize(model->nodes.size());
    _offsets.resize(model->nodes.size());
    renderer.PoseNodes(root, _poses, _offsets);
    for (const Pose& pose : _poses) {
        for (int row = 0; row < NODE_TEXELS; ++row) {
            entry.copies.emplace_back(pose.x[row], pose.y[row], pose.z[row], pose.origin[row]);
        }
    }
}

void ModelBatch::UploadCopies() {
    _texels.clear();
    for (const Entry* entry : _used) _texels.insert(_texels.end(), entry->copies.begin(), entry->copies.end());
    // Rounds up, with a spare row when the last one is exactly full: 600 texels take 3 rows, 256
    // take 2. The resize pads the end, as the upload reads whole rows.
    const int rows = static_cast<int>(_texels.size()) / TEXTURE_WIDTH + 1;
    _texels.resize(rows * TEXTURE_WIDTH);
    _copyTexture.Bind();
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA32F, TEXTURE_WIDTH, rows, 0, GL_RGBA, GL_FLOAT, _texels.data());
}

void ModelBatch::Draw(Display& display, const View& view) {
    // Has to come before the loop, which clears the copies and counts `first` in the same order as
    // they are packed here.
    UploadCopies();
    glDisable(GL_BLEND);
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_TRUE);
    glEnable(GL_CULL_FACE);
    glFrontFace(GL_CW);
    _shader.Use();
    glUniformMatrix4fv(_shader.Uniform("toClip"), 1, GL_FALSE, &view.ToClip()[0][0]);
    glUniform3f(_shader.Uniform("toEye"), -view.forward.x, -view.forward.y, -view.forward.z);
    const GLint firstUniform = _shader.Uniform("first"), strideUniform = _shader.Uniform("stride");

    int first = 0;
    for (Entry* entry : _used) {
        const int texels = static_cast<int>(entry->copies.size());
        glUniform1i(firstUniform, first);
        glUniform1i(strideUniform, entry->texelsPerCopy);
        entry->layout.Bind();
        glDrawElementsInstanced(GL_TRIANGLES, entry->indexCount, GL_UNSIGNED_INT, nullptr,
                                texels / entry->texelsPerCopy);
        display.CountDrawCall();
        first += texels;
        entry->copies.clear();
    }
    _used.clear();
    // Comes after `_used` is cleared, as its pointers may lead to the entries erased here.
    std::erase_if(_entries, [](const auto& entry) { return entry.first.expired(); });
}

}  // namespace drav
