/*
 * Turns the command line into one choice of bench, or into the start, run and lobby benches in
 * turn when no option picks another. Any exception a bench throws ends the process with a logged
 * error and a failing exit code.
 */
#include "benches.h"
#include "engine/core/log.h"

#include <CLI/CLI.hpp>

#include <cstdlib>

int main(int argc, char** argv) {
    using namespace drav::bench;

    CLI::App app("Plays Drav and prints one \"name value\" a line. Only the start opens a window.", "drav-bench");
    int seeds = 0;
    bool memory = false, firstFrame = false, server = false, readers = false;
    app.add_option("--balance", seeds, "Instead, report how far the bot gets over that many seeds")->type_name("SEEDS");
    app.add_flag("--memory", memory, "Instead, report the memory in use over twenty runs");
    app.add_flag("--server", server, "Instead, report how soon the local server answers beside slow clients");
    app.add_flag("--readers", readers, "Instead, report how the readers of outside input grow on their worst shapes");
    // An empty group keeps an option out of the help text.
    app.add_flag("--first-frame", firstFrame)->group("");
    std::vector<std::string> touchPrompt;
    app.add_option("--touch-prompt", touchPrompt)->expected(2)->group("");
    // Returns from main by itself on a bad argument, and on --help too.
    CLI11_PARSE(app, argc, argv);

    try {
        // The first match wins: with both --memory and --server, only the memory bench runs. A
        // --balance of 0 or less counts as not given.
        if (firstFrame) {
            DrawFirstFrame();
        } else if (!touchPrompt.empty()) {
            ShowTouchPrompt(touchPrompt[0], touchPrompt[1]);
        } else if (seeds > 0) {
            BenchBalance(seeds);
        } else if (memory) {
            BenchMemory();
        } else if (readers) {
            BenchReaders();
        } else if (server) {
            BenchServer();
        } else {
            BenchStart();
            BenchRun();
            BenchLobby();
        }
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        drav::Log::Error("{}", error.what());
        return EXIT_FAILURE;
    }
}
