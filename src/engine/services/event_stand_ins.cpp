/*
 * Stands in for three event services by writing their calls to local journals. Each call builds an
 * `Entry`, a JSON object that starts with the call's name, adds its arguments with `With`, and
 * ends in `AppendTo`, which closes the object and appends it as one line to the service's file.
 * The journals share the folder and the size limit, but each is renamed on its own.
 */
#include "engine/core/engine.h"
#include "engine/device/device.h"
#include "engine/serial/json_writer.h"
#include "engine/services/event_sdks.h"
#include "engine/storage/files.h"

#include <fstream>

namespace drav {
namespace {

/// A journal of this size becomes the ".old" one, in place of the one before.
constexpr std::uintmax_t JOURNAL_BYTES = 256 * 1024;

// The name written beside a parameter's value. A type without a specialization below counts as
// "string", so a new numeric type in one of the variants needs its own.
template <class T>
constexpr const char* TYPE_NAME = "string";
template <>
constexpr const char* TYPE_NAME<int> = "int";
template <>
constexpr const char* TYPE_NAME<int64_t> = "long";
template <>
constexpr const char* TYPE_NAME<float> = "float";
template <>
constexpr const char* TYPE_NAME<double> = "double";

/// One line of a service's journal.
class Entry {
public:
    // Opens the object that `AppendTo` closes, so an entry can be appended only once.
    explicit Entry(const char* call) { _json.BeginObject().Member("call", call); }

    template <class T>
    Entry& With(const char* name, const T& value) {
        _json.Member(name, value);
        return *this;
    }

    template <class Value>
    Entry& With(const EventParameters<Value>& parameters) {
        // Parameters form an array of objects, which keeps their order and any repeated names. An
        // int parameter reads {"name":"level","type":"int","value":5}.
        _json.Key("parameters").BeginArray();
        for (const auto& [name, value] : parameters) {
            _json.BeginObject().Member("name", name);
            WriteTyped(value);
            _json.EndObject();
        }
        _json.EndArray();
        return *this;
    }

    /// A line that cannot be written is lost, as it would be on a bad connection.
    void AppendTo(const std::string& service) {
        const std::filesystem::path path = DataPath("events/" + service + ".jsonl");
        if (path.empty()) return;
        std::error_code error;
        // True only when the folder was newly created, so the permissions are set once and not at
        // each event.
        if (std::filesystem::create_directories(path.parent_path(), error)) {
            // An event from before the login holds the device's identifier, with which a guest signs in.
            std::filesystem::permissions(path.parent_path(), std::filesystem::perms::owner_all, error);
        }
        // For a missing file `file_size` returns the largest possible value and sets the error, so
        // the size alone would pass the test. The size is checked before the line is added, so a
        // journal can end up past the limit by part of a line or more.
        if (std::filesystem::file_size(path, error) >= JOURNAL_BYTES && !error) {
            std::filesystem::rename(path, path.string() + ".old", error);
        }
        // The temporary stream closes at the end of the statement, which flushes the line before
        // the next event is recorded.
        std::ofstream(path, std::ios::app) << _json.EndObject().Text() << '\n';
    }

private:
    template <class T>
    void WriteTyped(const T& value) {
        _json.Member("type", TYPE_NAME<T>).Member("value", value);
    }

    template <class... Types>
    void WriteTyped(const std::variant<Types...>& value) {
        // Unpacks the variant and calls the overload above with the held type, so the type name
        // follows the value and not the variant.
        std::visit([this](const auto& held) { WriteTyped(held); }, value);
    }

    JsonWriter _json;
};

class AppsFlyerStandIn : public AppsFlyerSdk {
public:
    /// The key is a secret, and stays out of the journal.
    void Start(const std::string&, const std::string& appId, const std::string& callbackObject) override {
        Entry("start").With("appId", appId).With("callbackObject", callbackObject).AppendTo(NAME);
    }
    /// So does the id, with which a guest signs in.
    void SetCustomerUserId(const std::string&) override { Entry("setCustomerUserId").AppendTo(NAME); }
    void SendEvent(const std::string& name, const EventParameters<std::string>& parameters) override {
        Entry("event").With("name", name).With(parameters).AppendTo(NAME);
    }
    void AttributeAndOpenStore(const std::string& appId, const std::string& campaign) override {
        Entry("openStore").With("appId", appId).With("campaign", campaign).AppendTo(NAME);
    }

private:
    static constexpr const char* NAME = "appsflyer";
};

// The only one of the three with state: whether the last `Init` found the device online. Events
// are journaled whatever that state is.
class FacebookStandIn : public FacebookSdk, public Tracked {
public:
    void Init(Callback<> done) override {
        Device::Notify({this, [this, done] {
                            // Read when the notification runs, not when `Init` is called, and
                            // stored before `done`, so that `done` can ask `IsInitialized` for the
                            // outcome.
                            _initialized = Device::IsOnline();
                            done();
                        }});
    }
    bool IsInitialized() const override { return _initialized; }
    void ActivateApp() override { Entry("activateApp").AppendTo(NAME); }
    void LogAppEvent(const std::string& name, float valueToSum, const EventParameters<Value>& parameters) override {
        // `valueToSum` is a float, so a whole value such as 5 is written as 5.0.
        Entry("event").With("name", name).With("valueToSum", valueToSum).With(parameters).AppendTo(NAME);
    }

private:
    static constexpr const char* NAME = "facebook";

    bool _initialized = false;
};

class FirebaseStandIn : public FirebaseSdk {
public:
    void LogEvent(const std::string& name, const EventParameters<Value>& parameters) override {
        Entry("event").With("name", name).With(parameters).AppendTo("firebase");
    }
};

}  // namespace

AppsFlyerSdk& AppsFlyerSdk::Instance() {
    return Engine::Local<AppsFlyerStandIn>();
}

FacebookSdk& FacebookSdk::Instance() {
    return Engine::Local<FacebookStandIn>();
}

FirebaseSdk& FirebaseSdk::Instance() {
    return Engine::Local<FirebaseStandIn>();
}

}  // namespace drav
