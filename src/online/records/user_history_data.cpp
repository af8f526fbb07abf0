/*
 * Keeps the ad counters as small JSON records and works out the account's age in days. The Set
 * methods read the server's texts through ReadHistory, the Save methods in the header stage the
 * present counts through HistoryJson and Stage, and SaveCommit sends what was staged in one
 * request.
 */
#include "online/records/user_history_data.h"

#include "engine/serial/record.h"
#include "online/client/game_server_connector.h"
#include "tables/data/item_rules.h"

namespace drav::Velmora {
namespace {

/// A count that the server sent stays where it can still be counted up; an unreadable record counts from 0.
template <class History>
History ReadHistory(std::string_view json) {
    History history = TryFromJson<History>(json).value_or(History{});
    // Takes each counter by reference, so the clamp changes the record itself: -5 becomes 0, and a
    // count above LARGEST_AMOUNT becomes LARGEST_AMOUNT.
    ForEachField(history, [](std::string_view, int& count) { count = std::clamp(count, 0, LARGEST_AMOUNT); });
    return history;
}

}  // namespace

// ReadHistory stands above these descriptions but is a template, so they are looked up where it is
// instantiated, further down.
BOOST_DESCRIBE_STRUCT(BannerHistory, (), (click_count))
BOOST_DESCRIBE_STRUCT(InsterstitialHistory, (), (start_count, complete_count, skip_count, click_count))
BOOST_DESCRIBE_STRUCT(RewardedHistory, (), (start_count, complete_count, rewarded_count))
BOOST_DESCRIBE_STRUCT(MultipleAdHistory, (), (start_count, complete_count, skip_count, rewarded_count))

std::string HistoryJson(const BannerHistory& history) {
    return ToJson(history);
}

std::string HistoryJson(const InsterstitialHistory& history) {
    return ToJson(history);
}

std::string HistoryJson(const RewardedHistory& history) {
    return ToJson(history);
}

std::string HistoryJson(const MultipleAdHistory& history) {
    return ToJson(history);
}

void UserHistoryData::SetCreatedTime(int unixSeconds) {
    _createdTime = std::chrono::sys_seconds(std::chrono::seconds(unixSeconds));
}

int UserHistoryData::DaysOfCreated() const {
    // An account of 11 hours gives 0 and one of 13 hours gives 1; 36 hours is one and a half days
    // and gives 2.
    return static_cast<int>(std::chrono::round<std::chrono::days>(Time::UtcNow() - _createdTime).count());
}

void UserHistoryData::SetBannerHistory(std::string_view json) {
    _adBanner = ReadHistory<BannerHistory>(json);
}

void UserHistoryData::SetInterstitialHistory(std::string_view json) {
    _adInterstitial = ReadHistory<InsterstitialHistory>(json);
}

void UserHistoryData::SetRewaredAdHistory(std::string_view json) {
    _adReward = ReadHistory<RewardedHistory>(json);
}

void UserHistoryData::SetMultipleAdHistory(std::string_view json) {
    _adContinuous = ReadHistory<MultipleAdHistory>(json);
}

UserHistoryData& UserHistoryData::Stage(std::string key, std::string json) {
    // Staging a key again before the commit replaces its text, so the latest counts are the ones
    // sent.
    _reservedSaveDataStr.Set(std::move(key), std::move(json));
    return *this;
}

void UserHistoryData::SaveCommit() {
    JsonWriter body;
    _reservedSaveDataStr.WriteAndClear(body.BeginObject());
    GameServerConnector::Instance()->Put(Protocol::users, body.EndObject().Text(), true,
                                         {this, &UserHistoryData::OnCompleteSave});
}

void UserHistoryData::OnCompleteSave(bool result) {
    // The staged texts are gone by now, but the counters still hold their totals, so staging them
    // again later loses no counts.
    if (!result) Log::Error("Failed history data.");
}

}  // namespace drav::Velmora
