#pragma once

#include "engine/core/event.h"

#include <string>
#include <variant>
#include <vector>

// What the SDK needs of the three event services. Their stand-ins send nothing anywhere: each appends what it is
// given, one JSON object a line, to a file under "events" in the data folder.

namespace drav {

/// Named values, in order.
template <class Value>
using EventParameters = std::vector<std::pair<std::string, Value>>;

/// The attribution service.
class AppsFlyerSdk {
public:
    static AppsFlyerSdk& Instance();

    virtual ~AppsFlyerSdk() = default;
    virtual void Start(const std::string& key, const std::string& appId, const std::string& callbackObject) = 0;
    virtual void SetCustomerUserId(const std::string& id) = 0;
    virtual void SendEvent(const std::string& name, const EventParameters<std::string>& parameters) = 0;
    virtual void AttributeAndOpenStore(const std::string& appId, const std::string& campaign) = 0;
};

/// The social network's app-event service.
class FacebookSdk {
public:
    using Value = std::variant<int, float, std::string>;

    static FacebookSdk& Instance();

    virtual ~FacebookSdk() = default;
    /// `done` runs in a later frame, whether or not it succeeded. The stand-in fails while the device is offline.
    virtual void Init(Callback<> done) = 0;
    virtual bool IsInitialized() const = 0;
    virtual void ActivateApp() = 0;
    virtual void LogAppEvent(const std::string& name, float valueToSum, const EventParameters<Value>& parameters) = 0;
};

/// The mobile analytics service.
class FirebaseSdk {
public:
    using Value = std::variant<int64_t, double, std::string>;

    static FirebaseSdk& Instance();

    virtual ~FirebaseSdk() = default;
    virtual void LogEvent(const std::string& name, const EventParameters<Value>& parameters) = 0;
};

}  // namespace drav
