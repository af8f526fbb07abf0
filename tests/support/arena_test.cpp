/*
 * Turns a loaded run into a quiet arena: waits for play, empties the first room and puts a
 * hardened hero midway between its doors. Monsters are then spawned relative to where the hero
 * stands at that moment, so place the hero first.
 */
#include "support/arena_test.h"

#include "engine/physics/rigidbody.h"
#include "run/door.h"
#include "run/game_manager.h"
#include "run/obstacle.h"
#include "run/room.h"

namespace drav {

void ArenaTest::EnterArena(AccountEdit edit) {
    EnterRun(std::move(edit));
    ClearArena();
}

void ArenaTest::ClearArena() {
    while (GameManager::Instance()->GetState() != GameState::Play) Step();
    ActorManager& actors = *ActorManager::Instance();
    // Must precede the kills below, or the game manager's handler would be called for these
    // deaths.
    actors.DieMonsterHandler.Remove(GameManager::Instance());
    Hero().SetAnimationSpeed(0);
    RunFor(1.5f);
    for (Actor* monster : actors.GetAllEnemy(AllianceType::Player, ArmyType::All)) Kill(*monster);

    const Room& room = *actors.GetRoom(0);
    for (const Ref<Obstacle>& prop : room._obstacles) {
        while (prop->BeHit(1, false)) prop->EndDestroyed();
    }
    centre = WithY((room._enterDoor->Position() + room._exitDoor->Position()) / 2.0f, 0);
    PlaceHero(centre);
    RunFor(2);
    Hero()._hp = Hero()._hpMax = 100000;
    Hero()._dodgeRate = -1;
    Hero()._criticalPercent = Hero()._hPRegen = 0;
}

void ArenaTest::PlaceHero(Vec3 position) {
    Hero().Self().Get<Rigidbody>()->Teleport(position);
}

EnemyActor& ArenaTest::Spawn(int row, Vec3 offset, int level) {
    ActorManager& actors = *ActorManager::Instance();
    // The monster may arrive steps later, so growth past this count marks its arrival: with 3
    // present, the wait ends at 4 and the newest is read from the back.
    const std::size_t before = actors.GetMonsters().size();
    actors.AddMonsterAsync(row, level, 0, Hero().Position() + offset);
    if (!RunUntil([&] { return actors.GetMonsters().size() > before; }, 1))
        throw std::runtime_error("No monster came.");
    auto& monster = dynamic_cast<EnemyActor&>(*actors.GetMonsters().back());
    while (monster._isImmortal) Step();
    return monster;
}

EnemyActor& ArenaTest::SpawnDummy(Vec3 offset, float health) {
    // Appears 4 units further along `FORWARD`, and is moved to `offset` only after its state and
    // health are set.
    EnemyActor& dummy = Spawn(MELEE, offset + FORWARD * 4.0f);
    dummy.SetState(ActorState::Hit);
    dummy._stateType = StateType::Super;
    dummy._hp = dummy._hpMax = health;
    dummy.Self().Get<Rigidbody>()->Teleport(Hero().Position() + offset);
    return dummy;
}

}  // namespace drav
