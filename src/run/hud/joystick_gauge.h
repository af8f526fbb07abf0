#pragma once

#include "engine/ui/image.h"

namespace drav {

/// A disc on the joystick that grows with the whirl's charge, for a hero that charges by holding.
class JoystickGauge : public Component {
public:
    void SetValue(float value) {
        if (_level >= _colors.size()) return;
        _chargingGauge->color = _colors[_level];
        _chargingGauge->Self().SetLocalScale(value);
    }

    void ResetGaugeScale() { _chargingGauge->Self().SetLocalScale(0); }

    // Set by the scene.
    Ref<Image> _chargingGauge;
    /// By level.
    std::vector<Color> _colors;
    std::size_t _level = 1;
};

}  // namespace drav
