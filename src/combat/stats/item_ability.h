#pragma once

#include "combat/actors/actor_types.h"

#include <array>
#include <string_view>

namespace drav {

class Actor;

enum class ItemAttackPassive {
    None,
    AddAttackPowerAbs,
    AddAttackPowerPercent,
    AddAttackRangeChange,
    AddAttackRangePercent,
    AddAttackSpeedChange,
    AddAttackSpeedPercent,
    AddCriticalPercent,
    AddCriticalPower,
    AddCriticalPowerAbs,
    AddMoveSpeed,
    AddMaxHpAbs,
    AddMaxHpPercent,
    AddHpReproductionAbs,
    AddHpReproductionPercent,
    AddHeartRecoveryPercent,
    AddHeartDropPercent,
    AddSubItemDropPercent,
    AddDodgePercent,
    AddAttackToRange,
    AddAttackToRangeAbs,
    AddAttackToMelee,
    AddAttackToMeleeAbs,
    AddAttackNomal,
    AddAttackNomalAbs,
    AddAttackElite,
    AddAttakEliteAbs,
    AddCoinDropPercent,
    AddEdgePowerPercent,
    Max,
};

enum class ItemDefensePassive {
    None,
    AddDefenseToRange,
    AddDefenseToRangeAbs,
    AddDefenseToMelee,
    AddDefenseToMeleeAbs,
    AddDefenseNomal,
    AddDefenseNomalAbs,
    AddDefenseElite,
    AddDefenseEliteAbs,
    Max,
};

/// The `optionIndex` of an item option.
enum class ItemOptionType {
    AttackPowerAdd = 1,
    AttackSpeedChange,
    AttackRangeChange,
    CriticalPercentMuti,
    CriticalPowerMuti,
    AttackPowerUnitTypeMuti,
    AttackPowerMuti,
    AttackRangeMuti,
    AttackEdgePowerMuti,
    AttackPowerUnitTypeAdd,
    MaxHpAdd,
    AttackSpeedMuti,
    HpReproductionAdd,
    AddCoinMuti,
    MoveSpeedMuti,
    HeartDropMuti,
    EvasionMuti,
    HeartReproduction,
    MaxHpMuti,
    DefenseUnitTypeAdd,
    DefenseUnitTypeMuti,
    HpReproductionMuti,
    SubBuffDrop,
    CriticalPowerAdd,
};

/// The bonuses of the equipped items, summed into slots. A "percent" slot holds a fraction: 0.1 for a tenth more.
/// Only bosses count as elite here.
class ItemAbility {
public:
    /// Adds every option of every equipped item.
    void GetItemAbility();
    /// `targetTyp` is "range", "melee", "normal" or "elite" for the options that have a target.
    void CalculationItem(int optionIdx, float value, std::string_view targetTyp);
    void AddAttackPassive(ItemAttackPassive type, float value);
    void AddDefensePassive(ItemDefensePassive type, float value);

    float DefaultCalculateAttackPower(float ownerAttackPower) const;
    /// These two give 0 without a weapon that sets them, and the hero then keeps its own.
    float DefaultCalculateAttackRange() const;
    float DefaultCalculateAttackSpeed() const;
    float DefaultCalculateMoveSpeed(float ownerMoveSpeed) const;
    float DefaultCalculateCriticalPercent(float ownerCriticalPercent) const;
    float DefaultCalculateCriticalPower(float ownerCriticalPower) const;
    float DefaultCalculateMaxHp(float ownerMaxHp) const;
    float DefaultCalculateHpReproduction(float ownerHpReproduction) const;
    float DefaultCalculateCalculateDodgePercent(float ownerDodge) const;

    float CalculateAttackPower(float ownerAttackPower, const Actor& beHiter) const;
    /// The extra damage at the rim of the whirl.
    float CalculateEdgePower(float ownAttackPower) const;
    /// The extra damage of a critical hit.
    float CalculateCritlcalPower() const;
    /// The damage that is left: a whole number, at least 1.
    float CalculateDefense(AttackRangeType arType, UnitType unitType, float damage) const;
    float CalculateDefense(const Actor& attacker, float damage) const;
    float CalculateHeartReproduction(float ownerHpReproduction) const;
    float CalculateHeartDropPercent(float ownerHeart) const;

    /// These two write the drop rates of the shared table rows, always from the tables' own values.
    void CalculateSubDropPercent() const;
    void CalculateCoinDropPercent() const;

    static float PercentCalculation(float num, float value) { return num * value; }

private:
    float Slot(ItemAttackPassive type) const { return _atkPassives[static_cast<int>(type)]; }
    float Slot(ItemDefensePassive type) const { return _defPassives[static_cast<int>(type)]; }
    float Raised(float base, ItemAttackPassive flat, ItemAttackPassive share) const;

    std::array<float, static_cast<int>(ItemAttackPassive::Max)> _atkPassives{};
    std::array<float, static_cast<int>(ItemDefensePassive::Max)> _defPassives{};
};

}  // namespace drav
