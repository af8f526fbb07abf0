#pragma once

#include <optional>
#include <string>

namespace drav::Velmora {

/// The config asset "GameClientInfo", and what the server and the platform tell about this client.
struct GameClientInfo {
    static GameClientInfo* Instance();
    /// Sets what holds until the server has answered. `Instance` calls it once.
    void Init();

    static std::string Platform() { return "android"; }
    static std::string PackageName();
    static std::string GetDeviceID();

    // From the asset.
    std::string _iosAppId;
    std::string _appsFlyerDevKey;
    std::string _analyticsKey;  ///< 32 lower-case hexadecimal digits.
    int _versionCode = 0;

    int SpecVersion = 0;
    int VersionState = 0;
    int MaxVersion = 0;
    std::optional<std::string> ADID;  ///< None until the platform has delivered it.
    bool IsFirstLaunch = false;
};

}  // namespace drav::Velmora
