#pragma once

// What goes into the login request, and where the pieces of its reply go.

#include <optional>

#include "online/records/sdk_replies.h"

namespace drav::Velmora {

class UserData;

/// The identity service must have a provider.
std::string AuthenticationBody(const std::string& deviceId, const std::optional<std::string>& beforeDeviceId = {});

/// Fills `record` and the ad history.
void FillUserRecords(const ResponseAuth& reply, UserData& record);

void StartAdsAndEvents(const ResponseAuth& reply);

}  // namespace drav::Velmora
