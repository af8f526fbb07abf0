/*
 * Answers what the game asks about its device: identifiers, language, connection, folders and web
 * pages. The answers live in one engine-local State, made on first use. Notifications are queued
 * there and handed out in the Services phase, so callers get their callbacks later and not inside
 * the request.
 */
#include "engine/device/device.h"

#include <SDL.h>

#include <cstdlib>

#include "engine/core/engine.h"
#include "engine/storage/files.h"

namespace drav::Device {
namespace {

const char* LocaleName() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        // A variable that is set but empty is passed over: with LC_ALL empty and LANG de_DE.UTF-8,
        // the latter is used if LC_MESSAGES is unset.
        if (const char* name = std::getenv(variable); name && *name) return name;
    }
    return "C";
}

struct State : Tracked {
    State() { Engine::Current().On(Phase::Services).Add(this, &State::Deliver); }

    void Deliver() {
        // The list is taken out first, so a notification that queues another does not disturb the
        // loop; the new one comes with the next delivery.
        for (const Callback<>& notification : std::exchange(notifications, {})) Guarded(notification);
    }

    std::string id;
    /// Said once: every service asks for the identifier.
    bool idUnreadable = false;
    SystemLanguage language = LanguageOfLocale(LocaleName());
    bool online = true;
    Event<const std::string&> pageOpened;
    std::vector<Callback<>> notifications;
};

State& Current() {
    return Engine::Local<State>();
}

bool HasWindow() {
    const char* driver = SDL_GetCurrentVideoDriver();
    // The driver is null while SDL's video is not initialized, which counts as no window.
    return driver && std::string_view(driver) != "offscreen";
}

}  // namespace

const std::string& Id() {
    State& state = Current();
    // A failed read is remembered too; otherwise the empty identifier would cause another attempt
    // at each call.
    if (state.id.empty() && !state.idUnreadable) {
        const std::optional<std::string> id = ReadOrMakeIdentifier(DataPath("device-id"));
        state.id = id.value_or("");
        state.idUnreadable = !id;
    }
    return state.id;
}

void RequestAdvertisingId(Callback<const std::string&> done) {
    // The file is read at delivery, not at the request. If that gives no identifier, `done` is not
    // called.
    Notify({nullptr, [done] {
                if (const std::optional<std::string> id = ReadOrMakeIdentifier(DataPath("advertising-id"))) done(*id);
            }});
}

SystemLanguage Language() {
    return Current().language;
}

void SetLanguage(SystemLanguage language) {
    Current().language = language;
}

bool IsOnline() {
    return Current().online;
}

void SetOnline(bool online) {
    Current().online = online;
}

std::string AppId() {
    return "com.velmora.drav";
}

std::string AppVersion() {
    return DRAV_VERSION;
}

std::string CacheFolder() {
    return DataPath("cache");
}

void KeepScreenAwake() {
    if (HasWindow()) SDL_DisableScreenSaver();
}

void OpenUrl(const std::string& url) {
    if (!url.starts_with("http://") && !url.starts_with("https://")) {
        return Log::Error("Only web pages are opened, not \"{}\".", url);
    }
    if (HasWindow() && SDL_OpenURL(url.c_str()) != 0) Log::Warning("Cannot open {}: {}", url, SDL_GetError());
    // Raised without a window as well, so listeners learn of the page even where no browser is
    // opened.
    Current().pageOpened(url);
}

Event<const std::string&>& PageOpened() {
    return Current().pageOpened;
}

void Notify(Callback<> notification) {
    Current().notifications.push_back(std::move(notification));
}

}  // namespace drav::Device
