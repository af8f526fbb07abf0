#pragma once

#include "engine/ui/rect_transform.h"

namespace drav {

class UISimpleAlert : public Component {
public:
    /// Only shows the alert; `SetSize` is what applies a width.
    void Init(float /*width*/) { Self().SetActive(true); }

    void SetSize(float width) {
        if (_rtBg) _rtBg->SetSize({width, _rtBg->Size().y});
    }

    // Set by the scene.
    Ref<RectTransform> _rtBg;
};

}  // namespace drav
