#pragma once

#include "engine/render/world/drawable.h"
#include "engine/render/world/particle_effect.h"

namespace drav {

/// Plays a particle effect at its object, from the start each time it is enabled. The particles move, turn and
/// scale with the object. On an interface object, add a `ParticleView` as well.
class ParticleSystem : public Drawable {
public:
    /// Plays "effects/NAME.fx".
    explicit ParticleSystem(std::string_view name) : _effect(ParticleEffect::Load(name)) {}

    /// Plays on while the time scale is 0. Set it before the system is enabled.
    bool realTime = false;

    /// Starts again.
    void Play();
    /// Held between -100 and 100; one that is not a number holds the effect still.
    void SetSimulationSpeed(float speed);

    const ParticleEffect& GetEffect() const { return *_effect; }

    /// Calls `visit` with each living particle of one of the effect's layers.
    template <class Visit>
    void ForEachParticle(const ParticleLayer& layer, Visit&& visit) const {
        const double age = Age();
        const auto seed = _seed + static_cast<std::uint32_t>(&layer - _effect->layers.data()) * 613u;
        for (int index = 0; index < layer.count; ++index) {
            if (const std::optional<Particle> particle = layer.At(index, age, seed)) visit(*particle);
        }
    }

    void Draw(WorldRenderer& renderer) override;

protected:
    void OnEnable() override;

private:
    double Now() const { return realTime ? Time::RealNow() : Time::Now(); }
    double Age() const { return _ageThen + (Now() - _then) * _speed; }

    std::shared_ptr<const ParticleEffect> _effect;
    /// The last start or change of speed.
    double _then = 0;
    double _ageThen = 0;
    float _speed = 1;
    std::uint32_t _seed = 0;
};

}  // namespace drav
