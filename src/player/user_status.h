#pragma once

#include "tables/data/specs.h"

namespace drav {

/// The hero's base stats: a copy of its table row, and three that are the same for every hero.
struct UserStatus : HeroSpec {
    float AnimSpd = 0.8f;
    float AtkDelay = 0.5f;
    float RecRange = 100;
};

}  // namespace drav
