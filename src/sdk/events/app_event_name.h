/*
 * Names the app events in one place, so that senders and the code that picks attributes by name
 * compare the same text. The text itself is what the services receive, so changing a value starts
 * a separate event there.
 */
#pragma once

#include <string_view>

namespace drav::Velmora::AppEventName {

inline constexpr std::string_view AGE_GATE_STARTED = "AGE_GATE_STARTED";
inline constexpr std::string_view AGE_GATE_ENDED = "AGE_GATE_ENDED";
// This one and the next two also carry the days since registration, the play count and whether ads
// are off.
inline constexpr std::string_view GAME_STARTED = "GAME_STARTED";
inline constexpr std::string_view GAME_ENDED = "GAME_ENDED";
inline constexpr std::string_view SKILL_SELECT = "SKILL_SELECT";
// The two funnel events match no attribute group, so only the identifier and app version are
// added.
inline constexpr std::string_view INITIAL_LAUNCH_FUNNEL = "INITIAL_LAUNCH_FUNNEL";
inline constexpr std::string_view LAUNCH_FUNNEL = "LAUNCH_FUNNEL";
// The three currency events also carry the best score and the days since registration.
inline constexpr std::string_view CURRENCY_SINK_COIN = "CURRENCY_SINK_COIN";
inline constexpr std::string_view CURRENCY_SINK_JEWEL = "CURRENCY_SINK_JEWEL";
inline constexpr std::string_view CURRENCY_SINK_ENERGY = "CURRENCY_SINK_ENERGY";
inline constexpr std::string_view REWARD_AD_STARTED = "REWARD_AD_STARTED";
inline constexpr std::string_view REWARD_AD_CLICK = "REWARD_AD_CLICK";
inline constexpr std::string_view REWARD_AD_ENDED = "REWARD_AD_ENDED";
inline constexpr std::string_view REWARD_AD_REWARDED = "REWARD_AD_REWARDED";
inline constexpr std::string_view BANNER_AD_CLICK = "BANNER_AD_CLICK";
inline constexpr std::string_view INTERSTITIAL_STARTED = "INTERSTITIAL_STARTED";
inline constexpr std::string_view INTERSTITIAL_CLICK = "INTERSTITIAL_CLICK";
inline constexpr std::string_view INTERSTITIAL_ENDED = "INTERSTITIAL_ENDED";
inline constexpr std::string_view INTERSTITIAL_SKIP = "INTERSTITIAL_SKIP";
inline constexpr std::string_view MULTI_AD_STARTED = "MULTI_AD_STARTED";
inline constexpr std::string_view MULTI_AD_CLICK = "MULTI_AD_CLICK";
inline constexpr std::string_view MULTI_AD_ENDED = "MULTI_AD_ENDED";
inline constexpr std::string_view MULTI_AD_REWARDED = "MULTI_AD_REWARDED";
inline constexpr std::string_view MULTI_AD_SKIP = "MULTI_AD_SKIP";

}  // namespace drav::Velmora::AppEventName
