#pragma once

#include "engine/core/component.h"

namespace drav {

/// Starts the fever on two quick taps anywhere.
class DoubleTouchEvent : public Component {
public:
    /// In real seconds.
    float _timeBetweenTaps = 0.2f;

private:
    void OnUpdate() override;

    double _firstTapTime = 0;
    bool _doubleTapInitialized = false;
};

}  // namespace drav
