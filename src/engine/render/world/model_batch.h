#pragma once

#include <map>

#include "engine/core/object.h"
#include "engine/render/gl.h"
#include "engine/render/world/model.h"

namespace drav {

class Display;
class ModelRenderer;
struct View;

/// Gathers posed models, and draws all copies of a model in one call.
class ModelBatch {
public:
    ModelBatch();

    void Add(const ModelRenderer& renderer, const Pose& root);

    /// Draws into the current viewport, and starts a new batch.
    void Draw(Display& display, const View& view);

private:
    /// A model on the graphics card, with its copies in this batch.
    struct Entry {
        explicit Entry(const Model& model);

        gl::Buffer vertices;
        gl::Buffer indices{GL_ELEMENT_ARRAY_BUFFER};
        gl::VertexArray layout;
        int indexCount = 0;
        int texelsPerCopy = 0;
        std::vector<glm::vec4> copies;
    };

    void UploadCopies();

    gl::Shader _shader;
    gl::Texture _copyTexture{1, 1};
    std::map<std::weak_ptr<const Model>, Entry, std::owner_less<>> _entries;
    /// In the order of their first copies, which is the order of drawing.
    std::vector<Entry*> _used;
    std::vector<glm::vec4> _texels;
    std::vector<Pose> _poses;
    std::vector<Offset> _offsets;
};

}  // namespace drav
