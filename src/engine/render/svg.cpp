/*
 * Reads a picture's measurements by searching the text of its root element, and leaves the drawing
 * of its shapes to SDL_image. The text is kept, so it can be rasterised again at other widths.
 */
#include "engine/render/svg.h"

#include <SDL_image.h>
#include <fmt/core.h>

#include <sstream>

#include "engine/render/surface.h"
#include "engine/storage/assets.h"

namespace drav {
namespace {

/// A stream that stands at the value of one attribute of the root element; at its end when there is none.
std::istringstream RootAttribute(std::string_view svg, std::string_view name) {
    const std::size_t start = std::min(svg.find("<svg"), svg.size());
    const std::string_view root = svg.substr(start, svg.find('>', start) - start);
    // The leading space keeps "width" from matching inside "stroke-width".
    const std::string opening = fmt::format(" {}=\"", name);
    const std::size_t at = root.find(opening);
    return std::istringstream(at == root.npos ? "" : std::string(root.substr(at + opening.size())));
}

}  // namespace

Svg::Svg(const Sprite& sprite) : _path(sprite.Path()), _text(Assets::Read(_path)) {
    // Reading stops at the closing quote. A missing attribute leaves the default, so a missing
    // size is caught below.
    RootAttribute(_text, "width") >> _size.x;
    RootAttribute(_text, "height") >> _size.y;
    RootAttribute(_text, "data-slice") >> _slice.left >> _slice.top >> _slice.right >> _slice.bottom;
    RootAttribute(_text, "data-soft") >> std::boolalpha >> _soft;
    if (_size.x <= 0 || _size.y <= 0) throw AssetError(_path + ": \"width\" and \"height\" must be above 0");
}

Bitmap Svg::Rasterise(int width) const {
    SDL_RWops* stream = SDL_RWFromConstMem(_text.data(), _text.size());
    // The stream only borrows `_text`; the surface has its own pixels and outlives it.
    const Surface surface(IMG_LoadSizedSVG_RW(stream, width, 0));
    SDL_RWclose(stream);
    if (!surface) throw AssetError(fmt::format("{}: {}", _path, SDL_GetError()));
    return ToPremultipliedBitmap(*surface);
}

}  // namespace drav
