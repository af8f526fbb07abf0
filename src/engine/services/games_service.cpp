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
        const bool success = failuresLeft == 0;
        if (success) {
            _userId = ReadOrMakeIdentifier(DataPath("games-account"));
            if (_configuration.requestIdToken) _idToken = RandomHex(16);
        } else {
            --failuresLeft;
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
