#pragma once

#include "engine/core/component.h"

namespace drav {

class Slider;
class Text;

/// The title's loading bar, its prompt, and the touch that leaves it.
class FirstScene : public Component {
public:
    // Set by the scene.
    Ref<Text> _txtTitle;
    Ref<Slider> _loadingBar;

    void UpdateLoadingBar(float value);
    /// Shows the prompt and accepts the touch from now on.
    void CompleteLogin();
    void OnClickStart();

private:
    void OnAwake() override;
    void OnStart() override;

    bool _isReady = false;
};

}  // namespace drav
