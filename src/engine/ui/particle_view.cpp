/*
 * Draws the particles of a live system on the same object as flat quads, layer by layer. Each
 * layer looks up its sprite once, then every particle is projected, turned and scaled into four
 * corners.
 */
#include "engine/ui/particle_view.h"

#include "engine/render/world/particle_system.h"
#include "engine/ui/painter.h"

namespace drav {
namespace {

// Height and ground depth add up on the screen's vertical: (1, 2, 3) lands at (1, 5).
Vec2 OnScreen(Vec3 point) {
    return {point.x, point.y + point.z};
}

}  // namespace

void ParticleView::Paint(Painter& painter) {
    const auto* system = Self().Get<ParticleSystem>();
    if (!system || !system->IsLive()) return;

    for (const ParticleLayer& layer : system->GetEffect().layers) {
        // The layer's largest size decides the sprite's resolution, so all its particles share one
        // texture area.
        const float pixels = std::ranges::max(layer.sizes) * pixelsPerUnit * painter.Detail();
        const Rect uv = painter.GetAtlas().FindAbout(layer.sprite, pixels);
        const auto blend = layer.glow > 0.5f ? Painter::Blend::Add : Painter::Blend::Over;
        system->ForEachParticle(layer, [&](const Particle& particle) {
            const float angle = particle.angle * DEG_TO_RAD;
            // Streaks point along their projected heading; others turn anticlockwise from upright,
            // so 90 degrees points left.
            const Vec2 up = layer.facing == ParticleLayer::Facing::Streak ? Normalized(OnScreen(particle.heading))
                                                                          : Vec2(-std::sin(angle), std::cos(angle));
            const Vec2 x = Vec2(up.y, -up.x) * (particle.size * pixelsPerUnit / 2);
            // At right angles to x and stretched by the aspect: a size of 0.5 at 96 pixels per
            // unit gives half a width of 24, and an aspect of 2 half a height of 48.
            const Vec2 y = Vec2(-x.y, x.x) * layer.aspect;
            const Vec2 centre = OnScreen(particle.position) * pixelsPerUnit;
            painter.Quad({centre - x - y, centre + x - y, centre + x + y, centre - x + y}, uv, particle.color * color,
                         blend);
        });
    }
}

}  // namespace drav
