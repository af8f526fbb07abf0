/*
 * Starts the game: it reads the options, makes sure of the assets and the data folder, brings up
 * the engine, the window and the first scene, and runs frames until the engine quits. A standard
 * exception thrown on the way through Play ends up in main, which logs it and returns a failure
 * code.
 */
#include "app/frame_loop.h"
#include "engine/core/engine.h"
#include "engine/core/quit_signals.h"
#include "engine/core/scenes.h"
#include "engine/storage/assets.h"
#include "engine/storage/files.h"
#include "engine/ui/screen.h"
#include "scenes/all_scenes.h"

#include <CLI/CLI.hpp>

#include <cstdlib>
#include <filesystem>
#include <random>

namespace drav {
namespace {

void Play(const EngineOptions& options, const std::string& scene) {
    // Checked ahead of everything else, so that a start without assets makes no data folder.
    if (!std::filesystem::is_directory(Assets::Root())) {
        throw AssetError(fmt::format("The game's assets are missing from {}", Assets::Root().string()));
    }
    std::error_code error;
    std::filesystem::create_directories(options.dataDir, error);
    // The call's own result is also false for a folder that was already there, so only the error
    // code tells a failure.
    if (error) throw std::system_error(error, fmt::format("Cannot make the data folder {}", options.dataDir));
    // A second copy would sign the first out and write over its preferences. It outlives the engine, which saves them.
    const DataFolderLock folder(options.dataDir);

    Engine engine(options);
    // Before the first scene, whose start may already read a large file in one frame.
    const QuitSignals signals(engine);
    // LoadNow is given only a name, so the scenes must be registered by then.
    RegisterScenes();
    Display& display = Screen::Open(Display::Kind::Window, "Drav");
    Scenes::Instance().LoadNow(scene);
    RunFrames(engine, display);
}

}  // namespace
}  // namespace drav

int main(int argc, char** argv) {
    drav::EngineOptions options{.dataDir = drav::DefaultDataFolder(), .seed = std::random_device()()};
    std::string scene = drav::FIRST_SCENE;

    CLI::App app("Drav: whirl through the dungeon, then equip, enhance and fuse the loot.", "drav");
    app.set_version_flag("--version", "Drav " DRAV_VERSION);
    app.add_option("--data-dir", options.dataDir, "Where the game keeps its data")
        ->type_name("DIR")
        ->capture_default_str();
    app.add_option("--server", options.serverUrl, "The server to use in place of the configured ones")
        ->type_name("URL");
    app.add_option("--scene", scene, "The scene to start in")->type_name("NAME")->capture_default_str();
    // Returns from main for `--help`, `--version` or a bad option, before the data folder is
    // touched.
    CLI11_PARSE(app, argc, argv);

    try {
        drav::Play(options, scene);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        drav::Log::Error("{}", error.what());
        return EXIT_FAILURE;
    }
}
