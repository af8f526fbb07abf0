#pragma once

#include "engine/render/sprite.h"
#include "engine/ui/graphic.h"

namespace drav {

/// Shows a sprite in its colour, or a plain rectangle when it has none. A sliced or soft sprite fills the
/// rectangle; any other keeps its proportions inside it.
class Image : public Graphic {
public:
    Sprite sprite;
    /// Leaves out the middle of a sliced sprite, which in software costs as much to draw when it is clear.
    bool hollow = false;

    void Paint(Painter& painter) override;
};

}  // namespace drav
