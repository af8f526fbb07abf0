#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/math/rect.h"
#include "engine/render/font.h"
#include "engine/render/gl.h"
#include "engine/render/svg.h"

namespace drav {

/// The one texture that holds every sprite and glyph in use, with premultiplied alpha, each drawn at the size asked
/// for. Asking again is a look-up without allocation. Results hold for the current frame only.
///
/// In every `uv` here, `min` belongs to the picture's bottom-left corner and `max` to its top-right.
class Atlas {
public:
    struct Glyph {
        Rect uv;
        Rect box;  ///< In pixels from the pen on the baseline, Y up; empty for a space.
    };

    /// Draws from the atlas, for a vertex shader that gives `pointUv` and a premultiplied `pointColor`.
    static constexpr std::string_view FRAGMENT_SHADER = R"(
uniform sampler2D atlas;
in vec2 pointUv;
flat in vec4 pointColor;
out vec4 result;
void main() {
    result = texture(atlas, pointUv) * pointColor;
})";

    /// Throws `AssetError` when a font is missing.
    Atlas();

    /// Binds the texture to the active unit. Adding a picture does so too.
    void Bind() const { _texture.Bind(); }

    /// The sprite's size and borders; none, with one error line, when its file is missing or malformed.
    const Svg* Describe(const Sprite& sprite);

    /// Every width is kept apart, so ask for few. A missing sprite gives a transparent spot.
    Rect Find(const Sprite& sprite, int pixelWidth);

    /// For pictures whose size keeps changing: rounds the width to one of a few.
    Rect FindAbout(const Sprite& sprite, float pixelWidth);

    /// See `Font::Rasterise`.
    const Glyph& Find(char32_t character, int pixelSize, int outline = 0);

    /// A spot of plain white, for untextured shapes.
    Vec2 White() const { return _white; }

    /// True when something did not fit. The display then makes room and draws the frame again.
    bool Overflowed() const { return _overflowed; }
    void Clear(bool grow);

private:
    struct Shelf {
        int y, height, used;
    };
    struct SpriteEntry {
        std::optional<Svg> svg;
        std::vector<std::pair<int, Rect>> byWidth;
    };

    SpriteEntry& EntryFor(const Sprite& sprite);
    Shelf* ShelfFor(int width, int height);
    Rect Add(const Bitmap& bitmap);

    int _width, _height;
    gl::Texture _texture;
    Font& _font;
    std::vector<Shelf> _shelves;
    std::unordered_map<std::string, SpriteEntry> _sprites;
    std::unordered_map<std::uint64_t, Glyph> _glyphs;
    Vec2 _white{0};
    bool _overflowed = false;
};

}  // namespace drav
