#pragma once

#include "foundation/singleton.h"

namespace drav {

/// Reports where the player's currencies come from and where they go. Each report takes the amount, the balance
/// before the change, the direction ("Coin Earned"), the specific flow ("2-1. Item Enhancement") and the screen.
class SendAppEvent : public DontMonoSingleton<SendAppEvent> {
public:
    using Label = std::string_view;

    void CURRENCY_SINK_COIN(int getCoin, int preCoin, Label coin_follow, Label getCoin_pos, Label where);
    void CURRENCY_SINK_JEWEL(int getJewel, int preJewel, Label Jewel_follow, Label getJewel_pos, Label where);
    void CURRENCY_SINK_ENERGY(int getEnergy, int preEnergy, Label Energy_follow, Label getEnergy_pos, Label where);

    /// The flow type of a specific flow of coins, jewels or energy; empty for a flow that the currency does not have.
    static Label SetCurrent_Flow(Label Pos);
    static Label SetCurrent_Jewel_Flow(Label Pos);
    static Label SetCurrent_Energy_Flow(Label Pos);
};

}  // namespace drav
