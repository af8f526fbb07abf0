/*
 * Reads effect files into layers of settings, and works out where a particle is at a given moment
 * without stepping it there. Load reads a name once and hands the same effect to later callers.
 * ReadEffect makes one layer of each line it is given: ReadSetting fills it word by word, and
 * ReachOf measures it for culling. At needs only a number, a time and a seed, and equal arguments
 * give an equal particle, so time may skip or run backwards.
 */
#include "engine/render/world/particle_effect.h"

#include <map>

#include "engine/core/engine.h"
#include "engine/storage/word_file.h"

namespace drav {
namespace {

using Range = ParticleLayer::Range;

/// How much the sizes of a layer's particles differ.
constexpr float SIZE_SPREAD = 0.5f;

/// Numbers from 0 to 1 that depend on the seed alone. The game's own generator is left out of it, so that drawing
/// cannot change a run.
class Dice {
public:
    explicit Dice(std::uint32_t seed) : _state(seed) {}

    float Next() {
        std::uint32_t bits = _state += 0x9E3779B9u;
        bits = (bits ^ bits >> 16) * 0x7FEB352Du;
        bits = (bits ^ bits >> 15) * 0x846CA68Bu;
        // The upper 24 bits are kept because a float holds that many exactly; the result can be 0
        // but stays below 1.
        return static_cast<float>((bits ^ bits >> 16) >> 8) / (1 << 24);
    }

