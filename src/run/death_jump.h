#pragma once

#include "engine/tween/tween.h"

namespace drav {

/// Flings a dead monster or a broken prop that many units away from the hero, tumbling if asked to.
Tween DeathJump(Object& body, float magnitude, bool tumble);

}  // namespace drav
