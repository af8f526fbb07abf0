/*
 * Times how long a fresh process takes to get its first picture up. `BenchStart` starts this same
 * executable again with other arguments, and the clock stops at the first character that the child
 * writes. `DrawFirstFrame` and `ShowTouchPrompt` write such a line through `Say`, at the moment
 * that counts. Each sample is a whole process, so nothing that an earlier start loaded into memory
 * helps a later one.
 */
#include "app/frame_loop.h"
#include "benches.h"
#include "engine/core/engine.h"
#include "engine/core/scenes.h"
#include "engine/core/time.h"
#include "engine/render/display.h"
#include "engine/ui/screen.h"
#include "measure.h"
#include "scenes/all_scenes.h"
#include "server_program.h"
#include "support/finger.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>

namespace drav::bench {
namespace {

constexpr int REPEATS = 5;
/// A start that shows no prompt within this many seconds is stuck.
constexpr double LONGEST_START = 120;

std::filesystem::path MakeFolder() {
    std::string folder = std::filesystem::temp_directory_path() / "drav-bench-XXXXXX";
    // `mkdtemp` writes the name that it chose over the six X's, so `folder` holds the real path
    // afterwards.
    if (!mkdtemp(folder.data())) throw std::runtime_error("Cannot make " + folder);
    return folder;
}

/// The wall time from starting this program anew with those arguments until it writes a line, which it does once it
/// is there; null when it ends first.
std::optional<double> TimeToLine(const std::string& arguments) {
    // `pclose` waits for the child to end. It runs on return, after the time is taken, so shutting
    // down is not counted and one start never overlaps the next.
    std::unique_ptr<FILE, int (*)(FILE*)> child(nullptr, pclose);
    bool wrote = false;
    const double milliseconds = Milliseconds([&] {
        // The shell's parent is this process, so `$PPID` leads to this very executable, and `exec`
        // puts it in the shell's place.
        child.reset(popen(("exec /proc/$PPID/exe " + arguments).c_str(), "r"));
        wrote = child && std::fgetc(child.get()) != EOF;
    });
    if (!wrote) return std::nullopt;
    return milliseconds;
}

void ReportMedian(std::string_view name, const std::string& arguments) {
    std::vector<double> samples;
    for (int i = 0; i < REPEATS; ++i) {
        const std::optional<double> sample = TimeToLine(arguments);
        if (!sample) throw std::runtime_error(fmt::format("No {} came.", name));
        samples.push_back(*sample);
    }
    Report(name, Percentile(samples, 0.5));
}

void Say(std::string_view line) {
    std::puts(line.data());
    // Into a pipe, stdout is buffered in full: unflushed, the line would leave only at exit, and
    // the sample would include the shutdown.
    std::fflush(stdout);
}

}  // namespace

void DrawFirstFrame() {
    Log::SetSink([](Log::Level, std::string_view) {});
    const std::filesystem::path folder = MakeFolder();
    {
        Engine engine({.dataDir = folder});
        RegisterScenes();
        Display& display = Screen::Open(Display::Kind::Offscreen);
        Scenes::Instance().LoadNow(FIRST_SCENE);
        engine.Step();
        display.Draw();
        display.Present();
        Say("drawn");
    }
    std::filesystem::remove_all(folder);
}

void ShowTouchPrompt(const std::string& serverUrl, const std::string& dataDir) {
    Log::SetSink([](Log::Level level, std::string_view line) {
        if (level == Log::Level::Error) fmt::print(stderr, "{}\n", line);
    });
    Engine engine({.dataDir = dataDir, .serverUrl = serverUrl, .seed = 1});
    RegisterScenes();
    Display& display = Screen::Open(Display::Kind::Window, "Drav");
    Scenes::Instance().LoadNow(FIRST_SCENE);
    struct Watch : Tracked {
    } watch;
    // Looks for the prompt in each drawn frame. Once quitting has begun it does nothing, so the
    // line is written once. After 120 seconds it quits without a line, which `TimeToLine` gives as
    // null.
    engine.On(Phase::Drawing).Add(&watch, [&] {
        if (engine.IsQuitting()) return;
        if (Finger::FindShown("Title/Prompt")) {
            Say("prompt");
            engine.Quit();
        }
        if (Time::RealNow() > LONGEST_START) engine.Quit();
    });
    RunFrames(engine, display);
}

void BenchStart() {
    ReportMedian("first_frame_ms", "--first-frame");

    // A returning player's start, as a player makes it: in a window, with sound, against the local server's program.
    const std::filesystem::path folder = MakeFolder();
    {
        const ServerProgram server(folder);
        const std::string arguments = fmt::format("--touch-prompt '{}' '{}'", server.Url(), folder.string());
        // This first start only shows whether one can succeed here, and its time is dropped. The
        // five that count then find a folder that has been played in.
        if (TimeToLine(arguments)) {
            ReportMedian("touch_prompt_ms", arguments);
        } else {
            fmt::print(stderr, "touch_prompt_ms needs a screen: run the benchmark under xvfb-run.\n");
        }
    }
    std::filesystem::remove_all(folder);
}

}  // namespace drav::bench
