#include "combat/actors/player_attck_effect.h"
#include "combat/feedback/guide_2d.h"
#include "combat/feedback/vfx_effect.h"
#include "engine/storage/assets.h"
#include "scenes/art/art.h"
#include "scenes/run/templates.h"

namespace drav {
namespace {

constexpr std::string_view WHIRL_PREFIX = "WheelEffect_";

/// It lasts as long as its particles do.
void BuildEffect(Object& object) {
    const std::string& name = object.Name();
    auto& particles = object.Add<ParticleSystem>(name);
    const float duration = particles.GetEffect().Duration();
    object.Add<VfxEffect>().duration = duration < 0 ? VfxEffect::ENDLESS : duration;
    if (name.starts_with(WHIRL_PREFIX)) object.Add<PlayerAttckEffect>()._particle = {&particles};
}

SpriteRenderer& BuildGuide(Object& object, std::string_view sprite, float alpha) {
    SpriteRenderer& decal = Art::Decal(object, sprite, {0, 0}, DANGER.WithAlpha(alpha));
    object.Add<Guide2D>()._renderer = &decal;
    return decal;
}

void BuildLineGuide(Object& object) {
    BuildGuide(object, "fx/danger_line", 0.6f).pivot = {0.5f, 0};
}

void BuildCircleGuide(Object& object) {
    // A thrower gives the radius of its splash as the circle's width, and all of the splash must show red.
    BuildGuide(object, "fx/danger_circle", 0.8f).Self().SetLocalScale(2);
}

}  // namespace

std::vector<ObjectInfo> EffectTemplates() {
    std::vector<ObjectInfo> templates;
    for (const std::string& name : Assets::List("effects")) templates.push_back({{name, BuildEffect}, 0});
    return templates;
}

std::vector<ObjectInfo> GuideTemplates() {
    return {{{"LineGuide", BuildLineGuide}, 9}, {{"CircleGuide", BuildCircleGuide}, 3}};
}

}  // namespace drav
