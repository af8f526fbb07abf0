/*
 * Ties a model to an object in the scene. On attaching, the nodes marked as parts become child
 * objects that code can move, while the other nodes follow the clips. `Draw` hands a visible model
 * to the batch, which calls back into `PoseNodes` for the place of each node.
 */
#include "engine/render/world/model_renderer.h"

#include "engine/animation/clip_player.h"
#include "engine/render/world/model.h"
#include "engine/render/world/world_renderer.h"
#include "engine/storage/assets.h"

namespace drav {
namespace {

// Brings the pivot from the model's space into the parent's frame. The root has no parent, so
// callers start at node 1.
Vec3 RestPosition(const Model& model, const Model::Node& node) {
    const Model::Node& parent = model.nodes[node.parent];
    return Inverse(parent.rotation) * (node.pivot - parent.pivot);
}

Quat RestRotation(const Model& model, const Model::Node& node) {
    return Inverse(model.nodes[node.parent].rotation) * node.rotation;
}

Pose Place(const Pose& parent, Vec3 position, Quat rotation, Vec3 scale) {
    return {parent.Vector(rotation * RIGHT * scale.x), parent.Vector(rotation * UP * scale.y),
            parent.Vector(rotation * FORWARD * scale.z), parent.Point(position)};
}

}  // namespace

void ModelRenderer::OnAttach() {
    const std::vector<Model::Node>& nodes = _model->nodes;
    for (std::size_t i = 1; i < nodes.size(); ++i) {
        const Model::Node& node = nodes[i];
        if (!node.isPart) continue;
        _parts.resize(nodes.size());
        // Parents come earlier in the list, and the reader marks all nodes above a part as parts,
        // so the parent's object exists by now.
        Object& part = (node.parent == 0 ? Self() : *_parts[node.parent]).AddChild(node.name);
        part.SetLocalPosition(RestPosition(*_model, node));
        part.SetLocalRotation(RestRotation(*_model, node));
        _parts[i] = &part;
    }
}

void ModelRenderer::OnAwake() {
    if (_model->controller) _player = Self().Get<ClipPlayer>();
}

Object& ModelRenderer::Part(std::string_view name) const {
    for (Object* part : _parts) {
        if (part && part->Name() == name) return *part;
    }
    throw AssetError(fmt::format("The model of {} has no part \"{}\".", Self().Name(), name));
}

void ModelRenderer::PoseNodes(const Pose& root, std::span<Pose> poses, std::span<Offset> offsets) const {
    // The caller reuses its buffer, so offsets of the previously posed model must go first.
    std::ranges::fill(offsets, Offset{});
    if (_player) _player->Sample(offsets);

    poses[0] = root;
    for (std::size_t i = 1; i < poses.size(); ++i) {
        const Model::Node& node = _model->nodes[i];
        const Pose& parent = poses[node.parent];
        if (const Object* part = node.isPart ? _parts[i].Get() : nullptr) {
            // A part that is switched off shrinks to a point, and so do the nodes below it, which
            // leaves no area to draw.
            const Vec3 scale = part->IsActiveSelf() ? part->LocalScale() : ZERO;
            poses[i] = Place(parent, part->LocalPosition(), part->LocalRotation(), scale);
        } else {
            const Offset& offset = offsets[i];
            poses[i] = Place(parent, RestPosition(*_model, node) + offset.move,
                             Euler(offset.turn) * RestRotation(*_model, node), offset.scale);
        }
    }
}

void ModelRenderer::Draw(WorldRenderer& renderer) {
    const Pose& pose = Self().WorldPose();
    // A model with nodes may be turned any way by its clips.
    const Vec3 half = _model->nodes.size() > 1 ? Vec3(Length(_model->halfSize)) : _model->halfSize;
    if (renderer.GetView().Sees({pose.x * half.x, pose.y * half.y, pose.z * half.z, pose.Point(_model->centre)})) {
        renderer.Models().Add(*this, pose);
    }
}

}  // namespace drav
