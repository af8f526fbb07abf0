#pragma once

#include "engine/core/engine.h"
#include "support/local_server.h"

namespace drav::bench {

/// The real game without a window, against the real server, in a temporary data folder. It logs only errors.
class BenchedGame {
public:
    /// Goes through the title into the lobby as a player who has finished the tutorial, with the account as `edit`
    /// leaves it.
    explicit BenchedGame(const std::function<void(server::Account&)>& edit = {}, unsigned seed = 1);
    ~BenchedGame();

    void Step() { _engine->Step(); }
    void RunFor(float seconds);
    /// Throws when that has not come about within a minute of game time.
    void RunUntil(const std::function<bool()>& done);
    void WaitForScene(const std::string& scene);
    /// From the lobby, with enough energy for it, up to the first frame of play.
    void StartRun();

private:
    void SignIn();

    unsigned _seed;
    std::filesystem::path _dataDir;
    std::optional<LocalServer> _server;
    std::optional<Engine> _engine;
    Log::Sink _previousSink;
};

}  // namespace drav::bench
