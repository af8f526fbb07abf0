#pragma once

#include "combat/traps/gimmick.h"

namespace drav {

/// A pendulum that takes one cycle from side to side.
class SwingBlade : public Gimmick {
public:
    void Enable() override {
        if (_spec) _seq.Play();
    }
    void Disable() override { _seq.Stop(); }
    void OnTriggerEnter(Collider& other) override {
        if (Actor* hero = HeroOn(other)) Hit(*hero);
    }

    // Set by the scene.
    Ease _swingEase = Ease::Linear;
    /// Euler angles at one end of the swing; at the other, x is mirrored.
    Vec3 _initPos{45, 90, 0};

private:
    void Build() override {
        Self().SetRotation(Euler(_initPos));
        _seq.SetLoops(Tween::FOREVER);
        for (const Vec3 end : {_initPos * Vec3(-1, 1, 1), _initPos}) {
            _seq.Append(Tweens::Rotate(Self(), end, _attackPerSecond).SetEase(_swingEase));
        }
    }
};

}  // namespace drav
