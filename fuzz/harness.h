#pragma once

// What the fuzzing harnesses share. Each reads one kind of outside input, and each input that it is given must be
// taken or refused with the reader's own error; anything else is a fault.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace drav::fuzz {

/// When DRAV_FUZZ_SEEDS names a folder, writes what `seeds` makes there, a file each, and ends the process. The fuzz
/// script makes each harness's first inputs so, from the shipped files.
void WriteSeedsWhenAsked(const std::function<std::vector<std::string>()>& seeds);

/// Defines the harness's start, which writes the seeds that `seeds` makes when the fuzz script asks for them.
#define DRAV_FUZZ_SEEDS(seeds)                           \
    extern "C" int LLVMFuzzerInitialize(int*, char***) { \
        drav::fuzz::WriteSeedsWhenAsked(seeds);          \
        return 0;                                        \
    }

/// A folder of this process's own, removed when it ends.
const std::filesystem::path& ScratchFolder();

inline std::string_view Text(const uint8_t* data, size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

/// Ends the process as a fault of the reader.
[[noreturn]] void Fail(std::string_view what);

}  // namespace drav::fuzz
