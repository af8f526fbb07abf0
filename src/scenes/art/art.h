#pragma once

#include <string_view>

#include "engine/render/world/model_renderer.h"
#include "engine/render/world/particle_system.h"
#include "engine/render/world/sprite_renderer.h"

/// Puts the world's art on objects.
namespace drav::Art {

/// Whatever lies on the floor is lifted this far, to stay clear of the floor's own ornaments.
inline constexpr float DECAL_HEIGHT = 0.05f;

Object& Child(Object& parent, std::string name, Vec3 position = ZERO, Vec3 angles = ZERO);

/// Shows "models/NAME.model" on the object, standing still.
ModelRenderer& Still(Object& object, std::string_view name, std::string_view palette = {});
/// The same with an `Animator` for its clips.
ModelRenderer& Animated(Object& object, std::string_view name);
/// The same with a `BakedAnimator` if the model has clips.
ModelRenderer& Baked(Object& object, std::string_view name);

// These make a child of `parent`.

ParticleSystem& Effect(Object& parent, std::string_view name, Vec3 position = ZERO);
SpriteRenderer& Decal(Object& parent, std::string_view sprite, Vec2 size, Color color);
SpriteRenderer& Shadow(Object& parent, float diameter);
SpriteRenderer& Billboard(Object& parent, Sprite sprite, float size, Vec3 position);

}  // namespace drav::Art
