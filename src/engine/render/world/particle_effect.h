#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/math.h"
#include "engine/render/sprite.h"

namespace drav {

/// One particle at one moment, in its emitter's space.
struct Particle {
    Vec3 position;
    /// The direction in which it left.
    Vec3 heading;
    float size;
    /// Degrees, anticlockwise.
    float angle;
    Color color;
};

/// Like particles of one effect. A particle is a function of its number and the time, so nothing is simulated and
/// nothing stored. The words that set these fields are described in assets/README.md.
struct ParticleLayer {
    enum class Facing { Camera, Flat, Upright, Streak };

    /// A number drawn anew for each particle.
    struct Range {
        float low = 0, high = 0;
    };

    /// None when that particle is not alive `time` seconds after the start.
    std::optional<Particle> At(int index, double time, std::uint32_t seed) const;

    Sprite sprite;
    Facing facing = Facing::Camera;
    float glow = 0;
    int count = 1;
    bool loop = false;
    Range life{1, 1};
    float delay = 0;
    /// The births are spread over this many seconds.
    float over = 0;

    Vec3 at = ZERO;
    Range radius, speed, rise;
    /// The headings lie within this angle round +Z.
    float cone = 360;
    float gravity = 0;
    /// Whether the particles slow to a halt by the end of their lives.
    bool brake = false;
    /// Degrees a second: round the emitter, and round its own centre.
    float orbit = 0, spin = 0;
    bool tumble = false;

    /// Spread evenly over a life.
    std::vector<float> sizes{1};
    std::vector<Color> colors{WHITE};
    /// Height over width.
    float aspect = 1;
};

struct ParticleEffect {
    /// Reads "effects/NAME.fx", once; throws `AssetError`.
    static std::shared_ptr<const ParticleEffect> Load(std::string_view name);

    /// Seconds until the last particle is gone; -1 when a layer loops.
    float Duration() const;

    std::vector<ParticleLayer> layers;
    /// No particle gets further from the emitter.
    float reach = 0;
};

}  // namespace drav
