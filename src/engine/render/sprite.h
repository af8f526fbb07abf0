#pragma once

#include <string>
#include <string_view>

namespace drav {

/// Names the picture "assets/sprites/<name>.svg". Nothing is read until it is first drawn.
///
/// The root element gives `width` and `height` in canvas pixels. With `data-slice="left top right bottom"` these
/// borders keep their size when the picture is stretched. `data-soft="true"` marks a glow or gradient, which is
/// rasterised at its own size only and stretched freely. Shapes, paths, strokes and gradients are drawn; text,
/// `use`, masks, clips and filters are not.
class Sprite {
public:
    Sprite() = default;
    explicit Sprite(std::string_view name) : _name(name) {}

    const std::string& Name() const { return _name; }
    std::string Path() const { return "sprites/" + _name + ".svg"; }

    explicit operator bool() const { return !_name.empty(); }
    bool operator==(const Sprite&) const = default;

private:
    std::string _name;
};

}  // namespace drav
