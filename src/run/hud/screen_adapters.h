#pragma once

#include "engine/ui/canvas.h"

// Fit interface particles, which are drawn for a screen of 720 by 1280, to another. The display scales the whole
// picture to the window, so the screen that the game sees is the canvas unless a scene says otherwise.

namespace drav {

/// Frames a canvas for particles that are drawn into a texture of their own.
class UIParticleCamera : public Component {
public:
    Vec2 _screenSize = CANVAS_SIZE;
    float _defaultSize = 6.7f;
    Ref<Object> _targetCanvas;

    /// Half the height in view, and the size of the texture; both are adapted at the start.
    float orthographicSize = 0;
    Vec2 textureSize = CANVAS_SIZE;

private:
    void OnStart() override {
        constexpr float DESIGN_ASPECT = 1.7777f;
        constexpr float DISTANCE = 100;
        const float aspect = _screenSize.y / _screenSize.x;
        orthographicSize = _defaultSize * (aspect / DESIGN_ASPECT) * (_screenSize.x / CANVAS_SIZE.x) * DISTANCE;
        textureSize.y = aspect * textureSize.x;
        Self().SetPosition(Vec3(Vec2(_targetCanvas->Position()), -DISTANCE));
    }
};

/// Scales its object with the screen's width.
class UIParticleScaler : public Component {
public:
    Vec2 _screenSize = CANVAS_SIZE;

private:
    void OnStart() override { Self().SetLocalScale(Self().LocalScale() * (_screenSize.x / CANVAS_SIZE.x)); }
};

}  // namespace drav
