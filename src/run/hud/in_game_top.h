#pragma once

#include "foundation/singleton.h"
#include "run/item_category.h"

namespace drav {

class BounceTransform;
class Slider;
class Text;

/// The run's top bar: the loot counters, and the experience that it counts into the hero's level.
class InGameTop : public MonoSingleton<InGameTop> {
public:
    /// A level without experience.
    void ForceLevelUp();
    int GetLevel() const { return _level; }

    /// True while the level-up effect plays, at whose end the ability choice opens.
    bool _reserveLevelUp = false;

    // Set by the scene.
    Ref<Text> _coinAmount, _stoneAmount, _equipmentAmount;
    Ref<Slider> _expSlider;
    Ref<Text> _playerLevel;
    Ref<BounceTransform> _coinBounce, _stoneBounce, _equipmentBounce, _expBounce;

private:
    void OnStart() override;
    void OnUpdatedDropItemHandler(ItemCategory category, int count);
    /// Gives at most one level; the surplus waits for the next arrival.
    void OnUpdateExp(int total, int added);
    void LevelUpPlayer();
    Routine OfferChoice();
    void ShowLevel();

    int _level = 1;
    /// Gathered towards the next level.
    int _exp = 0;
};

}  // namespace drav
