/*
 * Notes the object's position at intervals while drawing, and joins the notes into quads from the
 * object backwards, each narrower and fainter with age.
 */
#include "engine/render/world/trail_renderer.h"

#include <glm/geometric.hpp>

#include "engine/render/atlas.h"
#include "engine/render/world/world_renderer.h"

namespace drav {

void TrailRenderer::OnEnable() {
    Drawable::OnEnable();
    Clear();
}

void TrailRenderer::Draw(WorldRenderer& renderer) {
    const double now = Time::Now();
    Vec3 near = Position();
    // With the default 0.2 seconds and 10 points, a point is noted at most every 0.02 seconds; the
    // shift drops the oldest.
    if (_count == 0 || now - _points[0].time >= seconds / static_cast<float>(_points.size())) {
        std::shift_right(_points.begin(), _points.end(), 1);
        _points[0] = {near, now};
        _count = std::min(_count + 1, _points.size());
    }

    const Vec2 white = renderer.GetAtlas().White();
    Vec3 nearSide = ZERO;
    for (std::size_t i = 0; i < _count; ++i) {
        const Vec3 far = _points[i].position;
        const float left = 1 - static_cast<float>(now - _points[i].time) / seconds;
        // The points after this one are older still.
        if (left <= 0) break;
        // Two equal points give no direction to take a side from.
        if (far == near) continue;

        const Vec3 across = Normalized(glm::cross(far - near, renderer.GetView().forward)) * (width / 2);
        if (nearSide == ZERO) nearSide = across;
        const Vec3 farSide = across * left;
        renderer.Quads().Add(DrawStage::Effect, {near - nearSide, near + nearSide, far + farSide, far - farSide},
                             {white, white}, color.WithAlpha(color.a * left));
        near = far;
        nearSide = farSide;
    }
}

}  // namespace drav
