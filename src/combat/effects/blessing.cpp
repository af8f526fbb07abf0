/*
 * Sorts a gift by its type. A heal, a time reset and a level take effect at once and return, while
 * the listed buffs go on to the table lookup and are handed to `StateEffectManager` as timed
 * effects.
 */
#include "combat/effects/blessing.h"

#include "combat/actors/actor.h"
#include "combat/effects/hp_up.h"
#include "combat/effects/state_effect_manager.h"
#include "foundation/sound_manager.h"
#include "run/hud/in_game_top.h"
#include "tables/local_data_reader.h"

namespace drav {

void Blessing::GiveTo(Actor& actor) const {
    using Type = StateEffectType;
    switch (type) {
        case Type::HpUp: return HpUp::HealLikeAHeart(actor, heal);
        case Type::TimerReset: return StateEffectManager::Instance()->ResetEffect(actor);
        case Type::LevelUp: return InGameTop::Instance()->ForceLevelUp();
        case Type::AttackSpeeUp:
        case Type::MoveSpeedUp:
        case Type::AttackRangeUp:
        case Type::AttackPowerUp:
        case Type::WeaponThrow:
        case Type::ThunderStroke:
        case Type::ShockWave:
        case Type::CriticalPercentUp:
        case Type::CriticalPowerUp:
        case Type::PoisonFire:
        case Type::FireWalk: break;
        default: return;
    }
    if (const BuffSpec* row = LocalDataReader::GetBuffSpec(type)) {
        const bool strikes = type == Type::ThunderStroke || type == Type::ShockWave;
        // `true` asks for the icon and explanation to be shown. The closing 0 is a skill index,
        // which the manager stores only for `Infinity` effects. A type without a table row adds
        // nothing.
        StateEffectManager::Instance()->AddEffect(&actor, StateBuffType::Buff, *row, icon, explanation, true,
                                                  fromBook && strikes ? actor._stateType : StateType::Basic, 0);
    }
    if (type == Type::AttackSpeeUp || type == Type::MoveSpeedUp) SoundManager::Instance()->PlaySFX("GetSpeedUp");
}

}  // namespace drav
