/*
 * Turns percentages into whole points and applies them to an actor's health. Each heal ends in
 * `HealHp`, which holds the death check and the cap, while `MaxHpUp` moves only the maximum and
 * leaves the present health alone.
 */
#include "combat/effects/hp_up.h"

#include "combat/actors/actor.h"
#include "foundation/sound_manager.h"

namespace drav::HpUp {
namespace {

float Share(float percentage, float whole) {
    return std::rint(percentage * 0.01f * whole);
}

}  // namespace

void GetEffect(Actor& target, float percentage) {
    HealHp(target, Share(percentage, target._hpMax));
}

void HealLikeAHeart(Actor& target, float percentage) {
    GetEffect(target, target._itemAbility.CalculateHeartReproduction(percentage));
    SoundManager::Instance()->PlaySFX("GetHealing");
}

bool HealHp(Actor& target, float hp) {
    // A level-up choice can open over the hero's body. Only a revival may bring it back.
    if (target.IsDead()) return false;
    // Has to be worked out before the cap: 90 + 20 of 100 gives false, 80 + 20 gives true.
    const bool fits = target._hp + hp <= target._hpMax;
    target._hp = std::min(target._hp + hp, target._hpMax);
    target.UpdateHp();
    return fits;
}

void MaxHpUp(Actor& target, float percentage) {
    target._hpMax += Share(percentage, target._hpMax);
}

void HpHealMax(Actor& target, float percentage) {
    HealHp(target, Share(percentage, target._hp));
}

}  // namespace drav::HpUp
