#include "scenes/all_scenes.h"

#include "engine/core/scenes.h"

namespace drav {

void RegisterScenes() {}

}  // namespace drav
