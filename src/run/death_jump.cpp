/*
 * Builds the flight of a body straight away from the hero, ending at height 0 whatever height it
 * started from.
 */
#include "run/death_jump.h"

#include "combat/actors/player_actor.h"
#include "engine/core/random.h"
#include "run/actor_manager.h"

namespace drav {

Tween DeathJump(Object& body, float magnitude, bool tumble) {
    constexpr float JUMP_SECONDS = 0.8f;
    constexpr float TUMBLE_SECONDS = 0.5f;
    constexpr float TUMBLE_DEGREES = 50;

    const Vec3 away = Normalized(body.Position() - ActorManager::Instance()->GetPlayer()->Position());
    Sequence flight(body);
    flight.Append(Tweens::Jump(body, WithY(body.Position() + away * magnitude, 0),
                               Random::Range(1.0f, 2.0f) * magnitude, JUMP_SECONDS));
    if (tumble) {
        // Joined rather than appended, so the tumble starts with the jump and is over 0.3 seconds
        // before it ends.
        flight.Join(
            Tweens::LocalRotate(body, Vec3(away.x, away.y, 0) * TUMBLE_DEGREES, TUMBLE_SECONDS).SetEase(Ease::Linear));
    }
    return flight;
}

}  // namespace drav
