/*
 * Tweens the object away from where the player stands, by at most the given magnitude across the
 * floor, and ends at height 0.75 whatever its height before.
 */
#include "combat/events/knock_back.h"

#include "combat/actors/player_actor.h"
#include "engine/tween/tween.h"
#include "run/actor_manager.h"

namespace drav {

void KnockBack::HitKnockback(float magnitude, bool /*ratation*/) {
    constexpr float HEIGHT = 0.75f;
    constexpr float SECONDS = 0.1f;
    const Vec3 away = Normalized(Position() - ActorManager::Instance()->GetPlayer()->Position());
    Tweens::Move(Self(), WithY(Position() + away * magnitude, HEIGHT), SECONDS);
}

}  // namespace drav
