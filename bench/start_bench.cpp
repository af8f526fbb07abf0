#include "benches.h"
#include "engine/core/engine.h"
#include "engine/core/scenes.h"
#include "engine/render/display.h"
#include "engine/ui/screen.h"
#include "measure.h"
#include "scenes/all_scenes.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>

namespace drav::bench {

void DrawFirstFrame() {
    Log::SetSink([](Log::Level, std::string_view) {});
    std::string folder = std::filesystem::temp_directory_path() / "drav-bench-XXXXXX";
    if (!mkdtemp(folder.data())) throw std::runtime_error("Cannot make " + folder);
    {
        Engine engine({.dataDir = folder});
        RegisterScenes();
        Display& display = Screen::Open(Display::Kind::Offscreen);
        Scenes::Instance().LoadNow(FIRST_SCENE);
        engine.Step();
        display.Draw();
        display.Present();
        std::puts("drawn");
        std::fflush(stdout);
    }
    std::filesystem::remove_all(folder);
}

void BenchStart() {
    std::vector<double> samples;
    for (int i = 0; i < 5; ++i) {
        std::unique_ptr<FILE, int (*)(FILE*)> child(nullptr, pclose);
        samples.push_back(Milliseconds([&] {
            child.reset(popen("exec /proc/$PPID/exe --first-frame", "r"));
            if (!child || std::fgetc(child.get()) == EOF) throw std::runtime_error("The title was not drawn.");
        }));
    }
    Report("first_frame_ms", Percentile(samples, 0.5));
}

}  // namespace drav::bench
