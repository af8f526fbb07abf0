#pragma once

#include <string>

#include "engine/core/event.h"

namespace drav {

/// Stands in for the platform's games sign-in. It has one account, kept beside the device identifier.
class GamesService : public Tracked {
public:
    struct Configuration {
        bool requestIdToken = false;
        bool requestServerAuthCode = false;
        bool debugLog = false;
    };

    static GamesService& Instance();

    void Activate(Configuration configuration) { _configuration = configuration; }
    /// Answers in the next frame.
    void Authenticate(Callback<bool> done);
    void SignOut();

    /// Each is empty while nobody is signed in.
    std::string UserId() const { return withholdUserId ? "" : _userId; }
    std::string Email() const { return _userId.empty() ? "" : "player@example.invalid"; }
    const std::string& IdToken() const { return _idToken; }

    // The real service's ways of going wrong.
    int failuresLeft = 0;
    bool withholdUserId = false;

private:
    Configuration _configuration;
    std::string _userId;
    std::string _idToken;
};

}  // namespace drav
