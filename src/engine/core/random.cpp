/*
 * Turns the bits of one seeded Mersenne Twister into numbers and points; all draws share it, so an
 * added call shifts the results that follow.
 */
#include "engine/core/random.h"

#include "engine/core/engine.h"

#include <random>

namespace drav::Random {
namespace {

struct Generator {
    std::mt19937 bits{Engine::Current().Options().seed};
};

// The standard distributions differ between libraries, and one seed must give one run everywhere.
std::uint64_t NextBits() {
    return Engine::Local<Generator>().bits();
}

}  // namespace

float Range(float min, float max) {
    // A float holds 24 bits exactly, so the fraction runs from 0 to exactly 1.
    constexpr std::uint32_t STEPS = (1 << 24) - 1;
    return Lerp(min, max, static_cast<float>(NextBits() & STEPS) / STEPS);
}

int Range(int min, int max) {
    if (max <= min) return min;
    const auto span = static_cast<std::uint64_t>(std::int64_t{max} - min);
    // Scales 32 random bits to the span without a modulo: for 2 to 5 the span is 3, and bits of
    // 2^31 give 2 + 1 = 3.
    return static_cast<int>(min + static_cast<std::int64_t>(NextBits() * span >> 32));
}

Vec2 InsideUnitCircle() {
    while (true) {
        // Points outside the circle are drawn again, which keeps the spread even.
        const Vec2 point{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        if (Length(point) <= 1) return point;
    }
}

Vec3 InsideUnitSphere() {
    while (true) {
        const Vec3 point{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        if (Length(point) <= 1) return point;
    }
}

}  // namespace drav::Random
