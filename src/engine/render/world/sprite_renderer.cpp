/*
 * Places a sprite as one quad, either in its object's plane or turned to the camera, and skips it
 * when out of view.
 */
#include "engine/render/world/sprite_renderer.h"

#include "engine/render/world/world_renderer.h"

namespace drav {

void SpriteRenderer::Draw(WorldRenderer& renderer) {
    if (!sprite) return;
    const Pose& pose = Self().WorldPose();
    const View& view = renderer.GetView();
    const Vec3 width = size.x * (facing == Facing::Up ? pose.x : view.right * Length(pose.x));
    const Vec3 height = size.y * (facing == Facing::Up ? pose.z : view.up * Length(pose.y));
    // A pivot of (0.5, 0) moves the centre up by half the height, so the picture stands on its
    // object.
    const Vec3 centre = pose.origin + width * (0.5f - pivot.x) + height * (0.5f - pivot.y);
    if (!view.Sees(centre, Length(width + height) / 2)) return;

    renderer.Quads().Add(stage, QuadBatch::Around(centre, width / 2.0f, height / 2.0f),
                         renderer.FindSprite(sprite, Length(width), pose.origin), color);
}

}  // namespace drav
