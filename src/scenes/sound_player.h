#pragma once

namespace drav {

/// Adds the `SoundManager`, with every clip under assets/sounds/, to the scene being built.
void BuildSoundPlayer();

}  // namespace drav
