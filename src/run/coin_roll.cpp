/*
 * Turns the hero's Luck into a larger coin range and draws an amount from it; the chance itself
 * stays as it was given.
 */
#include "run/coin_roll.h"

#include "combat/stats/item_ability.h"
#include "engine/core/random.h"
#include "run/select_manager.h"
#include "tables/local_data_reader.h"

namespace drav {

CoinRoll CoinRoll::WithLuck(float percent, int min, int max) {
    const BuffSpec* luck = LocalDataReader::GetBuffSpec(StateEffectType::Luck);
    // Single precision and this order decide the result: 20 percent of 10 comes to 1.
    const float share = luck ? luck->Value1 * static_cast<float>(SelectManager::Instance()->_luckLevel) * 0.01f : 0;
    const auto raised = [share](int bound) {
        // The cast drops the fraction, so a raise of 0.9 coins adds nothing to the bound.
        return bound + static_cast<int>(ItemAbility::PercentCalculation(static_cast<float>(bound), share));
    };
    return {percent, raised(min), raised(max)};
}

int CoinRoll::Draw() const {
    return Random::Percent() < percent ? Random::Range(min, max) : 0;
}

}  // namespace drav
