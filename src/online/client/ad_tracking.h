#pragma once

#include <map>
#include <string>

namespace drav::Velmora {

/// The body that reports an ad's app event to the game server, which knows the parameters under names of its own.
std::string AdTrackingBody(const std::string& eventName, const std::map<std::string, std::string>& parameter);

}  // namespace drav::Velmora
