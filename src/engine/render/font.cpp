#include "engine/render/font.h"

#include <SDL_ttf.h>
#include <fmt/core.h>

#include "engine/render/surface.h"
#include "engine/storage/assets.h"

namespace drav {
namespace {

constexpr const char* MAIN_FILE = "/usr/share/fonts/truetype/nanum/NanumSquareRoundB.ttf";
constexpr const char* FALLBACK_FILE = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";

/// Advances come in whole pixels, so they are measured on a large glyph.
constexpr int MEASURING_SIZE = 512;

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

Font::Font() : _faces{std::make_unique<Face>(MAIN_FILE)} {}

Font::~Font() = default;

Font::Face& Font::FaceFor(char32_t character) {
    if (_faces[0]->Has(character)) return *_faces[0];
    if (!_faces[1]) _faces[1] = std::make_unique<Face>(FALLBACK_FILE);
    return *_faces[1];
}

float Font::Advance(char32_t character) {
    const auto [entry, isNew] = _advances.try_emplace(character);
    if (isNew) {
        int advance = 0;
        TTF_GlyphMetrics32(FaceFor(character).At(MEASURING_SIZE, 0), character, nullptr, nullptr, nullptr, nullptr,
                           &advance);
        entry->second = static_cast<float>(advance) / MEASURING_SIZE;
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
    return glyph;
}

}  // namespace drav
