/*
 * Draws 3D models in the middle of the interface pass. It flushes the quads gathered so far,
 * points GL at its own rectangle, queues the live models below its object with poses relative to
 * that object, and draws them through a camera placed to fit the span.
 */
#include "engine/ui/model_view.h"

#include "engine/render/world/model_renderer.h"
#include "engine/render/world/world_renderer.h"
#include "engine/ui/painter.h"

namespace drav {
namespace {

constexpr float FIELD_OF_VIEW = 20;

/// The pose of `object` in the space of `ancestor`.
Pose PoseWithin(const Object& object, const Object& ancestor) {
    Pose pose;
    // Climbs from the object to the ancestor, applying each step's scale, then rotation, then
    // position. The object must lie below the ancestor or be it, or the walk runs off the top.
    for (const Object* step = &object; step != &ancestor; step = step->Parent()) {
        const auto carry = [&](Vec3 vector) { return step->LocalRotation() * (step->LocalScale() * vector); };
        pose = {carry(pose.x), carry(pose.y), carry(pose.z), step->LocalPosition() + carry(pose.origin)};
    }
    return pose;
}

}  // namespace

void ModelView::Paint(Painter& painter) {
    auto* world = painter.GetDisplay().FindPass<WorldRenderer>();
    const Viewport area = painter.PixelRect(GetRect().LocalRect());
    if (!world || area.width <= 0 || area.height <= 0) return;

    // Quads gathered earlier belong behind the models, so they have to be drawn first.
    painter.Flush();
    glViewport(area.x, area.y, area.width, area.height);
    // The depth clear obeys the depth mask, so writing must be on. The scissor left by the flush
    // confines the clear to the visible area.
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);

    Self().ForEachInChildren<ModelRenderer>([&](const ModelRenderer& renderer) {
        if (renderer.IsLive()) world->Models().Add(renderer, PoseWithin(renderer.Self(), Self()));
    });
    const Quat rotation = AngleAxis(pitch, RIGHT);
    // Half the span over the tangent of half the angle: a span of 4 at 20 degrees puts the eye
    // about 11.3 units away.
    const float distance = span / 2 / std::tan(FIELD_OF_VIEW * DEG_TO_RAD / 2);
    const float aspect = static_cast<float>(area.width) / static_cast<float>(area.height);
    world->Models().Draw(painter.GetDisplay(),
                         View(focus - rotation * FORWARD * distance, rotation, FIELD_OF_VIEW, aspect));
}

}  // namespace drav
