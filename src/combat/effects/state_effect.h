#pragma once

#include "combat/actors/actor_types.h"
#include "engine/core/event.h"
#include "engine/math/math.h"
#include "engine/render/sprite.h"
#include "tables/data/state_effect_type.h"

namespace drav {

class Actor;
class StateUiCell;
class VfxEffect;

enum class StateBuffType {
    Buff,
    DeBuff,
    Infinity,  ///< A level-up ability: it never runs out, and gains a level each time it is added again.
};

/// Base of the buffs, debuffs and abilities that sit on an actor. `StateEffectManager` makes, owns and advances them.
class StateEffect {
public:
    virtual ~StateEffect() = default;

    void StartEffect(Actor& target);
    /// Finishes it and takes it off its actor.
    void EndEffect();
    /// Also runs again at each level gained.
    virtual void BeginEffect() {}
    /// Every kind replaces this, which only logs.
    virtual void FinishEffect();
    virtual void UpdateEffect(float deltaTime);

    /// Shows the icon and explanation for a moment, if it has an icon and is on the hero.
    void ViewExplanation() const;
    /// At its highest level, takes the ability out of the level-up draw.
    void SetDelectSelect() const;
    /// Removes its countdown from the display.
    void EndCell();

    Event<Actor&, StateEffect&> StartEffectHandler;

    StateBuffType _buffType = StateBuffType::Buff;
    StateEffectType _type = StateEffectType::None;
    /// Seconds in all, and seconds left.
    float _duration = 0;
    float _timeTicker = 0;
    /// What each means is up to the kind.
    float _val1 = 0, _val2 = 0, _val3 = 0, _val4 = 0, _val5 = 0;
    int _lv = 1;
    int _maxLv = 0;
    /// The buff row of a level-up ability.
    int _skillIdx = 0;
    Sprite _icon;
    std::string _explanation;
    bool _isIconView = true;

protected:
    /// Each frame while it has time left.
    virtual void ProcessEffect() {}
    /// Plays a pooled effect and keeps it in `_goEffect`, for the kind to return.
    virtual VfxEffect* CreateEffect(std::string_view name, Vec3 createPos);

    Ref<Actor> _target;
    Ref<VfxEffect> _goEffect;

private:
    bool IsShown() const;
    void TextTimer(float timeTicker) const;

    bool _isStarted = false;
    Ref<StateUiCell> _cell;
};

}  // namespace drav
