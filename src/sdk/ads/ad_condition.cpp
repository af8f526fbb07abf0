/*
 * Holds the server's ad settings and works out where a key stands in its multiple-ad cycle. The
 * setters turn reply records into switches, timing rules and conditions, which the getters answer
 * from memory. Cycle lengths live in memory too, while view counts are read from the saved
 * preferences at each query, so the position in a cycle follows from one stored number. A key must
 * be added through `AddMultipleAd` before its views can be counted or queried.
 */
#include "sdk/ads/ad_condition.h"

#include "engine/core/log.h"
#include "engine/serial/fields.h"
#include "engine/storage/preferences.h"

#include <algorithm>
#include <limits>

namespace drav::Velmora {

// Boost.Describe sees just the enumerators listed here, so a new one must be added to its list as
// well.
BOOST_DESCRIBE_ENUM(InterstitialApplyType, None, AfterFewSeconds, AfterLaunchFewTimes, RepeatAtLaunch)
BOOST_DESCRIBE_ENUM(InterstitialType, EnterLobbyAtFirstTime, ReturnLobbyAfterAdReward, ReturnLobby,
                    ReturnLobbyAfterWatchingAnyAD, ReactiveApp, None)

namespace {

constexpr int SWITCHED_ON = 1;

/// A count saved below 0 has been damaged, and counts as no view.
int ViewCount(const std::string& key) {
    return std::max(Prefs().GetInt(ADCondition::MakeAdKey(key)), 0);
}

void LogMissingValue(const std::string& typeName) {
    Log::Info("Can't found auto interstitial value. type :{}", typeName);
}

}  // namespace

void ADCondition::SetBannerInfo(const ResponseAdInfo* info) {
    if (!info) return Log::Error("ResponseAdInfo is null.");
    _enableBanner = info->apply == SWITCHED_ON;
}

void ADCondition::SetMultipleAdInfo(const ResponseContinuousAdInfo* info) {
    if (!info) return Log::Error("ResponseContinuousAdInfo is null.");
    _enableMultipleAd = info->apply == SWITCHED_ON;
    _multipleAdType = static_cast<MultipleAdType>(info->condition);
}

void ADCondition::SetInterstitial(const std::vector<ResponseInterstitialAdInfo>* infos) {
    if (!infos || infos->empty()) return Log::Error("ResponseInterstitialAdInfo is null.");
    _enableInterstitial = infos->front().apply == SWITCHED_ON;
    // Clearing first drops rules that the new reply no longer contains. Each record then feeds
    // both collections, and where two records share a type the later value wins.
    ClearAllInterstitials();
    for (const ResponseInterstitialAdInfo& info : *infos) {
        AddInterstitialApplyType(static_cast<InterstitialApplyType>(info.timing_apply),
                                 static_cast<float>(info.timing_value));
        AddInterstitial(static_cast<InterstitialType>(info.condition), {static_cast<float>(info.condition_value)});
    }
}

void ADCondition::ClearAllInterstitials() {
    _interstitialApplies.clear();
    _interstitialData.clear();
}

void ADCondition::AddInterstitialApplyType(InterstitialApplyType type, float value) {
    for (auto& [known, knownValue] : _interstitialApplies) {
        if (known != type) continue;
        knownValue = value;
        return Log::Info("Auto interstitialApplyes value is already exist. type :{}", EnumName(type));
    }
    // A vector keeps the rules in the order they came, which matters to
    // `AdManager::CheckAutoInterstitial`: it takes the first rule that holds.
    _interstitialApplies.emplace_back(type, value);
}

void ADCondition::AddInterstitial(InterstitialType type, ADConditionValue value) {
    if (!_interstitialData.insert_or_assign(type, value).second) {
        Log::Info("Auto interstitial value is already exist. type :{}", EnumName(type));
    }
}

std::vector<InterstitialApplyType> ADCondition::GetInterstitialApplies() const {
    std::vector<InterstitialApplyType> types;
    for (const auto& [type, value] : _interstitialApplies) types.push_back(type);
    return types;
}

float ADCondition::GetInterstitialApplyValue(InterstitialApplyType type) const {
    for (const auto& [known, value] : _interstitialApplies) {
        if (known == type) return value;
    }
    LogMissingValue(EnumName(type));
    return 0;
}

std::optional<ADConditionValue> ADCondition::TryGetInterstitialValue(InterstitialType type) const {
    if (HasInterstitialValue(type)) return _interstitialData.at(type);
    LogMissingValue(EnumName(type));
    return std::nullopt;
}

void ADCondition::AddMultipleAd(const std::string& key, int maxCount) {
    // The length is later the divisor of a `%`, so 0 must not get in.
    if (maxCount < 1) {
        Log::Error("A multiple ad needs a maximum of at least 1. key:{}", key);
    } else if (!_multipleAdrewardItems.emplace(key, maxCount).second) {
        Log::Info("This multiple ad reward already exist. key:{}", key);
    }
}

ADType ADCondition::GetTypeOfMultipleAd(const std::string& key) const {
    if (!_multipleAdrewardItems.contains(key)) {
        Log::Error("Can't getting ad type that this multiple item is not registrated. key : {}", key);
        return ADType::Unknown;
    }
    const int views = ViewCount(key), cycle = _multipleAdrewardItems.at(key);
    // With a cycle of 3, saved views of 0 and 1 give an unpaid kind, 2 gives `RewardedAd`, and 3
    // begins the next cycle with an unpaid kind again.
    if (views > 0 && views % cycle == cycle - 1) return ADType::RewardedAd;
    return _multipleAdType == MultipleAdType::AllReward ? ADType::RewardedAdButNotPay : ADType::Interstitial;
}

void ADCondition::CompleteWatchingMultipleAd(const std::string& key) {
    if (!CheckRegistered(key)) return;
    // A count that can grow no further steps back a whole cycle instead, which leaves the cycle where it was.
    const int views = ViewCount(key);
    // At the limit with a cycle of 5, 2147483647 (remainder 2) becomes 2147483643 (remainder 3),
    // the remainder that one more view would give, and nothing overflows.
    Prefs().SetInt(MakeAdKey(key),
                   views < std::numeric_limits<int>::max() ? views + 1 : views - _multipleAdrewardItems.at(key) + 1);
    Prefs().Save();
}

int ADCondition::GetMulipleAdShowCount(const std::string& key) const {
    if (!CheckRegistered(key)) return 0;
    const int views = ViewCount(key);
    // Shifting by one around the remainder makes the count end a cycle at its full length instead
    // of at 0: for a cycle of 3, views 1, 2, 3, 4 give 1, 2, 3, 1.
    return views > 0 ? (views - 1) % _multipleAdrewardItems.at(key) + 1 : 0;
}

int ADCondition::GetMultipleAdRemainCountFoReward(const std::string& key) const {
    // For a cycle of 3, no views leave 3, three views leave 0 and a fourth leaves 2.
    return CheckRegistered(key) ? _multipleAdrewardItems.at(key) - GetMulipleAdShowCount(key) : 0;
}

bool ADCondition::CheckRegistered(const std::string& key) const {
    // Guards the `at` calls of its callers, which would throw for an unknown key.
    if (_multipleAdrewardItems.contains(key)) return true;
    Log::Error("This multiple item is not registrated.");
    return false;
}

}  // namespace drav::Velmora
