#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "engine/math/color.h"

namespace drav {

struct Pixel {
    /// With premultiplied colours, adding to what lies behind is covering it with no alpha: `glow` runs from 0 for
    /// covering to 1 for adding.
    static Pixel Premultiplied(Color color, float glow = 0);

    std::uint8_t r = 0, g = 0, b = 0, a = 0;
    bool operator==(const Pixel&) const = default;
};

/// Pixels in memory, the top row first.
struct Bitmap {
    int width = 0, height = 0;
    std::vector<Pixel> pixels;

    Bitmap() = default;
    Bitmap(int width, int height) : width(width), height(height), pixels(static_cast<std::size_t>(width) * height) {}

    Pixel& At(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
    Pixel At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }

    /// Writes it without alpha, as it looks on black. False, with an error line, when the file cannot be written.
    bool SavePng(const std::filesystem::path& file) const;
};

}  // namespace drav
