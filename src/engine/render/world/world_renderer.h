#pragma once

#include "engine/render/display.h"
#include "engine/render/sprite.h"
#include "engine/render/world/model_batch.h"
#include "engine/render/world/quad_batch.h"
#include "engine/render/world/view.h"

namespace drav {

/// The pass that draws the world through the main camera; without a camera it draws nothing.
class WorldRenderer : public RenderPass {
public:
    void Draw(Display& display) override;

    // For `Drawable::Draw`.

    const View& GetView() const { return *_view; }
    ModelBatch& Models() { return _models; }
    QuadBatch& Quads() { return _quads; }
    Atlas& GetAtlas() const { return _display->GetAtlas(); }

    /// The device pixels that one unit covers at a point.
    float PixelsPerUnit(Vec3 at) const;

    /// The sprite in the atlas, detailed enough to be drawn `width` units wide at a point.
    Rect FindSprite(const Sprite& sprite, float width, Vec3 at) const;

private:
    ModelBatch _models;
    QuadBatch _quads;
    Display* _display = nullptr;
    std::optional<View> _view;
};

}  // namespace drav
