#pragma once

#include "engine/device/system_language.h"
#include "engine/net/http.h"
#include "support/engine_test.h"
#include "support/finger.h"
#include "support/local_server.h"

namespace drav {

/// The real game against the real server. A reply comes in the frame after its request.
class GameTest : public EngineTest {
protected:
    using AccountEdit = std::function<void(server::Account&)>;

    GameTest();
    ~GameTest() override;

    /// Starts the game afresh in a scene, on the same data folder and server, without stepping.
    void Launch(const std::string& scene = "First");

    // Each starts the game afresh and throws if it does not get there. `edit` changes the account on the server before
    // the game has fetched it.

    /// Up to the title's prompt.
    void SignIn(AccountEdit edit = {});
    /// Into the lobby, as a player who has finished the tutorial.
    void EnterLobby(AccountEdit edit = {});
    /// Into a run, as such a player, unless `edit` sets the tutorial step back.
    void EnterRun(AccountEdit edit = {});

    /// Steps until that scene is shown and no load runs. Throws if that does not happen.
    void WaitForScene(const std::string& scene);
    /// Steps until no request is under way.
    void Settle();

    /// Answers the next requests whose address holds `part` with `response`, which by default is none at all. They
    /// never reach the server. The errors that the game then logs must be taken with `TakeErrors`.
    void FailRequests(std::string part, int times = 1, HttpResponse response = {.message = "Unreachable"});
    /// Like `FailRequests`, but the requests reach the server first and only its replies are lost.
    void DropReplies(std::string part, int times = 1);
    /// The requests so far whose address holds `part`.
    std::vector<HttpRequest> Requests(std::string_view part = {}) const;

    /// The signed-in player's account as the server has stored it.
    server::Account ServerAccount();

    /// An item as the shipped tables know it, to be put into an account's lists.
    ItemRecord MakeItem(int itemIdx, int grade = 1, int level = 0);

    LocalServer server;
    /// The device's, from the next start on.
    SystemLanguage language = SystemLanguage::English;

private:
    struct Failure {
        std::string part;
        int times;
        HttpResponse response;
        bool reachesServer = false;
    };

    void StartEngine();
    std::optional<HttpResponse> Intercept(const HttpRequest& request);
    /// Hands the request to the server as it would arrive there.
    void Deliver(const HttpRequest& request);

    std::vector<HttpRequest> _requests;
    std::vector<Failure> _failures;
    AccountEdit _pendingEdit;
};

}  // namespace drav
