/*
 * Lets a `unique_ptr` own an SDL surface, and declares the conversion of one to a `Bitmap`.
 */
#pragma once

#include <SDL_surface.h>

#include <memory>

#include "engine/render/bitmap.h"

namespace drav {

struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

Bitmap ToPremultipliedBitmap(SDL_Surface& source);

}  // namespace drav
