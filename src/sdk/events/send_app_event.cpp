/*
 * Reports coin, jewel and energy movements as app events. The three public senders differ in event
 * name and lookup table: each finds the flow type for the caller's specific label, then `Report`
 * builds the event and passes it to `AppEventManager`. That adds the player's standard attributes
 * and sends it on, without the attribution service, since the flag for it is left off.
 */
#include "sdk/events/send_app_event.h"

#include "sdk/events/app_event_manager.h"

#include <span>

namespace drav {
namespace {

using Label = SendAppEvent::Label;

// Pairs a specific source or use of a currency with the broader type it is reported under.
struct Flow {
    Label specific;
    Label type;
};

constexpr Flow COIN_FLOWS[] = {
    {"1-1. In Game Play", "Earned"},
    {"1-2. CS", "FREE"},
    {"1-3. GM Bonus", "FREE"},
    {"1-5. Item Dismantle", "Earned"},
    {"1-6. Shop Purchase", "Earned"},
    {"1-7. Item Fusion", "Earned"},
    {"2-1. Item Enhancement", "Consumed"},
};
constexpr Flow JEWEL_FLOWS[] = {
    {"1-2. CS", "FREE"},
    {"1-3. GM Bonus", "FREE"},
    {"1-5. Survey Reward", "FREE"},
    {"2-1. Uncommon Chest", "Consumed"},
    {"2-2. Rare Chest", "Consumed"},
    {"2-3. Coin Purchase", "Consumed"},
    {"2-4. Inventory Upgrade", "Consumed"},
    {"2-5. Energy Purchase", "Consumed"},
    {"2-6. Continue", "Consumed"},
};
// The numbering is separate for each currency: "1-3." is CS here but GM Bonus for coins, so a
// label has to be looked up in its own table.
constexpr Flow ENERGY_FLOWS[] = {
    {"1-1. Purchase", "Earned"},
    {"1-2. AD", "AD"},
    {"1-3. CS", "FREE"},
    {"1-4. GM Bonus", "FREE"},
    {"2-1. Normal Stage Enter", "Consumed"},
};

// The whole label must match, number included: "2-6. Continue" among the jewel flows gives
// "Consumed". An unlisted label gets the fallback text, and the event is still sent.
Label TypeOf(std::span<const Flow> flows, Label specific) {
    const auto flow = std::ranges::find(flows, specific, &Flow::specific);
    return flow == flows.end() ? "" : flow->type;
}

// The amount becomes the value to sum with its sign unchanged, and the direction travels as a
// parameter of its own. As a float it is exact only up to 16,777,216.
void Report(Label name, int amount, int before, Label direction, Flow flow, Label where) {
    Velmora::AppEventData event(name, static_cast<float>(amount));
    // The receivers read the balance under this name for all three currencies.
    event.Append("PLAYER_COIN_BALANCE_BEFORE_EVENT", before)
        .Append("CURRENCY_FLOW_PN", std::string(direction))
        .Append("CURRENCY_FLOW_TYPE_SPECIFIC", std::string(flow.specific))
        .Append("CURRENCY_FLOW_TYPE", std::string(flow.type))
        .Append("WHERE", std::string(where));
    Velmora::AppEventManager::Instance()->SendAppEvent(std::move(event));
}

}  // namespace

void SendAppEvent::CURRENCY_SINK_COIN(int getCoin, int preCoin, Label coin_follow, Label getCoin_pos, Label where) {
    Report(Velmora::AppEventName::CURRENCY_SINK_COIN, getCoin, preCoin, coin_follow,
           {getCoin_pos, SetCurrent_Flow(getCoin_pos)}, where);
}

void SendAppEvent::CURRENCY_SINK_JEWEL(int getJewel, int preJewel, Label Jewel_follow, Label getJewel_pos,
                                       Label where) {
    Report(Velmora::AppEventName::CURRENCY_SINK_JEWEL, getJewel, preJewel, Jewel_follow,
           {getJewel_pos, SetCurrent_Jewel_Flow(getJewel_pos)}, where);
}

void SendAppEvent::CURRENCY_SINK_ENERGY(int getEnergy, int preEnergy, Label Energy_follow, Label getEnergy_pos,
                                        Label where) {
    Report(Velmora::AppEventName::CURRENCY_SINK_ENERGY, getEnergy, preEnergy, Energy_follow,
           {getEnergy_pos, SetCurrent_Energy_Flow(getEnergy_pos)}, where);
}

Label SendAppEvent::SetCurrent_Flow(Label Pos) {
    return TypeOf(COIN_FLOWS, Pos);
}

Label SendAppEvent::SetCurrent_Jewel_Flow(Label Pos) {
    return TypeOf(JEWEL_FLOWS, Pos);
}

Label SendAppEvent::SetCurrent_Energy_Flow(Label Pos) {
    return TypeOf(ENERGY_FLOWS, Pos);
}

}  // namespace drav
