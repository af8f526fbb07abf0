#pragma once

#include "engine/core/component.h"
#include "engine/input/input.h"
#include "engine/tween/tween.h"

namespace drav {

/// Makes a counter of the top bar jump when something arrives at it.
class BounceTransform : public Component {
public:
    /// The first call's magnitude holds for all later ones.
    void Bounce(float magnitude) {
        constexpr float PUNCH = 0.5f;
        constexpr float SECONDS = 0.2f;
        if (!_bounceTween) _bounceTween = Tweens::PunchScale(Self(), Vec3(PUNCH * magnitude), SECONDS, 2, 1).Keep();
        _bounceTween.Restart();
    }

private:
    void OnUpdate() override {
        if (Input::KeyWentDown(Key::Digit0)) Bounce(1);
    }

    Tween _bounceTween;
};

}  // namespace drav