    float In(Range range) { return Lerp(range.low, range.high, Next()); }

private:
    std::uint32_t _state;
};

template <class T>
T Along(const std::vector<T>& stops, float share) {
    // There must be at least one stop. With three, a share of 0.75 gives place 1.5, halfway from
    // the second to the third.
    const float place = share * static_cast<float>(stops.size() - 1);
    const auto from = static_cast<std::size_t>(place);
    return from + 1 < stops.size() ? Lerp(stops[from], stops[from + 1], place - static_cast<float>(from))
                                   : stops.back();
}

Range ReadRange(WordLine& line) {
    const float low = line.Number();
    return {low, line.AtNumber() ? line.Number() : low};
}

/// False at a word that is no setting.
bool ReadSetting(WordLine& line, ParticleLayer& layer) {
    using Layer = ParticleLayer;
    constexpr std::pair<std::string_view, float Layer::*> NUMBERS[] = {
        {"delay", &Layer::delay}, {"over", &Layer::over}, {"cone", &Layer::cone},     {"gravity", &Layer::gravity},
        {"orbit", &Layer::orbit}, {"spin", &Layer::spin}, {"aspect", &Layer::aspect}, {"glow", &Layer::glow},
    };
    constexpr std::pair<std::string_view, Range Layer::*> RANGES[] = {
        {"life", &Layer::life}, {"radius", &Layer::radius}, {"speed", &Layer::speed}, {"rise", &Layer::rise}};
    constexpr std::pair<std::string_view, bool Layer::*> SWITCHES[] = {
        {"loop", &Layer::loop}, {"brake", &Layer::brake}, {"tumble", &Layer::tumble}};
    constexpr std::pair<std::string_view, Layer::Facing> FACINGS[] = {
        {"flat", Layer::Facing::Flat}, {"upright", Layer::Facing::Upright}, {"streak", Layer::Facing::Streak}};

    // Stops at the first row whose word matches; the comma turns a setter without a result into
    // true.
    const auto take = [&](const auto& table, const auto& set) {
        return std::ranges::any_of(table,
                                   [&](const auto& row) { return line.Take(row.first) && (set(row.second), true); });
    };
    if (line.Take("count")) {
        layer.count = line.Integer();
    } else if (line.Take("at")) {
        layer.at = line.Vector();
    } else if (line.Take("size")) {
        layer.sizes = {line.Number()};
        while (line.AtNumber()) layer.sizes.push_back(line.Number());
    } else if (line.Take("color")) {
        layer.colors = {line.Colour()};
        while (!line.AtEnd()) layer.colors.push_back(line.Colour());
    } else {
        return take(NUMBERS, [&](auto field) { layer.*field = line.Number(); }) ||
               take(RANGES, [&](auto field) { layer.*field = ReadRange(line); }) ||
               take(SWITCHES, [&](auto field) { layer.*field = true; }) ||
               take(FACINGS, [&](auto facing) { layer.facing = facing; });
    }
    return true;
}

float ReachOf(const ParticleLayer& layer) {
    const auto most = [](Range range) { return std::max(std::abs(range.low), std::abs(range.high)); };
    const float size = std::ranges::max(layer.sizes) * std::max(layer.aspect, 1.0f);
    // Magnitudes count, as a speed may be negative. A radius of 1, a speed of 2 to 4, a life of up
    // to 0.5 and a size of 1 give 1 + 4 * 0.5 + 1 = 4.
    return Length(layer.at) + most(layer.radius) + (most(layer.speed) + most(layer.rise)) * layer.life.high + size;
}

ParticleEffect ReadEffect(std::string_view name) {
    ParticleEffect effect;
    ReadWordFile(fmt::format("effects/{}.fx", name), [&](WordLine& line) {
        ParticleLayer layer{.sprite = Sprite(line.Word())};
        while (ReadSetting(line, layer)) {
        }
        // At divides by life.high in a loop, so it must not be 0.
        if (layer.life.low <= 0 || layer.life.high < layer.life.low) line.Fail("a particle needs a life");
        effect.reach = std::max(effect.reach, ReachOf(layer));
        effect.layers.push_back(std::move(layer));
    });
    return effect;
}

struct EffectCache {
    std::map<std::string, std::shared_ptr<const ParticleEffect>> effects;
};

}  // namespace

std::optional<Particle> ParticleLayer::At(int index, double time, std::uint32_t seed) const {
    const float place = static_cast<float>(index) / static_cast<float>(count);
    double sinceBirth = time - delay - place * (loop ? life.high : over);
    // A loop is in full flow from its first frame.
    const double lives = loop ? std::floor(sinceBirth / life.high) : 0;
    // In a loop with life.high 2, count 4 and no delay, particle 1 stands at -0.5 at time 0; floor
    // makes that life -1, and the particle shows at age 1.5.
    sinceBirth -= lives * life.high;

    // The number of the life is part of the seed, so a looping particle returns with new values
    // each time round.
    Dice dice(seed * 7919u + static_cast<std::uint32_t>(index * 104729 + static_cast<std::int64_t>(lives) * 31337));
    const float lifetime = dice.In(life);
    const auto age = static_cast<float>(sinceBirth);
    if (age < 0 || age >= lifetime) return std::nullopt;

    const float share = age / lifetime;
    // The integral of a speed that falls with the square of (1 - share): by the end of its life a
    // braked particle has covered a third of the unbraked way.
    const float travel = brake ? age * (1 - share + share * share / 3) : age;
    // A burst fills its cone evenly; a stream has no order.
    const float side = loop || over > 0 ? dice.Next() : place + dice.Next() / static_cast<float>(count);
    // In a burst of 4 with a cone of 360, particle 1 gets a side from 0.25 to 0.5, so it leaves
    // between -90 and 0 degrees from +Z.
    const float bearing = ((side - 0.5f) * cone + orbit * age) * DEG_TO_RAD;
    const Vec3 out{std::sin(bearing), 0, std::cos(bearing)};
    const Vec3 velocity = out * dice.In(speed) + UP * dice.In(rise);

    Particle particle;
    particle.position = at + out * dice.In(radius) + velocity * travel - UP * (gravity * age * age / 2);
    particle.heading = Normalized(velocity);
    particle.size = Along(sizes, share) * (count > 1 ? 1 + (dice.Next() - 0.5f) * SIZE_SPREAD : 1);
    // The remainder is taken as a double, since a large angle in a float would lose its fine
    // steps.
    particle.angle = static_cast<float>(std::fmod(spin * time, 360)) + (tumble ? dice.Next() * 360 : 0);
    particle.color = Along(colors, share);
    return particle;
}

std::shared_ptr<const ParticleEffect> ParticleEffect::Load(std::string_view name) {
    auto& effect = Engine::Local<EffectCache>().effects[std::string(name)];
    // If reading throws, the entry stays empty and the next call tries again.
    if (!effect) effect = std::make_shared<ParticleEffect>(ReadEffect(name));
    return effect;
}

float ParticleEffect::Duration() const {
    float duration = 0;
    for (const ParticleLayer& layer : layers) {
        if (layer.loop) return -1;
        // A delay of 0.5, births over 1 second and lives of up to 2 give 3.5.
        duration = std::max(duration, layer.delay + layer.over + layer.life.high);
    }
    return duration;
}

}  // namespace drav
