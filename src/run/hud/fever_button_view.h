#pragma once

#include "engine/ui/rect_transform.h"

namespace drav {

/// Lets the fever button show the gauge: it fills from below, and shines while it can be pressed.
class FeverButtonView : public Component {
public:
    // Set by the scene.
    /// Covers the button, and is cut down from the top.
    Ref<RectTransform> _fill;
    Ref<Object> _ready;

private:
    void OnLateUpdate() override;
};

}  // namespace drav
