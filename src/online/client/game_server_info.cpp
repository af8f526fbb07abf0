/*
 * Works out the addresses the client talks to when Engine::Local first makes the object. Init
 * reads the config asset, picks the server and content pair for the build's mode and lets
 * OverriddenAddress put the engine's server option in place of each address. The getters then
 * return what was stored.
 */
#include "online/client/game_server_info.h"

#include "engine/serial/record.h"
#include "online/client/build_config.h"

namespace drav::Velmora {
namespace {

struct Asset {
    std::string _projectID;
    std::string _ProductServer, _DevelopmentServer, _StageServer;
    std::string _ProductCDN, _DevelopmentCDN, _StageCDN;
    std::string _analyticsHost, _policyHost;
};
BOOST_DESCRIBE_STRUCT(Asset, (),
                      (_projectID, _ProductServer, _DevelopmentServer, _StageServer, _ProductCDN, _DevelopmentCDN,
                       _StageCDN, _analyticsHost, _policyHost))

std::pair<std::string, std::string> ServerAndCDN(const Asset& asset, GameMode mode) {
    switch (mode) {
        case GameMode::Development: return {asset._DevelopmentServer, asset._DevelopmentCDN};
        case GameMode::Stage: return {asset._StageServer, asset._StageCDN};
        // BuildConfig returns Product, so this is the pair in use.
        default: return {asset._ProductServer, asset._ProductCDN};
    }
}

}  // namespace

std::string OverriddenAddress(const std::string& configured, std::string_view path) {
    // With the option "host//" and the path "/content" the result is "host/content". An option of
    // nothing but slashes ends up empty and counts as not set.
    std::string server = Engine::Current().Options().serverUrl;
    while (server.ends_with('/')) server.pop_back();
    return server.empty() ? configured : server.append(path);
}

const GameServerInfo* GameServerInfo::Instance() {
    return &Engine::Local<GameServerInfo>();
}

void GameServerInfo::Init() {
    const auto asset = LoadConfig<Asset>("GameServerInfo");
    const auto [server, cdn] = ServerAndCDN(asset, BuildConfig::Instance()->GameMode());
    _projectID = asset._projectID;
    _serverAddress = OverriddenAddress(server);
    _cdnAddress = OverriddenAddress(cdn, "/content");
    // "host/content" and project "p1" give "host/content/p1/". An empty address stays empty,
    // because GetCDNAddress could not recognise it once a folder was added.
    if (!_cdnAddress.empty()) _cdnAddress = fmt::format("{0}/{1}/", _cdnAddress, _projectID);
    _analyticsHost = OverriddenAddress(asset._analyticsHost);
    _policyHost = OverriddenAddress(asset._policyHost);
}

const std::string& GameServerInfo::GetServerAddress() const {
    if (_serverAddress.empty()) Log::Error("The target game server address is empty.");
    return _serverAddress;
}

const std::string& GameServerInfo::GetCDNAddress() const {
    if (_cdnAddress.empty()) Log::Error("The target CDN address is empty.");
    return _cdnAddress;
}

}  // namespace drav::Velmora
