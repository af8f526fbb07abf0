/*
 * A colour of four floats with arithmetic on each component. Nothing here clamps, so intermediate
 * results may leave 0..1.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace drav {

/// Straight (not premultiplied) components, nominally 0..1; drawing clamps larger ones.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    /// From 0xRRGGBB.
    static constexpr Color Hex(std::uint32_t rgb, float alpha = 1) {
        // Bits above the lowest 24 are ignored. 0xFF8000 gives 1, 128/255 and 0.
        return {(rgb >> 16 & 0xFF) / 255.0f, (rgb >> 8 & 0xFF) / 255.0f, (rgb & 0xFF) / 255.0f, alpha};
    }

    /// Reads "#RRGGBB" or "#RRGGBBAA"; none for anything else.
    static std::optional<Color> Parse(std::string_view text);

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    bool operator==(const Color&) const = default;
    // Alpha takes part in all four operators: WHITE - BLACK has alpha 0, and halving a colour
    // halves its alpha too.
    friend constexpr Color operator+(Color x, Color y) { return {x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a}; }
    friend constexpr Color operator-(Color x, Color y) { return {x.r - y.r, x.g - y.g, x.b - y.b, x.a - y.a}; }
    friend constexpr Color operator*(Color x, Color y) { return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a}; }
    friend constexpr Color operator*(Color x, float k) { return {x.r * k, x.g * k, x.b * k, x.a * k}; }
};

inline constexpr Color WHITE{1, 1, 1, 1};
inline constexpr Color BLACK{0, 0, 0, 1};
inline constexpr Color RED{1, 0, 0, 1};
inline constexpr Color GREEN{0, 1, 0, 1};
inline constexpr Color BLUE{0, 0, 1, 1};
// White rather than black, so that a blend from WHITE to CLEAR fades without darkening.
inline constexpr Color CLEAR{1, 1, 1, 0};

}  // namespace drav
