#pragma once

#include "engine/core/component.h"

namespace drav {

/// Lets a popup spring open each time it is shown, also while the game is paused.
class UIPopupScaler : public Component {
public:
    // Set by the scene.
    float _duration = 0.1f;
    /// Shown only once the popup is open.
    std::vector<Ref<Object>> _lateActiveObjects;

private:
    void OnEnable() override;
    void ShowLateObjects(bool show);
};

}  // namespace drav
