#include "sdk/analytics/zorv_event.h"

#include "engine/core/engine.h"
#include "engine/device/device.h"
#include "engine/net/http.h"
#include "engine/serial/json_writer.h"
#include "online/client/game_server_info.h"

namespace drav::Velmora {
namespace {

struct Identity {
    std::optional<std::string> token;
    std::string uid;
};

/// `writeParams` writes the value of "event_params".
template <class WriteParams>
void Send(const std::string& eventName, WriteParams writeParams) {
    if (!ZorvEvent::CheckUsable()) return;
    const Identity& identity = Engine::Local<Identity>();
    JsonWriter json;
    json.BeginObject()
        .Member("token", identity.token)
        .Member("device_id", Device::Id())
        .Member("custom_user_id", identity.uid)
        .Member("event_name", eventName);
    writeParams(json.Key("event_params"));
    ZorvEvent::Post(GameServerInfo::Instance()->GetAnalyticsHost() + "/index.php", json.EndObject().Text());
}

}  // namespace

void ZorvEvent::Initialize(const std::string& token, const std::string& uid) {
    Engine::Local<Identity>() = {token, uid};
    LogAction("user_engagement", "");
}

void ZorvEvent::ReportProgress(int step) {
    Send("progress", [step](JsonWriter& json) { json.BeginObject().Member("step", step).EndObject(); });
}

void ZorvEvent::ReportAdImpression(AdType type) {
    const char* name = type == AdType::rewarded ? "rewarded" : "interstitial";
    Send("ad_impression", [name](JsonWriter& json) { json.BeginObject().Member("type", name).EndObject(); });
}

void ZorvEvent::LogAction(const std::string& actionName, const std::string& actionParam) {
    Send(actionName, [&](JsonWriter& json) { json.Value(actionParam); });
}

bool ZorvEvent::CheckUsable() {
    if (Engine::Local<Identity>().token) return true;
    Log::Error("Initialize 를 먼저 수행하세요.");
    return false;
}

void ZorvEvent::Post(const std::string& url, std::string paramsJson, Callback<bool, const std::string&> done) {
    if (!Device::IsOnline()) return done(false, "NetworkReachability is not reachable");
    Http::Send({"POST", url, {{"Content-Type", "application/json"}}, std::move(paramsJson)}, nullptr,
               [done](const HttpResponse& response) {
                   done(response.IsSuccess(), response.IsSuccess() ? response.body : std::to_string(response.status));
               });
}

}  // namespace drav::Velmora
