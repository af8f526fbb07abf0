#pragma once

#include "engine/core/event.h"

#include <string>

namespace drav::Velmora {
inline namespace Analytics {

enum class AdType { rewarded, interstitial };

/// Posts events to the in-house analytics endpoint. An event that fails is lost.
class ZorvEvent {
public:
    /// Keeps the application key and the custom user id, and posts "user_engagement".
    static void Initialize(const std::string& token, const std::string& uid);

    // Before `Initialize` these log an error and send nothing.
    /// One step, 0 to 12, of a new player's funnel.
    static void ReportProgress(int step);
    static void ReportAdImpression(AdType type);
    static void LogAction(const std::string& actionName, const std::string& actionParam);

    static bool CheckUsable();

    /// `done` gets the reply's text on success, and otherwise the status code or why nothing was sent.
    static void Post(const std::string& url, std::string paramsJson, Callback<bool, const std::string&> done = {});
};

}  // namespace Analytics
}  // namespace drav::Velmora
