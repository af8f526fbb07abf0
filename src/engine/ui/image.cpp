/*
 * Turns a sprite into quads for the painter. Paint picks one of three ways from the sprite's
 * description: soft ones are stretched, sliced ones are cut into nine cells, and the others are
 * fitted with their proportions kept. Each way asks the atlas for the sprite at a chosen pixel
 * width and gets back the texture area to draw from.
 */
#include "engine/ui/image.h"

#include "engine/ui/painter.h"

namespace drav {
namespace {

void PaintSoft(Painter& painter, const Image& image, const Svg& svg, const Rect& area) {
    const Rect uv = painter.GetAtlas().Find(image.sprite, RoundToInt(svg.Size().x));
    // Stretched this far, the half texel that blends into the atlas's margin would show as a gap.
    const Vec2 halfTexel = uv.Size() / svg.Size() * 0.5f;
    painter.Quad(area, {uv.min + halfTexel, uv.max - halfTexel}, image.color);
}

void PaintFitted(Painter& painter, const Image& image, const Svg& svg, const Rect& area) {
    // The smaller ratio wins, so a 100 by 50 sprite in a 200 by 200 area becomes 200 by 100,
    // centred.
    const Vec2 size = svg.Size() * std::min(area.Width() / svg.Size().x, area.Height() / svg.Size().y);
    const Rect uv = painter.GetAtlas().Find(image.sprite, RoundToInt(size.x * painter.Detail()));
    painter.Quad(Rect{area.Center() - size * 0.5f, area.Center() + size * 0.5f}, uv, image.color);
}

void PaintSliced(Painter& painter, const Image& image, const Svg& svg, const Rect& area) {
    constexpr float SHRINK_STEPS = 4;
    const Vec2 low(svg.Slice().left, svg.Slice().bottom), high(svg.Slice().right, svg.Slice().top);
    // In a rectangle too small for them, the borders shrink together so that corners stay round.
    const Vec2 room = area.Size() / (low + high + 1e-3f);
    // Borders of 20 and 20 in a width of 30 give about 0.75, so each is drawn 15 wide. The small
    // term above keeps the division valid for a sprite without borders on an axis.
    const float shrink = std::min({1.0f, room.x, room.y});
    // Rounded up to quarters, so that a rectangle changing size asks the atlas for few different
    // widths: 0.6 becomes 0.75.
    const float detail = painter.Detail() * std::ceil(shrink * SHRINK_STEPS) / SHRINK_STEPS;
    const Rect uv = painter.GetAtlas().Find(image.sprite, RoundToInt(svg.Size().x * detail));

    const Vec2 uvPerPixel = uv.Size() / svg.Size();
    const Vec2 cuts[] = {area.min, area.min + low * shrink, area.max - high * shrink, area.max};
    // The texture cuts ignore the shrinking: a shrunk corner still shows the whole corner of the
    // sprite.
    const Vec2 uvCuts[] = {uv.min, uv.min + low * uvPerPixel, uv.max - high * uvPerPixel, uv.max};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            if (image.hollow && row == 1 && column == 1) continue;
            const auto cell = [&](const Vec2* at) {
                return Rect{{at[column].x, at[row].y}, {at[column + 1].x, at[row + 1].y}};
            };
            painter.Quad(cell(cuts), cell(uvCuts), image.color);
        }
    }
}

}  // namespace

void Image::Paint(Painter& painter) {
    const Rect area = GetRect().LocalRect();
    if (area.IsEmpty()) return;
    Atlas& atlas = painter.GetAtlas();
    // Both texture corners are the same point, so the whole rectangle takes the plain colour.
    if (!sprite) return painter.Quad(area, {atlas.White(), atlas.White()}, color);

    if (const Svg* svg = atlas.Describe(sprite)) {
        (svg->IsSoft() ? PaintSoft : svg->IsSliced() ? PaintSliced : PaintFitted)(painter, *this, *svg, area);
    }
}

}  // namespace drav
