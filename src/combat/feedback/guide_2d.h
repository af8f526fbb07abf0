#pragma once

#include "engine/math/color.h"
#include "engine/physics/layer_mask.h"
#include "foundation/object_pool.h"

#include <optional>

namespace drav {

class SpriteRenderer;

/// A telegraph on the floor, a strip or a circle, that grows into place where an attack will land.
class Guide2D : public Component {
public:
    // Strips. With a mask, a strip ends at the first solid on those layers.
    void ShowGuide(Vec3 start, Vec3 end, float width, std::optional<Color> color = {}, LayerMask mask = 0);
    void ShowGuide(Vec3 start, Vec3 direction, float width, float lenght, std::optional<Color> color = {},
                   LayerMask mask = 0);
    void ShowGuide(Vec3 start, Quat rotation, float width, float lenght, std::optional<Color> color = {},
                   LayerMask mask = 0);
    /// A circle.
    void ShowGuide(Vec3 start, float diameter, std::optional<Color> color = {});

    /// Gives it back to its pool.
    void Hide();

    // Set by the scene.
    Ref<SpriteRenderer> _renderer;
    float _animationTime = 0.04f;

private:
    void OnUpdate() override;
    void Place(Vec3 start, Vec2 size, std::optional<Color> color);

    /// Width and length.
    Vec2 _size{0};
    bool _isDoing = false;
    float _aniTicker = 0;
};

class GuidePool : public ObjectPool<Guide2D> {};

}  // namespace drav
