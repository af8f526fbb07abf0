/*
 * Converts colours and SDL surfaces to premultiplied RGBA bytes and saves bitmaps as PNG files.
 */
#include "engine/render/bitmap.h"

#include <SDL_image.h>

#include "engine/core/log.h"
#include "engine/math/math.h"
#include "engine/render/surface.h"

namespace drav {

Pixel Pixel::Premultiplied(Color color, float glow) {
    const float alpha = Clamp01(color.a);
    const auto toByte = [alpha](float value) { return static_cast<std::uint8_t>(Clamp01(value) * alpha * 255 + 0.5f); };
    // Alpha is scaled by `color.a` like the rest, so at a glow of 1 it is 0 while the colour
    // stays. A red of 0.5 at alpha 0.5 gives 64.
    return {toByte(color.r), toByte(color.g), toByte(color.b), toByte(1 - glow)};
}

bool Bitmap::SavePng(const std::filesystem::path& file) const {
    // SDL borrows these pixels without copying them, and they are only read here.
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(pixels.data()), width, height, 32,
                                                             width * sizeof(Pixel), SDL_PIXELFORMAT_RGBA32));
    const Surface opaque(surface ? SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGB24, 0) : nullptr);
    if (opaque && IMG_SavePNG(opaque.get(), file.c_str()) == 0) return true;
    Log::Error("Cannot write {}: {}", file.string(), SDL_GetError());
    return false;
}

Bitmap ToPremultipliedBitmap(SDL_Surface& source) {
    Bitmap bitmap(source.w, source.h);
    SDL_ConvertPixels(source.w, source.h, source.format->format, source.pixels, source.pitch, SDL_PIXELFORMAT_RGBA32,
                      bitmap.pixels.data(), source.w * sizeof(Pixel));
    for (Pixel& pixel : bitmap.pixels) {
        // Adding 127 rounds to the nearest value: 201 at alpha 128 gives 101, where plain division
        // would give 100.
        for (std::uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b}) *channel = (*channel * pixel.a + 127) / 255;
    }
    return bitmap;
}

}  // namespace drav
