/*
 * Runs the local game server as one foreground process: it reads the options, opens the backend on
 * the data folder, serves it through the HTTP listener and then sleeps until an ending signal
 * comes. Leaving the try block takes down the listener before the backend that it was given.
 */
#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <csignal>

#include "engine/storage/files.h"
#include "server/backend.h"
#include "server/http_listener.h"

int main(int argc, char** argv) {
    int port = 0;
    std::string dataDir = drav::DefaultDataFolder();
    CLI::App app("Drav's local game server. Prints its address once it answers, and runs until it is interrupted.");
    const auto* portOption =
        app.add_option("--port", port,
                       "The port on 127.0.0.1; 0 takes a free one. By default, the one that the game's "
                       "config names")
            ->check(CLI::Range(0, 65535));
    app.add_option("--data-dir", dataDir, "The folder for the players' records")->capture_default_str();
    CLI11_PARSE(app, argc, argv);

    // Blocked before any thread starts, so that only the wait below receives them.
    sigset_t endings;
    sigemptyset(&endings);
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) sigaddset(&endings, signal);
    pthread_sigmask(SIG_BLOCK, &endings, nullptr);

    try {
        // Counts the option rather than testing `port` for 0, because an explicit `--port 0` asks
        // for a free port.
        if (portOption->count() == 0) port = drav::server::ConfiguredPort();
        drav::server::Backend backend({.dataDir = std::filesystem::absolute(dataDir)});
        const drav::server::HttpListener listener(backend, port);
        fmt::print("{}\n", listener.Url());
        // A piped stdout is buffered in full, and the wait below would keep the address from
        // whoever reads the pipe.
        std::fflush(stdout);
        int received = 0;
        sigwait(&endings, &received);
    } catch (const std::exception& error) {
        fmt::print(stderr, "drav-server: {}\n", error.what());
        return 1;
    }
}
