#pragma once

#include <string>

namespace drav::Velmora {

/// The addresses of the config asset "GameServerInfo". The engine's server option replaces all of them.
class GameServerInfo {
public:
    static const GameServerInfo* Instance();
    GameServerInfo() { Init(); }

    /// An empty address is logged and still returned.
    const std::string& GetServerAddress() const;
    /// The project's folder on the content server, ending in "/".
    const std::string& GetCDNAddress() const;
    const std::string& GetProjectID() const { return _projectID; }

    /// Scheme and host, to which a path beginning with "/" is added.
    const std::string& GetAnalyticsHost() const { return _analyticsHost; }
    const std::string& GetPolicyHost() const { return _policyHost; }

private:
    void Init();

    std::string _projectID;
    std::string _serverAddress;
    std::string _cdnAddress;
    std::string _analyticsHost;
    std::string _policyHost;
};

/// The engine's server option followed by `path`; `configured` when the option is not set.
std::string OverriddenAddress(const std::string& configured, std::string_view path = {});

}  // namespace drav::Velmora
