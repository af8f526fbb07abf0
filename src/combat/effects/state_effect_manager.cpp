/*
 * Keeps the effects of all actors in one list and advances them each frame. `AddEffect` either
 * makes an effect through `GetStateEffect` and starts it, or refreshes the one already there.
 * Removal only empties an entry's target, which hides it from every lookup; `OnUpdate` erases such
 * entries after its pass. This lets an effect end itself, or clear others, while its own code is
 * still running.
 */
#include "combat/effects/state_effect_manager.h"

#include "combat/actors/actor.h"
#include "combat/effects/ability_effects.h"
#include "combat/effects/debuffs.h"
#include "combat/effects/stat_buffs.h"
#include "tables/data/specs.h"

namespace drav {
namespace {

/// The times of these two add up, and no reset touches them.
bool IsWhirlBuff(StateEffectType type) {
    return type == StateEffectType::AttackSpeeUp || type == StateEffectType::AttackRangeUp;
}

}  // namespace

std::unique_ptr<StateEffect> StateEffectManager::GetStateEffect(StateEffectType state) {
    using Type = StateEffectType;
    switch (state) {
        case Type::AttackSpeeUp: return std::make_unique<AttackSpeedUp>();
        case Type::MoveSpeedUp: return std::make_unique<MoveSpeedUp>();
        case Type::AttackRangeUp: return std::make_unique<AttackRangeUp>();
        case Type::AttackPowerUp: return std::make_unique<AttackPowerUp>();
        case Type::WeaponThrow: return std::make_unique<WeaponThrow>();
        case Type::ThunderStroke: return std::make_unique<ThunderStroke>();
        case Type::ShockWave: return std::make_unique<ShockWaveState>();
        case Type::CriticalPercentUp: return std::make_unique<CriricalPercentUp>();
        case Type::CriticalPowerUp: return std::make_unique<CriticalPowerUp>();
        case Type::PoisonFire: return std::make_unique<PoisonNoba>();
        case Type::LevelUp: return std::make_unique<LevelUp>();
        case Type::FireWalk: return std::make_unique<FireWalk>();
        case Type::IceWave: return std::make_unique<IceNoba>();
        case Type::Stun: return std::make_unique<Stun>();
        // One class serves both, but lookups go by `_type`, so an actor can be poisoned and
        // burning at once, each with its own timer.
        case Type::Poisoning:
        case Type::Burn: return std::make_unique<DotDamage>();
        case Type::MoveSpeedDown: return std::make_unique<SlowMove>();
        case Type::Ice: return std::make_unique<Ice>();
        default: return nullptr;
    }
}

void StateEffectManager::AddEffect(Actor* target, StateBuffType buffType, const BuffSpec& buffSpec, Sprite icon,
                                   std::string explanation, bool isView, StateType stateType, int buffIdx) {
    // Filled by position, so this must follow the field order of `EffectOrder`. That is why
    // `Value5` comes last, behind the maximum level and the index.
    AddEffect(target, {buffType, buffSpec.SkillType, buffSpec.Time, std::move(icon), std::move(explanation),
                       buffSpec.Value1, buffSpec.Value2, buffSpec.Value3, buffSpec.Value4, isView, stateType,
                       buffSpec.MaxLv, buffIdx, buffSpec.Value5});
}

void StateEffectManager::AddEffect(Actor* target, const EffectOrder& order) {
    if (order.buffType == StateBuffType::DeBuff && order.stateType == StateType::Super) return;
    // A dead wall still accepts effects; other dead actors do not.
    if (!target || (target->IsDead() && target->_unitType != UnitType::Wall)) return;

    StateEffect* effect = Find(*target, order.effectType);
    const bool isNew = !effect;
    if (isNew) {
        auto made = GetStateEffect(order.effectType);
        if (!made) return Log::Error("만들 수 없는 상태 효과입니다. type : {}", static_cast<int>(order.effectType));
        // The pointer stays valid when the vector grows, because the entry holds the effect on the
        // heap and only the `unique_ptr` moves.
        effect = _effects.emplace_back(target, std::move(made)).effect.get();
        // These four are taken from the first order only. A repeated order renews the fields
        // below, `_val1` included.
        effect->_val2 = order.val2;
        effect->_val3 = order.val3;
        effect->_val4 = order.val4;
        effect->_val5 = order.val5;
    }
    effect->_buffType = order.buffType;
    effect->_type = order.effectType;
    effect->_duration = order.duration;
    effect->_val1 = order.val1;
    effect->_icon = order.icon;
    effect->_explanation = order.explanation;
    effect->_isIconView = order.isView;
    // Must follow the assignments above, since `StartEffect` copies the duration into the timer
    // and `BeginEffect` reads the values.
    if (isNew) effect->StartEffect(*target);

    if (order.buffType == StateBuffType::Infinity) {
        effect->_skillIdx = order.skillIdx;
        effect->_maxLv = order.maxLv;
        // Only an ability gains a level and begins again. A repeated buff or debuff just has its
        // time renewed, so a second `Stun` does not record the speed of 0 that the first one set.
        if (!isNew) {
            ++effect->_lv;
            effect->BeginEffect();
            // A shrine's gift that has become an ability has no time left to show.
            effect->EndCell();
        }
        // Needs the level, maximum and index set above. With a maximum of 5, an ability leaves the
        // draw on its fifth addition.
        effect->SetDelectSelect();
    }
    if (!isNew) CheckStateCC(*effect);
}

void StateEffectManager::CheckStateCC(StateEffect& effect) {
    // A buff of 10 seconds with 3 left goes back to 10. A whirl buff of 10 added twice holds 20,
    // as its own `UpdateEffect` counts nothing down.
    effect._timeTicker = effect._duration + (IsWhirlBuff(effect._type) ? effect._timeTicker : 0);
    effect.ViewExplanation();
}

StateEffect* StateEffectManager::Find(const Actor& target, StateEffectType type) const {
    for (const Entry& entry : _effects) {
        if (entry.target == &target && entry.effect->_type == type) return entry.effect.get();
    }
    return nullptr;
}

const StateEffect* StateEffectManager::FindEffect(const Actor& target, StateEffectType type) const {
    return Find(target, type);
}

void StateEffectManager::RemoveEffect(const Actor& target, const StateEffect& effect) {
    for (Entry& entry : _effects) {
        if (entry.target == &target && entry.effect.get() == &effect) entry.target = nullptr;
    }
}

void StateEffectManager::ResetEffect(const Actor& target) {
    for (const auto& [actor, effect] : _effects) {
        // Debuffs and abilities are passed over along with the whirl buffs.
        if (actor != &target || effect->_buffType != StateBuffType::Buff || IsWhirlBuff(effect->_type)) continue;
        effect->_timeTicker = effect->_duration;
    }
}

void StateEffectManager::ClearEffect(const Actor& target) {
    for (std::size_t i = 0; i < _effects.size(); ++i) {
        if (_effects[i].target != &target) continue;
        // Emptied before the finish, so code that `FinishEffect` sets off no longer finds this
        // effect, and a nested clear cannot finish it twice.
        _effects[i].target = nullptr;
        _effects[i].effect->FinishEffect();
    }
}

const StateEffectInfo* StateEffectManager::GetStateEffectInfo(StateEffectType type) const {
    const auto found = std::ranges::find(_effectInfo, type, &StateEffectInfo::_type);
    return found == _effectInfo.end() ? nullptr : &*found;
}

void StateEffectManager::OnUpdate() {
    // Goes by index because an update may add effects and make the vector reallocate. The size is
    // read anew each round, so those additions are updated in the same pass.
    for (std::size_t i = 0; i < _effects.size(); ++i) {
        if (_effects[i].target) _effects[i].effect->UpdateEffect(Time::Delta());
    }
    std::erase_if(_effects, [](const Entry& entry) { return !entry.target; });
}

}  // namespace drav
