/*
 * Builds analytics events as JSON and posts them over HTTP. `Initialize` stores the token and user
 * id in the engine's local `Identity`, and the reporting methods then pass through `Send`, which
 * reads that identity, fills the request type and hands its JSON to `Post`. So `Initialize` has to
 * come first: until then `CheckUsable` turns events away.
 */
#include "sdk/analytics/zorv_event.h"

#include "engine/core/engine.h"
#include "engine/device/device.h"
#include "engine/net/http.h"
#include "engine/serial/record.h"
#include "online/client/game_server_info.h"
#include "sdk/analytics/zorv_requests.h"

namespace drav::Velmora::Analytics::Data {
// A field added to a request struct must be added to its list here too, or code that walks the
// description will not see it.
BOOST_DESCRIBE_STRUCT(BaseRequest, (), (token, device_id, custom_user_id, event_name))
BOOST_DESCRIBE_STRUCT(InitializeReq, (BaseRequest), (event_params))
BOOST_DESCRIBE_STRUCT(ProgressData, (), (step))
BOOST_DESCRIBE_STRUCT(ProgressReq, (BaseRequest), (event_params))
BOOST_DESCRIBE_STRUCT(AdImpressionData, (), (type))
BOOST_DESCRIBE_STRUCT(AdImpressionReq, (BaseRequest), (event_params))
BOOST_DESCRIBE_STRUCT(ActionReq, (BaseRequest), (event_params))
}  // namespace drav::Velmora::Analytics::Data

namespace drav::Velmora {
namespace {

struct Identity {
    std::optional<std::string> token;
    std::string uid;
};

// `Request` has to be named by the caller, which fixes the type of `parameters` and lets a braced
// value such as `{step}` convert to it.
template <class Request>
void Send(const std::string& eventName, const decltype(Request::event_params)& parameters) {
    if (!ZorvEvent::CheckUsable()) return;
    const Identity& identity = Engine::Local<Identity>();
    // Filled by position: the base fields are all strings, so reordering them in `BaseRequest`
    // would swap values without a compile error. The token can be dereferenced because
    // `CheckUsable` has passed.
    const Request request{{*identity.token, Device::Id(), identity.uid, eventName}, parameters};
    ZorvEvent::Post(GameServerInfo::Instance()->GetAnalyticsHost() + "/index.php", ToJson(request));
}

}  // namespace

void ZorvEvent::Initialize(const std::string& token, const std::string& uid) {
    Engine::Local<Identity>() = {token, uid};
    Send<Data::InitializeReq>("user_engagement", "");
}

void ZorvEvent::ReportProgress(int step) {
    Send<Data::ProgressReq>("progress", {step});
}

void ZorvEvent::ReportAdImpression(AdType type) {
    Send<Data::AdImpressionReq>("ad_impression", {type == AdType::rewarded ? "rewarded" : "interstitial"});
}

void ZorvEvent::LogAction(const std::string& actionName, const std::string& actionParam) {
    Send<Data::ActionReq>(actionName, actionParam);
}

bool ZorvEvent::CheckUsable() {
    if (Engine::Local<Identity>().token) return true;
    Log::Error("Initialize 를 먼저 수행하세요.");
    return false;
}

// Offline, `done` runs before this returns; otherwise the reply handler, which holds its own copy,
// runs it. A reply with status 503 gives `false` and "503".
void ZorvEvent::Post(const std::string& url, std::string paramsJson, Callback<bool, const std::string&> done) {
    if (!Device::IsOnline()) return done(false, "NetworkReachability is not reachable");
    Http::Send({"POST", url, {{"Content-Type", "application/json"}}, std::move(paramsJson)}, nullptr,
               [done](const HttpResponse& response) {
                   done(response.IsSuccess(), response.IsSuccess() ? response.body : std::to_string(response.status));
               });
}

}  // namespace drav::Velmora
