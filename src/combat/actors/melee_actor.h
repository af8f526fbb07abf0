#pragma once

#include "combat/actors/enemy_actor.h"

namespace drav {

/// The plain monster: it walks up to the hero and lunges.
class MeleeActor : public EnemyActor {};

}  // namespace drav
