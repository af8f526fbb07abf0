#include "engine/render/world/world_text.h"

#include "engine/core/engine.h"
#include "engine/render/atlas.h"
#include "engine/render/font.h"
#include "engine/render/world/material.h"
#include "engine/render/world/world_renderer.h"
#include "engine/serial/text.h"

namespace drav {
namespace {

/// Glyphs are rasterised at multiples of this many pixels, with one pixel of outline for half as many.
constexpr int SIZE_STEP = 20;
constexpr float FADE_HOLD = 4;
/// From the object up to the baseline, in ems.
constexpr float LIFT = 0.4f;

}  // namespace

void WorldText::Draw(WorldRenderer& renderer) {
    const Pose& pose = Self().WorldPose();
    if (!renderer.GetView().Sees(pose.origin, fontSize * static_cast<float>(text.size()))) return;

    Font& font = Engine::Local<Font>();
    float width = 0;
    for (std::string_view rest = text; !rest.empty();) width += font.Advance(TakeCharacter(rest));
    const int pixels = SIZE_STEP * std::max(1, RoundToInt(fontSize * renderer.PixelsPerUnit(pose.origin) / SIZE_STEP));

    // The outline shows through a fading letter and would grey it, so both stay solid for longer and it goes first.
    const float alpha = Clamp01(color.a * FADE_HOLD);
    for (const int outline : {2 * pixels / SIZE_STEP, 0}) {
        const Color shade = outline > 0 ? OUTLINE_COLOR.WithAlpha(alpha * alpha * alpha) : color.WithAlpha(alpha);
        Vec2 pen(-width / 2, LIFT);
        for (std::string_view rest = text; !rest.empty();) {
            const char32_t character = TakeCharacter(rest);
            const auto& [uv, box] = renderer.GetAtlas().Find(character, pixels, outline);
            const float unitsPerPixel = fontSize / static_cast<float>(pixels);
            const Vec3 centre = pose.Point(Vec3(pen * fontSize + box.Center() * unitsPerPixel, 0));
            const Vec2 half = box.Size() * (unitsPerPixel / 2);
            renderer.Quads().Add(DrawStage::Text, QuadBatch::Around(centre, pose.x * half.x, pose.y * half.y), uv,
                                 shade);
            pen.x += font.Advance(character);
        }
    }
}

}  // namespace drav
