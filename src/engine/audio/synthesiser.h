#pragma once

#include <cstdint>
#include <vector>

#include "engine/audio/patch.h"

namespace drav {

inline constexpr int SAMPLE_RATE = 32000;

/// Mono samples at `SAMPLE_RATE`, the same on every call. What rings past the end of a loop sounds at its start.
std::vector<int16_t> Synthesise(const Patch& patch);

}  // namespace drav
