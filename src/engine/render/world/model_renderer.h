#pragma once

#include <span>

#include "engine/animation/clip.h"
#include "engine/render/world/drawable.h"
#include "engine/render/world/material.h"

namespace drav {

class ClipPlayer;
struct Model;

/// Shows a model at its object, posed by the clip player on the same object if there is one. Adding it makes a child
/// object for each of the model's parts; these carry their shapes along.
class ModelRenderer : public Drawable {
public:
    explicit ModelRenderer(std::shared_ptr<const Model> model) : _model(std::move(model)) {}

    Material material;

    const std::shared_ptr<const Model>& GetModel() const { return _model; }

    /// The object of one of the model's parts; throws `AssetError` when there is no such part.
    Object& Part(std::string_view name) const;

    /// Writes the place of each node, for a model that stands at `root`. `offsets` is room to work in.
    void PoseNodes(const Pose& root, std::span<Pose> poses, std::span<Offset> offsets) const;

    void Draw(WorldRenderer& renderer) override;

protected:
    void OnAttach() override;
    void OnAwake() override;

private:
    std::shared_ptr<const Model> _model;
    /// By node; empty for a model without parts.
    std::vector<Ref<Object>> _parts;
    Ref<ClipPlayer> _player;
};

}  // namespace drav
