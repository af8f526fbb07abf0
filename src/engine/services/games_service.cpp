#include "engine/services/games_service.h"

#include "engine/core/engine.h"
#include "engine/device/device.h"
#include "engine/serial/text.h"
#include "engine/storage/files.h"

namespace drav {

GamesService& GamesService::Instance() {
    return Engine::Local<GamesService>();
}

void GamesService::Authenticate(Callback<bool> done) {
    const auto answer = [this, done] {
        std::optional<std::string> account;
        if (failuresLeft > 0) {
            --failuresLeft;
        } else {
            // An account that cannot be read is not lost, and no reason to make another.
            account = ReadOrMakeIdentifier(DataPath("games-account"));
        }
        // Nor does the platform sign in a device that cannot tell who it is.
        const bool success = account && !Device::Id().empty();
        if (success) {
            _userId = *account;
            if (_configuration.requestIdToken) _idToken = RandomHex(16);
        }
        if (_configuration.debugLog) Log::Info("Games service: sign-in {}.", success ? "succeeded" : "failed");
        done(success);
    };
    Device::Notify({this, answer});
}

void GamesService::SignOut() {
    _userId.clear();
    _idToken.clear();
}

}  // namespace drav
