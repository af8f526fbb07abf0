#pragma once

#include "engine/ui/rect_transform.h"

namespace drav {

/// A bar that shows a fraction by stretching `fill` over that much of the fill's parent, from the left.
class Slider : public Widget {
public:
    Ref<RectTransform> fill;

    float Value() const { return _value; }
    /// Clamped to 0..1; what is not a number counts as 0.
    void SetValue(float value) {
        _value = value > 0 ? Clamp01(value) : 0;
        if (fill) fill->SetAnchors({0, 0}, {_value, 1});
    }

private:
    float _value = 0;
};

}  // namespace drav
