/*
 * Sends the game's requests to its server and passes what comes back to the handlers registered
 * for the protocol. Get, Post, Put and Delete meet in Send, whose response goes through ReadReply:
 * it looks for an error record first, then runs the handlers, and its result goes to the caller's
 * callback. A login has to come before requests that need the token, because ResAuth sets both the
 * token and the user id used in addresses. The other handlers here store their replies in
 * GameClientInfo or UserData.
 */
#include "online/client/game_server_connector.h"

#include "engine/net/http.h"
#include "engine/serial/text.h"
#include "online/client/ad_tracking.h"
#include "online/client/authentication.h"
#include "online/client/game_client_info.h"
#include "online/client/game_server_info.h"
#include "online/features/util.h"
#include "online/records/sdk_reply_fields.h"
#include "online/records/user_data.h"

namespace drav::Velmora {
namespace {

/// The protocols whose address always ends in the user id.
constexpr std::string_view UID_PROTOCOLS[] = {Protocol::users, Protocol::adTracking, Protocol::postbox,
                                              Protocol::postboxOpen};
/// The most values a reply may hold. The largest that the game takes, the item record of a full inventory with a
/// run's loot beyond it, holds under 10,000; text of many more, whatever its length, would cost the reader many times
/// its bytes.
constexpr size_t MOST_REPLY_VALUES = 100'000;

}  // namespace

void GameServerConnector::OnAwake() {
    ServiceSingleton::OnAwake();
    // A second connector stops here, so it is not kept across scenes, registers no handlers and
    // does not count the launch again.
    if (Instance() != this) return;
    Self().KeepAcrossScenes();

    AddResponseCallBack(Protocol::auth, {this, &GameServerConnector::ResAuth});
    AddResponseCallBack(Protocol::version, {this, &GameServerConnector::ResCheckVersion});
    AddResponseCallBack(Protocol::postbox, {this, &GameServerConnector::ResPostBox});
    AddResponseCallBack(Protocol::notice, {this, &GameServerConnector::ResNotice});
    AddResponseCallBack(Protocol::time, {this, &GameServerConnector::ResTime});
    Util::CountAppLaunch();
}

void GameServerConnector::Get(const std::string& protocol, RequestCallback callback, bool useToken, bool useUID,
                              const std::vector<std::string>& data) {
    // An odd count would make data[i + 1] in the loop below read past the end. The request is
    // dropped and its callback does not run.
    if (data.size() % 2 != 0) return Log::Error("Parameter count should be not odd. The count is {}", data.size());

    std::string url =
        data.empty() ? MakeURL(protocol, useUID) : GameServerInfo::Instance()->GetServerAddress() + "/" + protocol;
    // {"device", "android", "country", "KR"} becomes ?device=android&country=KR: i is 0 for the
    // first pair and 2 for the second.
    for (size_t i = 0; i < data.size(); i += 2) {
        url += (i == 0 ? "?" : "&") + PercentEncode(data[i]) + "=" + PercentEncode(data[i + 1]);
    }
    Send("GET", std::move(url), {}, useToken, {protocol, std::move(callback)});
}

void GameServerConnector::Post(const std::string& protocol, std::string paramsJson, bool useToken,
                               RequestCallback callback) {
    Send("POST", MakeURL(protocol, false), std::move(paramsJson), useToken, {protocol, std::move(callback)});
}

void GameServerConnector::Put(const std::string& protocol, std::string paramsJson, bool useToken,
                              RequestCallback callback, bool useUID) {
    Send("PUT", MakeURL(protocol, useUID), std::move(paramsJson), useToken, {protocol, std::move(callback)});
}

void GameServerConnector::Delete(const std::string& protocol, std::string paramsJson, bool useToken,
                                 RequestCallback callback) {
    Send("DELETE", MakeURL(protocol, false), std::move(paramsJson), useToken, {protocol, std::move(callback)});
}

void GameServerConnector::AddResponseCallBack(const std::string& key, ResponseMethod responseMethod) {
    // Further handlers for the same key are added to the event and do not replace the earlier
    // ones.
    _responseMethod[key].Add(std::move(responseMethod));
}

std::string GameServerConnector::MakeURL(const std::string& protocol, bool useUID) const {
    std::string url = GameServerInfo::Instance()->GetServerAddress() + "/" + protocol;
    // The listed protocols get the id even when useUID is false, as it is from Post and Delete.
    // With id 42 their address ends in /42.
    if (useUID || std::ranges::count(UID_PROTOCOLS, protocol) > 0) url += "/" + std::to_string(_uid);
    return url;
}

void GameServerConnector::Send(std::string method, std::string url, std::string body, bool useToken,
                               RequestExtraData tag) {
    if (useToken && _token.empty()) return Log::Error("The token received from the game server is empty.");

    HttpRequest request{method,
                        std::move(url),
                        {{"Content-Type", "application/json"}, {"Authorization", "Bearer " + _token}},
                        std::move(body)};
    Http::Send(std::move(request), this, [this, method, tag](const HttpResponse& response) {
        // ReadReply runs first, so by the time the callback gets true the handlers have stored the
        // reply's data.
        tag._callback(ReadReply(response, method, tag._protocol));
    });
}

bool GameServerConnector::ReadReply(const HttpResponse& response, const std::string& method,
                                    const std::string& protocol) {
    std::optional<ResponseError> record;
    std::string unreadable;
    try {
        // Every reply is read here first, so this bounds what any handler is given.
        record = FromJson<ResponseError>(response.body, MOST_REPLY_VALUES);
    } catch (const JsonError& error) {
        unreadable = error.what();
    }
    // A code of 0 means no error. Another code is a refusal whatever the HTTP status says, so this
    // comes before the status is looked at.
    if (record && record->error.code != 0) {
        Log::Error("Response error.");
        Log::Error("{}", response.body);
        Log::Error("Protocol name : {}", protocol);
        // Set before the event is raised, so that a listener asking WasLastFailureAnswered hears
        // about this failure.
        _isLastFailureAnswered = true;
        // The record is a local, so the pointer is good just for the length of the call.
        OnResponseErrorDelegate(&*record);
        return false;
    }

    // From here on the body is never logged: a damaged one may still hold the token.
    std::string problem = fmt::format("{} {}", response.status, response.message);
    if (response.Arrived() && response.body.empty()) {
        Log::Error("Response data is empty.");
    } else if (response.IsSuccess() && !record) {
        problem = "the reply is no JSON object that the game can read: " + unreadable;
    } else if (response.IsSuccess()) {
        try {
            // Handlers read the body again into their own records. A protocol without handlers
            // gets an empty event here, and its reply still counts as good.
            if (method != "PUT") _responseMethod[protocol](response.body);
            return true;
        } catch (const JsonError& error) {
            // A body that is readable JSON but does not fit a handler's record becomes a failure
            // here.
            problem = error.what();
        }
    }
    Log::Error("{} {} failed: {}", method, protocol, problem);
    _isLastFailureAnswered = response.Arrived();
    OnResponseErrorDelegate(nullptr);
    return false;
}

void GameServerConnector::ReqCheckVersion(RequestCallback callback) {
    Get(Protocol::version, std::move(callback), false, false, {"device", GameClientInfo::Platform()});
}

void GameServerConnector::ReqAuth(UserData* record, RequestCallback callback) {
    // Kept for ResAuth, which is handed just the reply's text and could not tell which record to
    // fill.
    _implemetationUserData = record;
    Post(Protocol::auth, AuthenticationBody(GameClientInfo::GetDeviceID()), false, std::move(callback));
}

void GameServerConnector::ReqAuth(UserData* record, RequestCallback callback, const std::string& beforeDeviceId,
                                  const std::string& afterDeviceId) {
    _implemetationUserData = record;
    // The body takes the new id first: with "A" before and "B" after, it sends device_id B and
    // device_id_before A.
    Post(Protocol::auth, AuthenticationBody(afterDeviceId, beforeDeviceId), false, std::move(callback));
}

void GameServerConnector::ReqUserInfo(RequestCallback callback) {
    Get(Protocol::getUsers, std::move(callback), false, false);
}

void GameServerConnector::ReqNotice(RequestCallback callback, const std::string& country) {
    Get(Protocol::notice, std::move(callback), false, false,
        {"device", GameClientInfo::Platform(), "country", country});
}

void GameServerConnector::ReqAdTracking(const std::string& eventName,
                                        const std::map<std::string, std::string>& parameter) {
    // adTracking is among UID_PROTOCOLS, so the user id ends the address although useUID is left
    // false. Before a login the token is empty and Send drops the event.
    Put(Protocol::adTracking, AdTrackingBody(eventName, parameter), true, {});
}

void GameServerConnector::ResAuth(const std::string& text) {
    const auto reply = FromJson<ResponseAuth>(text, {"uid", "user"});
    // Without it every later request would be refused, and the player would be signed in to nothing.
    if (reply.token.empty()) throw JsonError("the reply lacks token");
    // The steps above throw before anything is stored, so a bad login reply leaves the former uid
    // and token in place.
    if (_implemetationUserData) {
        _uid = reply.uid;
        _token = reply.token;
        FillUserRecords(reply, *_implemetationUserData);
    }
    StartAdsAndEvents(reply);
}

void GameServerConnector::ResCheckVersion(const std::string& text) {
    const auto reply = FromJson<ResponseVersion>(text, {"spec_version", "status", "max_version"});
    GameClientInfo& client = *GameClientInfo::Instance();
    // DataDownloader builds the name of the table file from this, so the version reply has to come
    // before the download.
    client.SpecVersion = reply.spec_version;
    client.VersionState = reply.status;
    client.MaxVersion = reply.max_version;
}

void GameServerConnector::ResPostBox(const std::string& text) {
    // The parse comes before the assignment, so a reply that does not fit leaves the old list as
    // it was.
    UserData::Instance()->_userPostDataList = FromJson<ResponsePostBox>(text).userPosts;
}

void GameServerConnector::ResNotice(const std::string& text) {
    UserData::Instance()->_notiData = FromJson<ResponseNotice>(text).notice;
}

void GameServerConnector::ResTime(const std::string& text) {
    UserData::Instance()->_serverTime = FromJson<ResponseTime>(text).serverTime;
}

}  // namespace drav::Velmora
