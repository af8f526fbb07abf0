/*
 * Runs the engine and a local server in one process and moves game time on only by stepping
 * frames, so every wait here counts frames and never sleeps. The constructor signs in twice, taps
 * through the title and stops in the lobby. Both waits for a scene or a state go through RunUntil,
 * which gives up after a fixed number of frames.
 */
#include "benched_game.h"

#include "engine/core/scenes.h"
#include "foundation/scene_change.h"
#include "online/client/game_server_connector.h"
#include "player/drav_network.h"
#include "run/game_manager.h"
#include "scenes/all_scenes.h"
#include "support/finger.h"

#include <cstdlib>

namespace drav::bench {
namespace {

constexpr int TUTORIAL_DONE = 6;
constexpr int MOST_FRAMES = 3600;

}  // namespace

BenchedGame::BenchedGame(const std::function<void(server::Account&)>& edit, unsigned seed) : _seed(seed) {
    _previousSink = Log::SetSink([](Log::Level level, std::string_view line) {
        if (level == Log::Level::Error) fmt::print(stderr, "{}\n", line);
    });
    // mkdtemp writes the folder's real name over the X's, so it needs this writable string.
    std::string folder = std::filesystem::temp_directory_path() / "drav-bench-XXXXXX";
    if (!mkdtemp(folder.data())) throw std::runtime_error("Cannot make " + folder);
    _server.emplace(_dataDir = folder);

    // The first sign-in makes the account, and the second fetches it as edited.
    SignIn();
    _server->EditAccount(Velmora::GameServerConnector::Instance()->GetUID(), [&](server::Account& account) {
        account.user.tutorial_step = TUTORIAL_DONE;
        if (edit) edit(account);
    });
    SignIn();
    Finger::Tap("Title/Start");
    WaitForScene("Lobby");
    RunFor(1);
}

BenchedGame::~BenchedGame() {
    // The engine goes before the server it talks to, and the folder only after both have let go of
    // it. The sink comes last, so that the teardown still logs only errors.
    _engine.reset();
    _server.reset();
    std::filesystem::remove_all(_dataDir);
    Log::SetSink(std::move(_previousSink));
}

void BenchedGame::SignIn() {
    EngineOptions options{.dataDir = _dataDir, .seed = _seed};
    _server->Configure(options);
    // On the second sign-in, emplace destroys the old engine before it makes the new one, so two
    // never exist at once.
    _engine.emplace(options);
    _server->Attach();
    RegisterScenes();
    Scenes::Instance().LoadNow(FIRST_SCENE);
    RunUntil([] { return Finger::FindShown("Title/Prompt"); });
}

void BenchedGame::RunFor(float seconds) {
    for (int frames = RoundToInt(seconds / Engine::FIXED_FRAME); frames > 0; --frames) Step();
}

void BenchedGame::RunUntil(const std::function<bool()>& done) {
    for (int frame = 0; !done(); ++frame) {
        // The condition is asked before each step, so one that already holds costs no frame. It is
        // asked once more after step 3600, and only then does this throw.
        if (frame == MOST_FRAMES) throw std::runtime_error("The game is stuck.");
        Step();
    }
}

void BenchedGame::StartRun() {
    constexpr int DAY = 24 * 60 * 60;
    _server->AdvanceClock(DAY);
    DravNetwork::Instance()->ReqChapterStart(1);
    SceneChange::Instance()->LoadScene("LobbyScene", "MainScene");
    WaitForScene("MainScene");
    RunUntil([] { return GameManager::Instance()->GetState() == GameState::Play; });
}

void BenchedGame::WaitForScene(const std::string& scene) {
    RunUntil([&] { return Scenes::Instance().CurrentName() == scene && !SceneChange::Instance()->IsLoading(); });
}

}  // namespace drav::bench
