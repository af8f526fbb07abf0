#pragma once

namespace drav {

class Actor;

/// The heals. Amounts from percentages are rounded half to even.
namespace HpUp {

/// Heals a percentage of the maximum health.
void GetEffect(Actor& target, float percentage);
/// `GetEffect`, raised by the equipment's bonus for hearts, with its sound.
void HealLikeAHeart(Actor& target, float percentage);
/// Heals a flat amount; false when the maximum cut it short.
bool HealHp(Actor& target, float hp);
/// Raises the maximum health by a percentage of itself.
void MaxHpUp(Actor& target, float percentage);
/// Heals a percentage of the present health.
void HpHealMax(Actor& target, float percentage);

}  // namespace HpUp
}  // namespace drav
