/*
 * Keeps the clock of a playing effect and turns its living particles into quads. Play and
 * SetSimulationSpeed only move the reference point from which Age is worked out; Draw then asks
 * each layer for its particles at that age, and CornersOf places them in the world for the
 * renderer's quad batch.
 */
#include "engine/render/world/particle_system.h"

#include "engine/core/engine.h"
#include "engine/core/time.h"
#include "engine/render/world/world_renderer.h"

#include <algorithm>
#include <cmath>

namespace drav {
namespace {

/// Fallen particles come to rest this high above the floor.
constexpr float FLOOR_HEIGHT = 0.1f;
/// A picture that faces the camera is drawn nearer by this share of its size, so that it does not cut into the floor.
constexpr float PULL_FORWARD = 0.4f;

// Counts the starts, so that each Play gets a new seed and two runs of one effect differ.
struct PlayCount {
    std::uint32_t plays = 0;
};

QuadBatch::Corners CornersOf(const Particle& particle, const ParticleLayer& layer, const Pose& pose, const View& view) {
    using Facing = ParticleLayer::Facing;
    const float scale = Length(pose.x);
    const float half = particle.size * scale / 2;
    Vec3 centre = pose.Point(particle.position);
    centre.y = std::max(centre.y, FLOOR_HEIGHT);

    Vec2 turn(std::cos(particle.angle * DEG_TO_RAD), std::sin(particle.angle * DEG_TO_RAD));
    Vec3 right = view.right, up = view.up;
    if (layer.facing == Facing::Flat) {
        right = Normalized(pose.x);
        up = Normalized(pose.z);
    } else if (layer.facing == Facing::Upright) {
        up = UP;
        // Raised by half its height, an unturned picture stands with its lower edge at the
        // particle.
        centre += up * (half * layer.aspect);
    } else {
        centre += Normalized(view.position - centre) * (2 * half * PULL_FORWARD);
    }
    if (layer.facing == Facing::Streak) {
        const Vec3 heading = pose.Vector(particle.heading);
        // Chosen so that the picture's height follows the heading as the camera sees it: a heading
        // along right gives (0, -1), which turns up into right. It replaces the particle's own
        // angle.
        turn = Normalized(Vec2(Dot(heading, up), -Dot(heading, right)));
    }
    return QuadBatch::Around(centre, (right * turn.x + up * turn.y) * half,
                             (up * turn.x - right * turn.y) * (half * layer.aspect));
}

}  // namespace

void ParticleSystem::OnEnable() {
    Drawable::OnEnable();
    Play();
}

void ParticleSystem::Play() {
    _then = Now();
    _ageThen = 0;
    _seed = ++Engine::Local<PlayCount>().plays;
}

void ParticleSystem::SetSimulationSpeed(float speed) {
    // Age must be taken before _then and _speed change. After 2 seconds at speed 1, a change to 3
    // keeps the age at 2, and one second later it is 5.
    _ageThen = Age();
    _then = Now();
    // Ages beyond what a double holds would leave particles nowhere.
    _speed = std::isnan(speed) ? 0 : std::clamp(speed, -Time::LARGEST_SCALE, Time::LARGEST_SCALE);
}

void ParticleSystem::Draw(WorldRenderer& renderer) {
    const Pose& pose = Self().WorldPose();
    const View& view = renderer.GetView();
    const float scale = Length(pose.x);
    if (!view.Sees(pose.origin, _effect->reach * scale)) return;

    for (const ParticleLayer& layer : _effect->layers) {
        // Looked up once for the whole layer, by its largest size and at the emitter.
        const Rect uv = renderer.FindSprite(layer.sprite, std::ranges::max(layer.sizes) * scale, pose.origin);
        const DrawStage stage = layer.facing == ParticleLayer::Facing::Flat ? DrawStage::Ground : DrawStage::Effect;
        ForEachParticle(layer, [&](const Particle& particle) {
            renderer.Quads().Add(stage, CornersOf(particle, layer, pose, view), uv, particle.color, layer.glow);
        });
    }
}

}  // namespace drav
