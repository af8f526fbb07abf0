#pragma once

#include <array>
#include <memory>
#include <unordered_map>

#include "engine/render/bitmap.h"

namespace drav {

/// The game's one typeface, with a second behind it for Chinese. Needs no display.
/// Lengths are in ems: multiply them by the font size.
class Font {
public:
    static constexpr float LINE_HEIGHT = 1.25f;
    /// From the top of a line down to its baseline, such that capitals and Hangul look centred in the line.
    static constexpr float BASELINE = 0.97f;

    struct Glyph {
        Bitmap bitmap;  ///< White, with premultiplied alpha; empty for a space.
        int left = 0;   ///< From the pen rightwards to the bitmap's left edge, in pixels.
        int top = 0;    ///< From the baseline up to the bitmap's top edge, in pixels.
    };

    /// Throws `AssetError` when a typeface is not installed.
    Font();
    ~Font();

    float Advance(char32_t character);

    /// With an `outline` (in pixels) the result is the stroke round the glyph, to be drawn beneath the plain one.
    Glyph Rasterise(char32_t character, int pixelSize, int outline);

private:
    class Face;
    Face& FaceFor(char32_t character);

    std::array<std::unique_ptr<Face>, 2> _faces;
    std::unordered_map<char32_t, float> _advances;
};

}  // namespace drav
