#pragma once

#include "combat/actors/idle_regeneration.h"

namespace drav {

/// Another way to level the whirl, for a hero that carries it: holding the screen charges it, letting go drains it.
class AtkSpeedAndRangeUp : public Component, public IInitActorReceiver {
public:
    void OnInitActor() override;

    Event<int> ChangeLevelHandler;
    /// Raised each frame with the charge within the level, 0..1.
    Event<float> ChangeValueHandler;
    /// Raised each frame that the screen is held at the highest level.
    Event<> ChangeResetHandler;

private:
    void OnAwake() override;
    void OnUpdate() override;

    /// These two are false when there is no new charge to report.
    bool Charge();
    bool Drain();
    void SetSpeedUp(bool isEffect);
    void SetCurrentSpeed();
    void ApplyLevel();
    void SetTime();

    Ref<PlayerActor> _target;
    IdleRegeneration _regeneration;
    int _lv = 1;
    int _currentMaxBuffLevel = 3;
    /// The charge, the part of it within the level, the level's two bounds and the charge at the cap.
    float _timeTicker = 0, remainTime = 0, _prevMaxTime = 0, _currentMaxTime = 0, _maxTime = 0;
    /// The animation speeds at the level's two bounds, and the change per second between them.
    float _currentAniSpd = 0, _maxAniSpd = 0, _remineSpeed = 0;
    float _currentMoveSpeed = 0;
};

}  // namespace drav
