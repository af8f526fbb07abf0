/*
 * Packs rasterised sprites and glyphs into one texture, on shelves that fill from left to right. A
 * look-up that misses its cache draws the picture and hands it to `Add`, which finds a shelf and
 * uploads the pixels. When there is no room, an empty rectangle is returned and cached until
 * `Clear` empties shelves and caches together. Parsed sprites outlive a `Clear`.
 */
#include "engine/render/atlas.h"

#include "engine/core/engine.h"
#include "engine/storage/assets.h"

#include <bit>

namespace drav {
namespace {

constexpr int FIRST_WIDTH = 2048, FIRST_HEIGHT = 1024;
constexpr int SHELF_STEP = 8;
constexpr int SMALLEST_ROUNDED_WIDTH = 32, LARGEST_ROUNDED_WIDTH = 256;

/// Transparent pixels round each picture, so that filtering never reaches a neighbour. It also makes the texture's
/// first corner transparent, which is where an empty `Rect` points.
constexpr int MARGIN = 1;

}  // namespace

Atlas::Atlas() : _width(FIRST_WIDTH), _height(FIRST_HEIGHT), _texture(_width, _height), _font(Engine::Local<Font>()) {
    Clear(false);
}

void Atlas::Clear(bool grow) {
    // The shorter side doubles, or the width when both are equal: 2048 by 1024 becomes 2048 by
    // 2048, then 4096 by 2048.
    if (grow) {
        (_height < _width ? _height : _width) *= 2;
        _texture.Resize(_width, _height);
    }
    _shelves.clear();
    _glyphs.clear();
    for (auto& [name, entry] : _sprites) entry.byWidth.clear();
    _overflowed = false;

    Bitmap white(4, 4);
    std::ranges::fill(white.pixels, Pixel{255, 255, 255, 255});
    _white = Add(white).Center();
}

Atlas::SpriteEntry& Atlas::EntryFor(const Sprite& sprite) {
    const auto [entry, isNew] = _sprites.try_emplace(sprite.Name());
    // After a failure the entry stays without an `svg`, so later look-ups neither load the sprite
    // nor log the error again.
    if (isNew) {
        try {
            entry->second.svg.emplace(sprite);
        } catch (const AssetError& error) {
            Log::Error("{}", error.what());
        }
    }
    return entry->second;
}

const Svg* Atlas::Describe(const Sprite& sprite) {
    const auto& svg = EntryFor(sprite).svg;
    return svg ? &*svg : nullptr;
}

Rect Atlas::Find(const Sprite& sprite, int pixelWidth) {
    SpriteEntry& entry = EntryFor(sprite);
    if (!entry.svg) return {};
    for (const auto& [width, uv] : entry.byWidth) {
        if (width == pixelWidth) return uv;
    }
    // Entered first, so that a picture that cannot be drawn is reported once and leaves the rest of the frame whole.
    Rect& uv = entry.byWidth.emplace_back(pixelWidth, Rect{}).second;
    Guarded([&] { uv = Add(entry.svg->Rasterise(std::max(pixelWidth, 1))); });
    return uv;
}

Rect Atlas::FindAbout(const Sprite& sprite, float pixelWidth) {
    // A picture may be enlarged by a quarter before the next width is taken: 150 needs 120 and
    // gets 128, while 170 needs 136 and gets 256.
    int width = SMALLEST_ROUNDED_WIDTH;
    while (width < pixelWidth * 0.8f && width < LARGEST_ROUNDED_WIDTH) width *= 2;
    return Find(sprite, width);
}

const Atlas::Glyph& Atlas::Find(char32_t character, int pixelSize, int outline) {
    // The size starts at bit 16 and the outline fills the bits below, so an outline that is
    // negative or above 65535 would run into the other fields.
    const std::uint64_t key = std::uint64_t{character} << 32 | pixelSize << 16 | outline;
    const auto [entry, isNew] = _glyphs.try_emplace(key);
    if (isNew) {
        const auto [bitmap, left, top] = _font.Rasterise(character, std::max(pixelSize, 1), outline);
        if (bitmap.width > 0) entry->second = {Add(bitmap), {{left, top - bitmap.height}, {left + bitmap.width, top}}};
    }
    return entry->second;
}

Atlas::Shelf* Atlas::ShelfFor(int width, int height) {
    // Few shelf heights, so that pictures of about one size share a shelf.
    const int step = std::max<int>(SHELF_STEP, std::bit_floor<unsigned>(height) / 4);
    height = (height + step - 1) / step * step;
    for (Shelf& shelf : _shelves) {
        // A picture rounded up to 48 may go on shelves from 48 to 72 high, which limits the space
        // wasted above it.
        const bool suits = shelf.height >= height && shelf.height <= height * 3 / 2;
        if (suits && shelf.used + width <= _width) return &shelf;
    }
    const int y = _shelves.empty() ? 0 : _shelves.back().y + _shelves.back().height;
    if (y + height > _height || width > _width) return nullptr;
    return &_shelves.emplace_back(Shelf{y, height, 0});
}

Rect Atlas::Add(const Bitmap& bitmap) {
    Bitmap padded(bitmap.width + 2 * MARGIN, bitmap.height + 2 * MARGIN);
    Shelf* shelf = ShelfFor(padded.width, padded.height);
    if (!shelf) {
        _overflowed = true;
        return {};
    }
    for (int y = 0; y < bitmap.height; ++y) {
        std::copy_n(&bitmap.pixels[y * bitmap.width], bitmap.width, &padded.At(MARGIN, y + MARGIN));
    }
    // The margin is uploaded too, because `Clear` can leave old pixels in the texture.
    _texture.Write(shelf->used, shelf->y, padded.width, padded.height, padded.pixels.data());

    const Vec2 topLeft(shelf->used + MARGIN, shelf->y + MARGIN), size(_width, _height);
    shelf->used += padded.width;
    // Rows run downwards in the texture, so the bottom edge has the larger v. A picture 10 by 20
    // at the first corner spans (1, 21) to (11, 1) before the division.
    return {(topLeft + Vec2(0, bitmap.height)) / size, (topLeft + Vec2(bitmap.width, 0)) / size};
}

}  // namespace drav
