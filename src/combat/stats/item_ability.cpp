/*
 * Adds up what the worn items give and applies the sums to stats, damage and drop rates.
 * GetItemAbility walks the equipment, looks up each option and passes it to CalculationItem, which
 * uses the rule tables to find the slot to add to. The other calculations only read these slots,
 * so they show no item bonus until that has run. It adds to whatever the slots hold, so each
 * further run counts the equipment once more. The last two methods write their results into the
 * shared table rows instead of returning them.
 */
#include "combat/stats/item_ability.h"

#include "combat/actors/actor.h"
#include "engine/serial/number_text.h"
#include "player/drav_data.h"
#include "tables/local_data_reader.h"

namespace drav {
namespace {

using enum ItemOptionType;
using Attack = ItemAttackPassive;
using Defense = ItemDefensePassive;

// Ties an option, narrowed by a target where it has one, to the slot that collects its values.
template <class Slot>
struct OptionRule {
    // Compared by its number with the index in the option table, so renumbering the enum would
    // send values to the wrong slots.
    ItemOptionType option;
    Slot slot;
    /// Empty for an option that has no target.
    std::string_view target = {};

    bool Matches(int optionIdx, std::string_view targetTyp) const {
        // A rule without a target takes whatever target the data names. One with a target needs
        // the exact word, so an unknown or differently written word matches no rule and the value
        // is dropped.
        return static_cast<int>(option) == optionIdx && (target.empty() || target == targetTyp);
    }
};

// No two rows share both option and target, so a value lands in one slot at most. CalculationItem
// does not stop at the first match, and a repeated row would count the value again.
constexpr OptionRule<Attack> ATTACK_RULES[] = {
    {AttackPowerAdd, Attack::AddAttackPowerAbs},
    {AttackSpeedChange, Attack::AddAttackSpeedChange},
    {AttackRangeChange, Attack::AddAttackRangeChange},
    {CriticalPercentMuti, Attack::AddCriticalPercent},
    {CriticalPowerMuti, Attack::AddCriticalPower},
    {AttackPowerUnitTypeMuti, Attack::AddAttackToRange, "range"},
    {AttackPowerUnitTypeMuti, Attack::AddAttackToMelee, "melee"},
    {AttackPowerUnitTypeMuti, Attack::AddAttackNomal, "normal"},
    {AttackPowerUnitTypeMuti, Attack::AddAttackElite, "elite"},
    {AttackPowerMuti, Attack::AddAttackPowerPercent},
    {AttackRangeMuti, Attack::AddAttackRangePercent},
    {AttackEdgePowerMuti, Attack::AddEdgePowerPercent},
    {AttackPowerUnitTypeAdd, Attack::AddAttackToRangeAbs, "range"},
    {AttackPowerUnitTypeAdd, Attack::AddAttackToMeleeAbs, "melee"},
    {AttackPowerUnitTypeAdd, Attack::AddAttackNomalAbs, "normal"},
    {AttackPowerUnitTypeAdd, Attack::AddAttakEliteAbs, "elite"},
    {MaxHpAdd, Attack::AddMaxHpAbs},
    {AttackSpeedMuti, Attack::AddAttackSpeedPercent},
    {HpReproductionAdd, Attack::AddHpReproductionAbs},
    {AddCoinMuti, Attack::AddCoinDropPercent},
    {MoveSpeedMuti, Attack::AddMoveSpeed},
    {HeartDropMuti, Attack::AddHeartDropPercent},
    {EvasionMuti, Attack::AddDodgePercent},
    {HeartReproduction, Attack::AddHeartRecoveryPercent},
    {MaxHpMuti, Attack::AddMaxHpPercent},
    {HpReproductionMuti, Attack::AddHpReproductionPercent},
    {SubBuffDrop, Attack::AddSubItemDropPercent},
    {CriticalPowerAdd, Attack::AddCriticalPowerAbs},
};

constexpr OptionRule<Defense> DEFENSE_RULES[] = {
    {DefenseUnitTypeAdd, Defense::AddDefenseToRangeAbs, "range"},
    {DefenseUnitTypeAdd, Defense::AddDefenseToMeleeAbs, "melee"},
    {DefenseUnitTypeAdd, Defense::AddDefenseNomalAbs, "normal"},
    {DefenseUnitTypeAdd, Defense::AddDefenseEliteAbs, "elite"},
    {DefenseUnitTypeMuti, Defense::AddDefenseToRange, "range"},
    {DefenseUnitTypeMuti, Defense::AddDefenseToMelee, "melee"},
    {DefenseUnitTypeMuti, Defense::AddDefenseNomal, "normal"},
    {DefenseUnitTypeMuti, Defense::AddDefenseElite, "elite"},
};

constexpr int SUB_BUFF_CATEGORY = 2;

}  // namespace

void ItemAbility::GetItemAbility() {
    // A main option brings its value from the item. A sub-option passes none and gets `value1` of
    // its own row. Rows that are not found are skipped.
    const auto addOption = [this](int row, std::optional<float> value) {
        if (const ItemOption* option = LocalDataReader::GetItemOptionSpec(row)) {
            CalculationItem(option->optionIndex, value.value_or(option->value1), option->targetType);
        }
    };
    for (const auto& item : DravData::Equipment()) {
        const ItemInfo* info = LocalDataReader::GetItemInfoSpec(item->index, item->grade);
        if (!info) continue;
        // Only the first main option grows with the level, starting from the second: a value of 10
        // with an increase of 2 gives 18 at level 5. A level of 0 counts as 1.
        addOption(info->MainOption1, info->MOValue1 + info->IncValue * std::max(item->level - 1, 0));
        addOption(info->MainOption2, info->MOValue2);
        addOption(info->MainOption3, info->MOValue3);
        for (const int subOption : item->ability) addOption(subOption, std::nullopt);
    }
}

void ItemAbility::CalculationItem(int optionIdx, float value, std::string_view targetTyp) {
    for (const auto& rule : ATTACK_RULES) {
        if (rule.Matches(optionIdx, targetTyp)) AddAttackPassive(rule.slot, value);
    }
    for (const auto& rule : DEFENSE_RULES) {
        if (rule.Matches(optionIdx, targetTyp)) AddDefensePassive(rule.slot, value);
    }
}

void ItemAbility::AddAttackPassive(ItemAttackPassive type, float value) {
    _atkPassives[static_cast<int>(type)] += value;
}

void ItemAbility::AddDefensePassive(ItemDefensePassive type, float value) {
    _defPassives[static_cast<int>(type)] += value;
}

// The flat part is added before the share is applied, so the share raises it too: 100 with 20 flat
// and a share of 0.1 gives 132, not 130.
float ItemAbility::Raised(float base, ItemAttackPassive flat, ItemAttackPassive share) const {
    return (base + Slot(flat)) * (1 + Slot(share));
}

float ItemAbility::DefaultCalculateAttackPower(float ownerAttackPower) const {
    return Raised(ownerAttackPower, Attack::AddAttackPowerAbs, Attack::AddAttackPowerPercent);
}

// With a base of 0 this is the items' bonus alone, not the whole range. The share raises only the
// flat part, 0.5 at 0.2 giving 0.6, and without a flat part the result is 0. The attack speed
// below works likewise.
float ItemAbility::DefaultCalculateAttackRange() const {
    return Raised(0, Attack::AddAttackRangeChange, Attack::AddAttackRangePercent);
}

float ItemAbility::DefaultCalculateAttackSpeed() const {
    Log::Info("{}", NumberText(Slot(Attack::AddAttackSpeedChange)));
    return Raised(0, Attack::AddAttackSpeedChange, Attack::AddAttackSpeedPercent);
}

float ItemAbility::DefaultCalculateMoveSpeed(float ownerMoveSpeed) const {
    return ownerMoveSpeed * (1 + Slot(Attack::AddMoveSpeed));
}

float ItemAbility::DefaultCalculateCriticalPercent(float ownerCriticalPercent) const {
    // The slot holds a fraction while the stat is in percent: 0.05 adds 5 points, whatever the
    // base. Critical power is handled the same way.
    return ownerCriticalPercent + 100 * Slot(Attack::AddCriticalPercent);
}

float ItemAbility::DefaultCalculateCriticalPower(float ownerCriticalPower) const {
    return ownerCriticalPower + 100 * Slot(Attack::AddCriticalPower);
}

float ItemAbility::DefaultCalculateMaxHp(float ownerMaxHp) const {
    return Raised(ownerMaxHp, Attack::AddMaxHpAbs, Attack::AddMaxHpPercent);
}

float ItemAbility::DefaultCalculateHpReproduction(float ownerHpReproduction) const {
    return Raised(ownerHpReproduction, Attack::AddHpReproductionAbs, Attack::AddHpReproductionPercent);
}

float ItemAbility::DefaultCalculateCalculateDodgePercent(float ownerDodge) const {
    return ownerDodge * (1 + Slot(Attack::AddDodgePercent));
}

// Two stages, where the second builds on the first. Against a melee boss, a power of 100 with a
// melee share of 0.1 becomes 110; 10 flat and a share of 0.2 against elites then make it 144.
// Targets that are not bosses count as normal.
float ItemAbility::CalculateAttackPower(float ownerAttackPower, const Actor& beHiter) const {
    const float byRange = beHiter._attackRangeType == AttackRangeType::Melee
                              ? Raised(ownerAttackPower, Attack::AddAttackToMeleeAbs, Attack::AddAttackToMelee)
                              : Raised(ownerAttackPower, Attack::AddAttackToRangeAbs, Attack::AddAttackToRange);
    return beHiter._unitType == UnitType::Boss ? Raised(byRange, Attack::AddAttakEliteAbs, Attack::AddAttackElite)
                                               : Raised(byRange, Attack::AddAttackNomalAbs, Attack::AddAttackNomal);
}

float ItemAbility::CalculateEdgePower(float ownAttackPower) const {
    // Only the edge's own part, not a raised total: a share of 0.15 of 200 gives 30.
    return Slot(Attack::AddEdgePowerPercent) * ownAttackPower;
}

float ItemAbility::CalculateCritlcalPower() const {
    return Slot(Attack::AddCriticalPowerAbs);
}

// Works out what is blocked by range type and then by unit type, each flat part before its share.
// Take 100 damage from a normal ranged attacker, with 10 flat and a share of 0.1 against range,
// and 5 flat and 0.2 against normal. The first step blocks 10 + 9, the second 5 + 15.2, and the
// remaining 60.8 is rounded to 61.
float ItemAbility::CalculateDefense(AttackRangeType arType, UnitType unitType, float damage) const {
    float blocked = 0;
    const auto block = [&](Defense flat, Defense share) {
        blocked += Slot(flat);
        // The share is taken of what is left so far. The minimum of 1 keeps it from going negative
        // once the flat parts exceed the damage, which would lower the block.
        blocked += std::max(1.0f, damage - blocked) * Slot(share);
    };
    if (arType == AttackRangeType::Range) {
        block(Defense::AddDefenseToRangeAbs, Defense::AddDefenseToRange);
    } else {
        // Whatever is not Range counts as melee here, while CalculateAttackPower treats whatever
        // is not Melee as ranged. A new range type would need a look at both.
        block(Defense::AddDefenseToMeleeAbs, Defense::AddDefenseToMelee);
    }
    if (unitType == UnitType::Boss) {
        block(Defense::AddDefenseEliteAbs, Defense::AddDefenseElite);
    } else {
        block(Defense::AddDefenseNomalAbs, Defense::AddDefenseNomal);
    }
    // However strong the defence, at least 1 damage gets through.
    return std::rint(std::max(1.0f, damage - blocked));
}

float ItemAbility::CalculateDefense(const Actor& attacker, float damage) const {
    return CalculateDefense(attacker._attackRangeType, attacker._unitType, damage);
}

float ItemAbility::CalculateHeartReproduction(float ownerHpReproduction) const {
    return ownerHpReproduction * (1 + Slot(Attack::AddHeartRecoveryPercent));
}

float ItemAbility::CalculateHeartDropPercent(float ownerHeart) const {
    // Added as it stands, unlike the recovery above, which is scaled: 0.05 with a slot of 0.1
    // gives 0.15.
    return ownerHeart + Slot(Attack::AddHeartDropPercent);
}

void ItemAbility::CalculateSubDropPercent() const {
    for (BuffSpec* buff : LocalDataReader::GetBuffSpecs(SUB_BUFF_CATEGORY)) {
        // Worked out afresh from `DieRate`, which stays as it is, so repeated calls do not pile
        // up: 10 with a share of 0.3 gives 13 each time.
        buff->BonusDropRate = buff->DieRate + buff->DieRate * Slot(Attack::AddSubItemDropPercent);
    }
}

void ItemAbility::CalculateCoinDropPercent() const {
    const float bonus = Slot(Attack::AddCoinDropPercent);
    for (RoomSpec& room : LocalDataReader::GetAllRoomSpec()) {
        // The base rates are kept apart for the same reason. Both coin rates get the same bonus,
        // in every room.
        room.MCoinRate = room.BaseMCoinRate + room.BaseMCoinRate * bonus;
        room.OCoinRate = room.BaseOCoinRate + room.BaseOCoinRate * bonus;
    }
}

}  // namespace drav
