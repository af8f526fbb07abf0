#include "engine/render/font.h"

#include <SDL_ttf.h>
#include <fmt/core.h>

#include "engine/math/math.h"
#include "engine/render/surface.h"
#include "engine/storage/assets.h"

namespace drav {
namespace {

constexpr const char* MAIN_FILE = "/usr/share/fonts/truetype/nanum/NanumSquareRoundB.ttf";
constexpr const char* FALLBACK_FILE = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";

/// Advances come in whole pixels, so they are measured on a large glyph.
constexpr int MEASURING_SIZE = 512;

/// The typeface's boldest cut is too light beside the thick outlines of the art. In ems, on each side of a stroke.
constexpr float EXTRA_WEIGHT = 0.016f;

/// The part of `source` that is not transparent, and where it began.
Font::Glyph Trim(const Bitmap& source) {
    int left = source.width, right = 0, top = source.height, bottom = 0;
    for (int y = 0; y < source.height; ++y) {
        for (int x = 0; x < source.width; ++x) {
            if (source.At(x, y).a == 0) continue;
            left = std::min(left, x), right = std::max(right, x + 1);
            top = std::min(top, y), bottom = y + 1;
        }
    }
    if (right <= left) return {};

    Bitmap trimmed(right - left, bottom - top);
    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x) trimmed.At(x - left, y - top) = source.At(x, y);
    }
    return {std::move(trimmed), left, -top};
}

/// Moves every edge of the glyph outwards by up to half a pixel.
void Thicken(Font::Glyph& glyph, float pixels) {
    const Bitmap& thin = glyph.bitmap;
    const auto cover = [&](int x, int y) {
        return x >= 0 && y >= 0 && x < thin.width && y < thin.height ? thin.At(x, y).a / 255.0f : 0;
    };
    Bitmap thick(thin.width + 2, thin.height + 2);
    for (int y = -1; y <= thin.height; ++y) {
        for (int x = -1; x <= thin.width; ++x) {
            const float beside = std::max({cover(x - 1, y), cover(x + 1, y), cover(x, y - 1), cover(x, y + 1)});
            const auto level = static_cast<std::uint8_t>(Clamp01(cover(x, y) + pixels * beside * beside) * 255);
            thick.At(x + 1, y + 1) = {level, level, level, level};
        }
    }
    glyph = {std::move(thick), glyph.left - 1, glyph.top + 1};
}

}  // namespace

class Font::Face {
public:
    explicit Face(const char* file) {
        if (TTF_Init() == 0) _font = TTF_OpenFont(file, _size);
        if (!_font) {
            TTF_Quit();
            throw AssetError(fmt::format("Cannot open the font {}", file));
        }
        TTF_SetFontHinting(_font, TTF_HINTING_NONE);
    }

    ~Face() {
        TTF_CloseFont(_font);
        TTF_Quit();
    }

    bool Has(char32_t character) const { return TTF_GlyphIsProvided32(_font, character); }

    TTF_Font* At(int size, int outline) {
        if (size != _size) TTF_SetFontSize(_font, _size = size);
        if (outline != TTF_GetFontOutline(_font)) TTF_SetFontOutline(_font, outline);
        return _font;
    }

private:
    TTF_Font* _font = nullptr;
    int _size = MEASURING_SIZE;
};

Font::Font() : _faces{std::make_unique<Face>(MAIN_FILE), std::make_unique<Face>(FALLBACK_FILE)} {}

Font::~Font() = default;

Font::Face& Font::FaceFor(char32_t character) {
    return *_faces[_faces[0]->Has(character) ? 0 : 1];
}

float Font::Advance(char32_t character) {
    const auto [entry, isNew] = _advances.try_emplace(character);
    if (isNew) {
        int advance = 0;
        TTF_GlyphMetrics32(FaceFor(character).At(MEASURING_SIZE, 0), character, nullptr, nullptr, nullptr, nullptr,
                           &advance);
        entry->second = static_cast<float>(advance) / MEASURING_SIZE + EXTRA_WEIGHT;
    }
    return entry->second;
}

Font::Glyph Font::Rasterise(char32_t character, int pixelSize, int outline) {
    TTF_Font* font = FaceFor(character).At(pixelSize, outline);
    const Surface surface(TTF_RenderGlyph32_Blended(font, character, {255, 255, 255, 255}));
    if (!surface) return {};

    // The surface starts at the pen and the ascent, moved out by the outline and by whatever overhangs them.
    int minX = 0, maxY = 0;
    TTF_GlyphMetrics32(font, character, &minX, nullptr, nullptr, &maxY, nullptr);
    Glyph glyph = Trim(ToPremultipliedBitmap(*surface));
    glyph.left += std::min(minX, 0) - outline;
    glyph.top += std::max(TTF_FontAscent(font) - 2 * outline, maxY - 2 * outline) + outline;
    for (float left = pixelSize * EXTRA_WEIGHT; left > 0 && glyph.bitmap.width > 0; left -= 0.5f) {
        Thicken(glyph, std::min(left, 0.5f));
    }
    return glyph;
}

}  // namespace drav
