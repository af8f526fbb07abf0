#pragma once

#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "run/hud/in_game_ui_element.h"

namespace drav {

/// The warning that pulses over a monster about to attack.
class AttackAlarm : public InGameUIElement {
public:
    // Set by the scene.
    Ref<Image> _effect;

private:
    void OnStart() override {
        constexpr float PULSE_SCALE = 0.78f;
        constexpr float PULSE_SECONDS = 0.1f;
        Tweens::Scale(_effect->Self(), Vec3(PULSE_SCALE), PULSE_SECONDS)
            .SetLoops(Tween::FOREVER, LoopType::Yoyo)
            .SetEase(Ease::Linear);
    }
};

}  // namespace drav
