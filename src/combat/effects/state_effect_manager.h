#pragma once

#include "combat/effects/state_effect.h"
#include "foundation/singleton.h"

namespace drav {

struct BuffSpec;

/// How a shrine presents one type of effect.
struct StateEffectInfo {
    StateEffectType _type = StateEffectType::None;
    Sprite _icon;
    /// A text key.
    std::string _explanation;
};

/// An effect to be added; see `StateEffect` for the meanings.
struct EffectOrder {
    StateBuffType buffType;
    StateEffectType effectType;
    float duration = 0;
    Sprite icon = {};
    std::string explanation = {};
    float val1 = 0, val2 = 0, val3 = 0, val4 = 0;
    bool isView = true;
    /// `Super` refuses a debuff.
    StateType stateType = StateType::Basic;
    int maxLv = 1;
    int skillIdx = 0;
    float val5 = 0;
};

/// Holds each actor's status effects, at most one of a type, and counts them down on scaled time.
class StateEffectManager : public MonoSingleton<StateEffectManager> {
public:
    /// Starts the effect, or refreshes the one of that type. Nothing for a missing or dead target; a type that
    /// `GetStateEffect` does not make is logged and ignored.
    void AddEffect(Actor* target, const EffectOrder& order);
    void AddEffect(Actor* target, StateBuffType buffType, const BuffSpec& buffSpec, Sprite icon,
                   std::string explanation, bool isView, StateType stateType, int buffIdx);

    /// Starts an effect that is never listed, and so never advanced or finished.
    static void StartEffect(Actor& target, StateEffect& effect) { effect.StartEffect(target); }
    void RemoveEffect(const Actor& target, const StateEffect& effect);
    void OnEndEffect(const Actor& target, const StateEffect& effect) { RemoveEffect(target, effect); }
    /// Gives the target's timed buffs their full time back.
    void ResetEffect(const Actor& target);
    /// Finishes and drops all of the target's effects.
    void ClearEffect(const Actor& target);

    /// The effect of that type on the target; null for none.
    const StateEffect* FindEffect(const Actor& target, StateEffectType type) const;
    const StateEffectInfo* GetStateEffectInfo(StateEffectType type) const;
    /// A new effect of the kind for that type; null when there is no such kind.
    static std::unique_ptr<StateEffect> GetStateEffect(StateEffectType state);

    // Set by the scene.
    std::vector<StateEffectInfo> _effectInfo;

private:
    struct Entry {
        /// Empty once the effect is removed. The entry itself goes after the frame's pass, as the effect may be
        /// running.
        Ref<Actor> target;
        std::unique_ptr<StateEffect> effect;
    };

    void OnUpdate() override;
    StateEffect* Find(const Actor& target, StateEffectType type) const;
    /// Renews the time of an effect that was added again.
    static void CheckStateCC(StateEffect& effect);

    std::vector<Entry> _effects;
};

}  // namespace drav
