#pragma once

#include "foundation/object_pool.h"

namespace drav {

class Camera;
class GameManager;

/// Adds the run's whole display to the scene being built: the canvas with its managers, pools, popups and tutorial.
void BuildRunDisplay(GameManager& game, Camera& camera);

/// What the display rents from the scene's effect pool.
std::vector<ObjectInfo> DisplayEffects();

}  // namespace drav
