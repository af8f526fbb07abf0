#pragma once

#include "combat/actors/idle_regeneration.h"

namespace drav {

/// On the hero: the levels of the whirl's speed and reach, the fever that lifts both to the highest, and the healing
/// while the screen is not touched. A level gained during a fever shows when the fever ends.
class SelectLevelUp : public Component, public IInitActorReceiver {
public:
    void OnInitActor() override;

    void SetSpeedUp(bool isEffect);
    void SetRangeUp(bool isEffect);
    /// These two take that buff row out of the draw once the level has reached `maxLv`.
    void DeleteAttackSpeed(int index, int maxLv) const;
    void DeleteAttackRange(int index, int maxLv) const;

    void SetFeverSpeedUp();
    void SetFeverEnd();

private:
    void OnAwake() override;
    void OnUpdate() override;
    void ApplySpeed(int steps, int level, bool isEffect);
    void ApplyRange(int steps);

    Ref<PlayerActor> _target;
    IdleRegeneration _regeneration;
    int _currentMaxBuffLevel = 7;
    int _speedLv = 1;
    int _rangeLv = 1;
    int _feverLoopSoundId = -1;
};

}  // namespace drav
