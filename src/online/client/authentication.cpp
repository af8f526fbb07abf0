/*
 * Builds the login request's JSON and spreads the parsed reply over the player's record, the ad
 * history and the ad and event services. GameServerConnector's ReqAuth posts the body; when the
 * reply arrives, ResAuth calls FillUserRecords, if it has a record, and then StartAdsAndEvents.
 * The identity provider must be in place before the body is built.
 */
#include "online/client/authentication.h"

#include "online/client/game_client_info.h"
#include "online/client/idp_connector.h"
#include "online/records/user_data.h"
#include "online/records/user_history_data.h"
#include "sdk/ads/ad_manager.h"
#include "sdk/events/app_event_manager.h"

namespace drav::Velmora {

std::string AuthenticationBody(const std::string& deviceId, const std::optional<std::string>& beforeDeviceId) {
    IIdProvider* provider = IDPConnector::Instance()->IDP();
    // The exception leaves ReqAuth before Post is reached, so nothing is sent and the request's
    // callback does not run.
    if (!provider) throw std::logic_error("Sign in before authenticating.");
    const GameClientInfo& client = *GameClientInfo::Instance();

    JsonWriter body;
    body.BeginObject();
    body.Member("auth_id", provider->GetUserID()).Member("auth_type", IDPTypeName(provider->GetIDPType()));
    body.Member("device", GameClientInfo::Platform()).Member("device_id", deviceId);
    if (beforeDeviceId) body.Member("device_id_before", *beforeDeviceId);
    body.Member("version", std::to_string(client._versionCode)).Member("email", provider->GetUserEmail());
    body.Member("name", "unknown").Member("adid", client.ADID);
    return body.EndObject().Text();
}

void FillUserRecords(const ResponseAuth& reply, UserData& record) {
    const ResponseUser& user = reply.user;
    record.IsNewUser = reply.isNew == 1;
    record.NickName = user.name;
    record.PlayCount = user.play_count;
    record.NruAdImplemetationCnt = user.nru_impression;
    Log::Info("AD 임프레션 카운트 : {}", user.nru_impression);

    record.SetCoin(user.coin);
    // Slots count from 1, so item1 goes to slot 1 and item5 to slot 5; the order of the list
    // decides where a text lands.
    for (int slot = 1; const auto& json : {user.item1, user.item2, user.item3, user.item4, user.item5}) {
        record.SetPrimitiveItemData(slot++, json);
    }
    for (int slot = 1; const auto& json : {user.record1, user.record2, user.record3}) {
        record.SetPrimitiveRecordData(slot++, json);
    }
    for (int slot = 1; const auto& json : {user.idle1, user.idle2, user.idle3}) {
        record.SetPrimitiveIdleData(slot++, json);
    }
    record.BuildData();

    UserHistoryData& history = *UserHistoryData::Instance();
    history.SetBannerHistory(user.ad_banner);
    history.SetInterstitialHistory(user.ad_interstitial);
    history.SetRewaredAdHistory(user.ad_reward);
    history.SetMultipleAdHistory(user.ad_continuous);
    history.SetCreatedTime(user.reg_timestamp);
}

void StartAdsAndEvents(const ResponseAuth& reply) {
    AdManager& ads = *AdManager::Instance();
    ads.SetActiveAdLog(reply.adStatisticsLog);
    // An empty list is passed as null, since front() on it would be undefined; otherwise just its
    // first entry is handed over.
    ads.SetAdConditionData(reply.banner.empty() ? nullptr : &reply.banner.front(),
                           reply.continuous.empty() ? nullptr : &reply.continuous.front(), &reply.interstitial);
    ads.AuthTime = Time::UtcNow();

    AppEventManager& events = *AppEventManager::Instance();
    // Initialisation may finish after the reply is gone, so the lambda copies the values it needs
    // from it.
    const auto reportRetention = [&events, isNew = reply.isNew == 1, uid = reply.uid,
                                  registered = reply.user.reg_timestamp](bool initialized) {
        if (initialized && isNew) events.AFEventRetetion(uid, registered);
    };
    // Events that are already running get the report at once; otherwise Init is given the lambda
    // to call with its result.
    if (events.IsInitialized()) return reportRetention(true);
    events.Init({&events, reportRetention});
}

}  // namespace drav::Velmora
