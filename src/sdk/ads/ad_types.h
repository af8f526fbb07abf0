#pragma once

#include "engine/core/event.h"

#include <string>

// The numbers of these enumerations come from the server or go into reports.

namespace drav::Velmora {

enum class MediationType { AdMob, MoPub, Count };

enum class ADType { RewardedAdButNotPay, RewardedAd, Interstitial, Banner, Unknown };

enum class RewardedAdResult {
    Received,  ///< Watched, and the reward is due.
    Reserve,   ///< Watched, but it carries no reward.
    Failed
};

enum class BannerSize { _320x50, _300x250, _468x60, _728x90, Smart };

enum class BannerPosition { Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight, Center };

/// From when on a player may be shown automatic interstitials.
enum class InterstitialApplyType { None, AfterFewSeconds, AfterLaunchFewTimes, RepeatAtLaunch };

/// The occasion of an automatic interstitial.
enum class InterstitialType {
    EnterLobbyAtFirstTime = 1,
    ReturnLobbyAfterAdReward,
    ReturnLobby,
    ReturnLobbyAfterWatchingAnyAD,
    ReactiveApp,
    None
};

/// What the ads before the paying one of a cycle are: rewarded ads, or interstitials.
enum class MultipleAdType { AllReward = 1, LastReward };

/// The result, and the network's item type and amount.
using RewardCallback = Callback<RewardedAdResult, const std::string&, double>;
/// The cycle's key, the result, the views so far in this cycle, and the network's item type and amount.
using MultipleAdRewardCallback = Callback<const std::string&, RewardedAdResult, int, const std::string&, double>;

}  // namespace drav::Velmora
