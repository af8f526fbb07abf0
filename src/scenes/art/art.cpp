/*
 * Builds the pieces of a scene out of models, particles and sprites. `Still` is the base of the
 * three model helpers, and `Child` makes the object on which an effect, decal, shadow or billboard
 * sits. The new renderer or particle system is returned by reference, so the caller can go on
 * adjusting it.
 */
#include "scenes/art/art.h"

#include "engine/animation/animator.h"
#include "engine/animation/baked_animator.h"
#include "engine/render/world/model.h"

namespace drav::Art {
namespace {

constexpr Color SHADOW_COLOR = Color::Hex(0x1a1238, 0.33f);

}  // namespace

Object& Child(Object& parent, std::string name, Vec3 position, Vec3 angles) {
    Object& child = parent.AddChild(std::move(name));
    child.SetLocalPosition(position);
    child.SetLocalRotation(Euler(angles));
    return child;
}

ModelRenderer& Still(Object& object, std::string_view name, std::string_view palette) {
    return object.Add<ModelRenderer>(Model::Load(name, palette));
}

ModelRenderer& Animated(Object& object, std::string_view name) {
    object.Add<Animator>(Model::Load(name)->controller);
    return Still(object, name);
}

ModelRenderer& Baked(Object& object, std::string_view name) {
    // A model without clips gets no animator at all, whereas `Animated` adds one whatever the
    // model holds.
    if (const auto controller = Model::Load(name)->controller) object.Add<BakedAnimator>(controller);
    return Still(object, name);
}

ParticleSystem& Effect(Object& parent, std::string_view name, Vec3 position) {
    // `name` serves both as the child's name and as the effect's.
    return Child(parent, std::string(name), position).Add<ParticleSystem>(name);
}

SpriteRenderer& Decal(Object& parent, std::string_view sprite, Vec2 size, Color color) {
    auto& decal = Child(parent, std::string(sprite), UP * DECAL_HEIGHT).Add<SpriteRenderer>();
    decal.sprite = Sprite(sprite);
    decal.size = size;
    decal.color = color;
    return decal;
}

SpriteRenderer& Shadow(Object& parent, float diameter) {
    SpriteRenderer& shadow = Decal(parent, "fx/shadow", Vec2(diameter), SHADOW_COLOR);
    shadow.stage = DrawStage::Shadow;
    return shadow;
}

SpriteRenderer& Billboard(Object& parent, Sprite sprite, float size, Vec3 position) {
    auto& billboard = Child(parent, "Billboard", position).Add<SpriteRenderer>();
    billboard.sprite = std::move(sprite);
    billboard.size = Vec2(size);
    billboard.facing = SpriteRenderer::Facing::Camera;
    billboard.stage = DrawStage::Effect;
    return billboard;
}

}  // namespace drav::Art
