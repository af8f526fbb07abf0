#pragma once

#include <chrono>

#include "foundation/singleton.h"
#include "online/records/pending_saves.h"

namespace drav::Velmora {

struct BannerHistory {
    int click_count = 0;
};

struct InsterstitialHistory {
    int start_count = 0;
    int complete_count = 0;
    int skip_count = 0;
    int click_count = 0;
};

struct RewardedHistory {
    int start_count = 0;
    int complete_count = 0;
    int rewarded_count = 0;
};

struct MultipleAdHistory {
    int start_count = 0;
    int complete_count = 0;
    int skip_count = 0;
    int rewarded_count = 0;
};

std::string HistoryJson(const BannerHistory& history);
std::string HistoryJson(const InsterstitialHistory& history);
std::string HistoryJson(const RewardedHistory& history);
std::string HistoryJson(const MultipleAdHistory& history);

/// How many ads the player has seen, and since when the account exists.
class UserHistoryData : public Singleton<UserHistoryData> {
public:
    BannerHistory _adBanner;
    InsterstitialHistory _adInterstitial;
    RewardedHistory _adReward;
    MultipleAdHistory _adContinuous;
    std::chrono::system_clock::time_point _createdTime = Time::UtcNow();

    void SetCreatedTime(int unixSeconds);
    /// Rounded to the nearest day, halves to even.
    int DaysOfCreated() const;

    /// Each takes the record's JSON text. An empty or unreadable one counts from 0.
    void SetBannerHistory(std::string_view json);
    void SetInterstitialHistory(std::string_view json);
    void SetRewaredAdHistory(std::string_view json);
    void SetMultipleAdHistory(std::string_view json);

    void AddBannerClickCount() { ++_adBanner.click_count; }
    void AddInterstitialStartCount() { ++_adInterstitial.start_count; }
    void AddInterstitialCompleteCount() { ++_adInterstitial.complete_count; }
    void AddInterstitialSkipCount() { ++_adInterstitial.skip_count; }
    void AddInterstitialClickCount() { ++_adInterstitial.click_count; }
    void AddRewardedAdStartCount() { ++_adReward.start_count; }
    void AddRewardedAdCompleteCount() { ++_adReward.complete_count; }
    void AddRewardedAdRewardedCount() { ++_adReward.rewarded_count; }
    void AddMultipleAdStartCount() { ++_adContinuous.start_count; }
    void AddMultipleAdCompleteCount() { ++_adContinuous.complete_count; }
    void AddMultipleAdSkipCount() { ++_adContinuous.skip_count; }
    void AddMultipleRewardedCount() { ++_adContinuous.rewarded_count; }

    /// Each stages its record as it is now, for the next `SaveCommit`.
    UserHistoryData& SaveBannerHistory() { return Stage("ad_banner", HistoryJson(_adBanner)); }
    UserHistoryData& SaveInterstitialHistory() { return Stage("ad_interstitial", HistoryJson(_adInterstitial)); }
    UserHistoryData& SaveRewardedAdHistory() { return Stage("ad_reward", HistoryJson(_adReward)); }
    UserHistoryData& SaveMultipleAdHistory() { return Stage("ad_continuous", HistoryJson(_adContinuous)); }

    /// Sends what was staged. A failure is logged and not retried.
    void SaveCommit();

private:
    UserHistoryData& Stage(std::string key, std::string json);
    void OnCompleteSave(bool result);

    PendingSaves _reservedSaveDataStr;
};

}  // namespace drav::Velmora
