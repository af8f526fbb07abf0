#pragma once

namespace drav {

/// The title screen, where the game starts.
inline constexpr const char* FIRST_SCENE = "First";

/// Makes every scene of the game known to the running engine.
void RegisterScenes();

}  // namespace drav
