#pragma once

#include "combat/traps/gimmick.h"

namespace drav {

/// Spikes that rise and fall.
class Trap : public Gimmick {
public:
    void Enable() override;
    void Disable() override;
    void OnTriggerEnter(Collider& other) override;

    // Set by the scene.
    /// In cycles, or in seconds without `_delayRatioBySpecData`.
    float _startDelay = 0;
    bool _delayRatioBySpecData = true;
    /// Moves along its local Z: 0 is up and -1 is down.
    Ref<Object> _spikeBody;

private:
    void Build() override;
    Routine PlayAfterDelay();
};

}  // namespace drav
