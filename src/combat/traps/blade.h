#pragma once

#include "combat/traps/gimmick.h"

namespace drav {

/// A spinning blade that throws the hero back, and hits again for each cycle spent in it.
class Blade : public Gimmick {
public:
    void Enable() override;
    void Disable() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override;

    // Set by the scene.
    /// Spins about its local Z.
    Ref<Object> _bladeBody;
    Ref<Object> _slashEffect;

private:
    void Build() override;

    Tween _bladeTweener;
    float _timer = 0;
};

}  // namespace drav
