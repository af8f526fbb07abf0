/*
 * Loads the client's settings from the config asset on the first call to Instance and hands out
 * that same object afterwards.
 */
#include "online/client/game_client_info.h"

#include "engine/core/engine.h"
#include "engine/device/device.h"
#include "engine/serial/record.h"
#include "engine/storage/preferences.h"

namespace drav::Velmora {

// SpecVersion, VersionState, MaxVersion and ADID are left out: they are set at run time, from
// Init, the version reply and the platform.
BOOST_DESCRIBE_STRUCT(GameClientInfo, (), (_iosAppId, _appsFlyerDevKey, _analyticsKey, _versionCode))

GameClientInfo* GameClientInfo::Instance() {
    auto& instance = Engine::Local<std::optional<GameClientInfo>>();
    if (!instance) {
        instance = LoadConfig<GameClientInfo>("GameClientInfo");
        instance->Init();
    }
    return &*instance;
}

void GameClientInfo::Init() {
    SpecVersion = 1;
    VersionState = 1;
    IsFirstLaunch = true;
    Prefs().SetInt("ClientInfo_FirstLogin", 1);
}

std::string GameClientInfo::PackageName() {
    return Device::AppId();
}

std::string GameClientInfo::GetDeviceID() {
    return Device::Id();
}

}  // namespace drav::Velmora
