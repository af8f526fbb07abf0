#pragma once

#include "combat/actors/enemy_actor.h"
#include "combat/actors/player_actor.h"
#include "run/actor_manager.h"
#include "support/game_test.h"

namespace drav {

/// Rows of the shipped monster table.
enum MonsterRow {
    MELEE = 1,
    FAN_SHOOTER = 2,
    BOUNCER = 3,
    WANDERER = 4,
    LOBBER = 5,
    DASHER = 6,
    TRACER = 7,
    RICOCHET_SHOOTER = 8,
    MELEE_CHAMPION = 21,
    SLIME_KING = 101,
    TURTLE_KING = 102,
    SKELETON_KING = 103,
    RED_DRAGON = 104,
};

/// The real run scene with its first room emptied and its waves cut off. The hero stands in the middle with its whirl
/// stopped, plenty of health, and no luck at dodging, criticals or healing.
class ArenaTest : public GameTest {
protected:
    void SetUp() override { EnterArena(); }
    void EnterArena(AccountEdit edit = {});
    /// What `EnterArena` does once the run scene is loaded.
    void ClearArena();

    static PlayerActor& Hero() { return *ActorManager::Instance()->GetPlayer(); }
    /// The health that the hero has lost.
    static float Wounds() { return Hero()._hpMax - Hero()._hp; }
    static void PlaceHero(Vec3 position);

    /// Spawns a monster that far from the hero, and steps past its spawn guard.
    EnemyActor& Spawn(int row, Vec3 offset, int level = 1);
    /// A melee monster that neither moves, attacks nor recoils, with that much health.
    EnemyActor& SpawnDummy(Vec3 offset, float health = 1000);
    static void Kill(Actor& actor) { actor.BeHit(actor._hp, false, Hero()); }

    /// The active components of a kind in the scene.
    template <class T>
    static std::vector<T*> Active() {
        std::vector<T*> found;
        World::Current().SceneRoot().ForEachInChildren<T>([&](T& component) {
            if (component.Self().IsActive()) found.push_back(&component);
        });
        return found;
    }

    Vec3 centre = ZERO;
};

}  // namespace drav
