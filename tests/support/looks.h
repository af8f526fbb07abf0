#pragma once

#include <string_view>

namespace drav {

/// Draws the screen as it stands, saved as `Finger::Capture` saves it, and fails on a text that is too small or
/// overflows and on a button too small for a thumb. Missing sprites and text keys are logged as errors.
void ExpectGoodLooks(std::string_view name);

}  // namespace drav
