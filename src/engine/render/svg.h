#pragma once

#include <string>

#include "engine/math/math.h"
#include "engine/render/bitmap.h"
#include "engine/render/sprite.h"

namespace drav {

struct Borders {
    float left = 0, top = 0, right = 0, bottom = 0;
};

/// A sprite's file, read and measured.
class Svg {
public:
    /// Throws `AssetError` for a missing file or one without a size.
    explicit Svg(const Sprite& sprite);

    /// In canvas pixels, as are the borders.
    Vec2 Size() const { return _size; }
    const Borders& Slice() const { return _slice; }
    bool IsSoft() const { return _soft; }
    bool IsSliced() const { return _slice.left + _slice.top + _slice.right + _slice.bottom > 0; }

    /// With premultiplied alpha; the height follows from the proportions. Throws `AssetError`.
    Bitmap Rasterise(int width) const;

private:
    std::string _path, _text;
    Vec2 _size{0};
    Borders _slice;
    bool _soft = false;
};

}  // namespace drav
