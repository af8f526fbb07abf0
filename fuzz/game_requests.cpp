/*
 * Provides a signed-in local server and a fixed list of requests to play to it. The requests carry
 * the mark `TOKEN` instead of a real token, since the real one changes with each login.
 * `SignedInServer::Answer` puts the current token in just before the backend sees the request, so
 * stored inputs stay usable from one run to the next.
 */
#include "game_requests.h"

#include <fmt/core.h>

#include "harness.h"

namespace drav::fuzz {

SignedInServer::SignedInServer()
    : backend(std::make_unique<server::Backend>(server::BackendOptions{.dataDir = ScratchFolder(), .seed = 1})) {
    const server::Reply login =
        backend->Answer({"POST", "/auth/login", "", R"({"auth_type":"guest","auth_id":"fuzz"})"});
    token = JsonValue::Parse(login.body).At("token").AsText();
}

server::Reply SignedInServer::Answer(server::Request request) {
    // "Bearer @token@" becomes "Bearer " and the current token. An authorization without the mark
    // goes through as it is, so an input can also bring a wrong one or none.
    if (const size_t at = request.authorization.find(TOKEN); at != std::string::npos) {
        request.authorization.replace(at, TOKEN.size(), token);
    }
    server::Reply reply = backend->Answer(request);
    // A login ends the token before it, for the requests after it as for the game.
    if (request.path == "/auth/login") {
        // A login reply without a token, such as a refusal, leaves the present one in place.
        if (const auto given = JsonValue::Parse(reply.body).Find("token")) token = given->AsText();
    }
    return reply;
}

// The list starts with eight requests that carry no authorization, and the loop adds those that
// carry the bearer. The order matters, because the backend keeps its state between requests: the
// chapter is started before it is continued and ended.
std::vector<server::Request> GameRequests() {
    const std::string bearer = fmt::format("Bearer {}", TOKEN);
    std::vector<server::Request> requests = {
        {"GET", "/version"},
        {"GET", "/notice"},
        {"GET", "/time"},
        {"GET", "/content/drav/drav-spec-1.json"},
        {"GET", "/pp.html"},
        {"POST", "/policy/age", "", "studio_id=1&app_id=1"},
        {"POST", "/auth/login", "", R"({"auth_type":"guest","auth_id":"fuzz"})"},
        {"POST", "/index.php", "", R"({"event_name":"level_start","event_params":{"chapter":1}})"},
    };
    // Only method, path and body differ here, so the loop fills in the shared bearer. An empty
    // body stands for none.
    for (const auto& [method, path, body] : std::initializer_list<std::array<const char*, 3>>{
             {"GET", "/users/1", ""},
             {"GET", "/item/1", ""},
             {"GET", "/postbox/1", ""},
             {"PUT", "/users/1", R"({"coin":2500,"tutorial_step":3})"},
             {"PUT", "/users/set_ad_tracking/1", R"({"type":"1","event_name":"reward","event_value":"1"})"},
             {"PUT", "/postbox/open/1", R"({"post_id":[1]})"},
             {"POST", "/users/check_energy", R"({"uid":1})"},
             {"POST", "/users/set_energy", R"({"uid":1,"type":1,"add_energy":1})"},
             {"POST", "/users/set_product", R"({"uid":1,"index":8})"},
             {"POST", "/users/set_survey", R"({"uid":1,"question":[1,1,1,1,1,0,0,0,0,0]})"},
             {"POST", "/chapter/start", R"({"uid":1,"index":1})"},
             {"POST", "/chapter/continue", R"({"uid":1,"type":1})"},
             {"POST", "/chapter/end",
              R"({"uid":1,"index":1,"add_coin":120,"drop_item":[{"index":1,"grade":1}],)"
              R"("drop_estone":[{"index":31,"count":2}]})"},
             {"POST", "/item/set_itembox/", R"({"uid":1,"type":2,"box_type":1})"},
             {"POST", "/item/set_inventory", R"({"uid":1})"},
             {"POST", "/item/set_upgrade", R"({"uid":1,"target":[0,0]})"},
             {"POST", "/item/set_dismantle", R"({"uid":1,"target":[1,0]})"},
             {"POST", "/item/set_fusion", R"({"uid":1,"target":[1,0],"mat1":[1,1],"mat2":[1,2]})"},
             {"PUT", "/item/1",
              R"({"sort":1,"equip":{"equip":[{"pos":1,"index":1,"grade":1,"level":0,"ability":[]}]},)"
              R"("inventory":{"inventory":[]}})"},
         }) {
        requests.push_back({method, path, bearer, body});
    }
    return requests;
}

// Writes the authorization as it finds it, so the mark is still in the text unless the caller has
// replaced it.
std::string HttpText(const server::Request& request) {
    std::string text = fmt::format("{} {} HTTP/1.1\r\nHost: 127.0.0.1\r\n", request.method, request.path);
    if (!request.authorization.empty()) text += fmt::format("Authorization: {}\r\n", request.authorization);
    if (request.method != "GET") {
        // The length is in bytes and must match the body exactly, since the receiver finds the end
        // of the body by it: {"uid":1} gives 9.
        text += fmt::format("Content-Type: application/json\r\nContent-Length: {}\r\n", request.body.size());
    }
    // The empty line ends the headers, and is needed even when no body follows.
    return text + "\r\n" + request.body;
}

}  // namespace drav::fuzz
