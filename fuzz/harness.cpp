/*
 * Holds the start, the scratch folder and the failure exit that the harnesses share. A run either
 * writes seeds and exits, or returns from `WriteSeedsWhenAsked` and goes on to fuzz with the log
 * silenced.
 */
#include "harness.h"

#include <fmt/core.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>

#include "engine/core/log.h"

namespace drav::fuzz {

void WriteSeedsWhenAsked(const std::function<std::vector<std::string>()>& seeds) {
    // Readers log what they refuse, and a fuzzer gives them millions of inputs.
    Log::SetSink([](Log::Level, std::string_view) {});
    const char* folder = std::getenv("DRAV_FUZZ_SEEDS");
    if (!folder) return;
    std::filesystem::create_directories(folder);
    int number = 0;
    for (const std::string& seed : seeds()) {
        std::ofstream(std::filesystem::path(folder) / fmt::format("seed-{:03}", ++number), std::ios::binary) << seed;
    }
    // A normal exit runs static destructors, so a scratch folder that the seeds used is removed
    // too.
    std::exit(EXIT_SUCCESS);
}

const std::filesystem::path& ScratchFolder() {
    struct Folder {
        std::filesystem::path path = std::filesystem::temp_directory_path() / fmt::format("drav-fuzz-{}", getpid());
        Folder() { std::filesystem::create_directories(path); }
        ~Folder() {
            std::error_code ignored;
            // The error code keeps `remove_all` from throwing, which in a destructor would end the
            // process.
            std::filesystem::remove_all(path, ignored);
        }
    };
    static const Folder folder;
    return folder.path;
}

void Fail(std::string_view what) {
    fmt::print(stderr, "fault: {}\n", what);
    std::abort();
}

}  // namespace drav::fuzz
