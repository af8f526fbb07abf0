/*
 * Decides which standard attributes an app event carries, going by its name.
 * `AppendEssentialAttibute` adds an identifier and the app version to any event, then treats game,
 * currency and ad events differently. Ad events are found by searching the families built from the
 * player's ad history, which also supply the value to sum. `IsAdvertisementAppEvent` runs the same
 * search, so the two cannot disagree on what an ad event is.
 */
#include "engine/device/device.h"
#include "online/client/game_client_info.h"
#include "online/client/game_server_connector.h"
#include "online/records/user_data.h"
#include "online/records/user_history_data.h"
#include "sdk/ads/ad_manager.h"
#include "sdk/events/app_event_manager.h"

namespace drav::Velmora {
namespace {

using namespace AppEventName;

/// Ad events that report the same counters of the history.
struct AdFamily {
    using Numbers = std::vector<std::pair<std::string_view, int>>;

    /// Each event with its value to sum.
    Numbers events;
    // Appended whole, whichever event of the family is being sent.
    Numbers attributes;
};

// Built anew on each call, because the counts are copied out of the history and would go stale if
// the table were kept.
std::vector<AdFamily> AdFamilies() {
    const UserHistoryData& history = *UserHistoryData::Instance();
    const RewardedHistory& rewarded = history._adReward;
    const InsterstitialHistory& interstitial = history._adInterstitial;
    const MultipleAdHistory& multiple = history._adContinuous;
    const int bannerClicks = history._adBanner.click_count;
    return {
        {{{REWARD_AD_STARTED, rewarded.start_count},
          {REWARD_AD_CLICK, rewarded.rewarded_count},
          {REWARD_AD_ENDED, rewarded.complete_count},
          {REWARD_AD_REWARDED, rewarded.rewarded_count}},
         {{"PLAYER_TOTAL_REWARD_AD_START_COUNT", rewarded.start_count},
          {"PLAYER_TOTAL_REWARD_AD_END_COUNT", rewarded.complete_count},
          {"PLAYER_TOTAL_REWARD_AD_REWARDED_COUNT", rewarded.rewarded_count}}},
        {{{BANNER_AD_CLICK, bannerClicks}}, {{"PLAYER_TOTAL_BANNER_AD_CLICK_COUNT", bannerClicks}}},
        {{{INTERSTITIAL_STARTED, interstitial.start_count},
          {INTERSTITIAL_CLICK, interstitial.click_count},
          {INTERSTITIAL_ENDED, interstitial.complete_count},
          {INTERSTITIAL_SKIP, interstitial.skip_count}},
         {{"PLAYER_TOTAL_INTERSTITIAL_START_COUNT", interstitial.start_count},
          {"PLAYER_TOTAL_INTERSTITIAL_CLICK_COUNT", interstitial.click_count},
          {"PLAYER_TOTAL_INTERSTITIAL_END_COUNT", interstitial.complete_count},
          {"PLAYER_TOTAL_INTERSTITIAL_SKIP_COUNT", interstitial.skip_count}}},
        {{{MULTI_AD_STARTED, multiple.start_count},
          {MULTI_AD_ENDED, multiple.complete_count},
          {MULTI_AD_REWARDED, multiple.rewarded_count}},
         {{"PLAYER_TOTAL_MULTI_AD_START_COUNT", multiple.start_count},
          {"PLAYER_TOTAL_MULTI_AD_END_COUNT", multiple.complete_count},
          {"PLAYER_TOTAL_MULTI_AD_REWARDED_COUNT", multiple.rewarded_count},
          {"PLAYER_TOTAL_MULTI_AD_SKIP_COUNT", multiple.skip_count}}},
    };
}

/// False, with the event unchanged, when it is no ad event.
bool AppendAdCounters(AppEventData& event) {
    // Looks for the one family that lists the event. With an interstitial `start_count` of 7,
    // INTERSTITIAL_STARTED gets the four interstitial totals as parameters and 7 as its value to
    // sum, replacing whatever value the caller gave.
    for (const AdFamily& family : AdFamilies()) {
        for (const auto& [name, valueToSum] : family.events) {
            if (name != event._eventName) continue;
            for (const auto& [attribute, count] : family.attributes) event.Append(attribute, count);
            event._valueToSume = static_cast<float>(valueToSum);
            return true;
        }
    }
    return false;
}

}  // namespace

AppEventData& AppEventManager::AppendEssentialAttibute(AppEventData& event) {
    // The lowest int stands for having no user id. The device identifier is then sent in its
    // place, under a different attribute name, so an event carries one of the two.
    const int uid = GameServerConnector::Instance()->GetUID();
    if (uid == std::numeric_limits<int>::min()) {
        event.Append("PLAYER_DEVICE_ID", Device::Id());
    } else {
        event.Append("PLAYER_CID", uid);
    }
    event.Append("APP_VERSION", std::to_string(GameClientInfo::Instance()->_versionCode));

    // `Append` keeps the first value of a name, so an attribute the caller has already set is not
    // overwritten by the ones below.
    const std::string& name = event._eventName;
    const UserData& user = *UserData::Instance();
    const int days = UserHistoryData::Instance()->DaysOfCreated();
    // The order of the branches matters: `AppendAdCounters` changes the event as it tests it, so
    // it runs only once the game and currency names are ruled out. A name that fits no branch
    // keeps just the identifier and the version.
    if (name == GAME_STARTED || name == GAME_ENDED || name == SKILL_SELECT) {
        event.Append("PLAYER_SINCE_REGISTERED", days)
            .Append("PREVIOUSLY_PLAYED_COUNT", user.PlayCount)
            .Append("ADFREE", AdManager::Instance()->IsAdFree() ? "YES" : "NO");
    } else if (name == CURRENCY_SINK_COIN || name == CURRENCY_SINK_JEWEL || name == CURRENCY_SINK_ENERGY) {
        event.Append("PLAYER_BEST_SCORE", user.BestScore).Append("PLAYER_SINCE_REGISTERED", days);
    } else if (AppendAdCounters(event)) {
        event.Append("PLAYER_BEST_SCORE", user.BestScore)
            .Append("PLAYER_CURRENT_COIN", user.GetCoin())
            .Append("PLAYER_SINCE_REGISTERED", days);
    }
    return event;
}

bool AppEventManager::IsAdvertisementAppEvent(std::string_view eventName) {
    // The counters are appended to a throwaway event, and only the answer is kept.
    AppEventData probe(eventName, 0);
    return AppendAdCounters(probe);
}

}  // namespace drav::Velmora
