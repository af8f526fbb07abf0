/*
 * Plays the first rooms of a real run and checks when doors, portals, chests and shrines let the
 * hero on. Start edits the room table, loads the scene and waits for the second room; the tests
 * then place the hero at doors and shrines and let a few frames notice him. The room number goes
 * up as soon as the next room is loaded, while the hero may still stand in the one before, and
 * _moveNextRoom tells that he has yet to walk over. Several tests end with auto-play, which has to
 * find its own way into room 3.
 */
#include "combat/effects/state_effect_manager.h"
#include "engine/core/scenes.h"
#include "engine/navigation/path_agent.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "foundation/layers.h"
#include "run/door.h"
#include "run/drop_item_manager.h"
#include "run/game_manager.h"
#include "run/gates.h"
#include "run/obstacle.h"
#include "run/obstacle_manager.h"
#include "run/room.h"
#include "run/shrine.h"
#include "scenes/run/templates.h"
#include "support/arena_test.h"
#include "support/bot.h"
#include "support/outfit.h"
#include "tables/local_data_reader.h"

namespace drav {
namespace {

using testing::IsEmpty;

// Rows of the shipped shrine table.
constexpr int BUFF_SHRINE = 1, FOUNTAIN = 2, SUMMON_SHRINE = 3;

/// A real run in which the first rooms hold no monsters, and the second has the shrine and chests that a test asks for.
class RoomsTest : public ArenaTest {
protected:
    // Keeps the arena from being set up: each test calls Start itself, with the shrine and chests
    // that it needs.
    void SetUp() override {}

    static ActorManager& Actors() { return *ActorManager::Instance(); }
    // Tests count rooms from 1 and the manager from 0, so room 2 is index 1. The shrine below is
    // looked up by that same index.
    static Room& RoomNumber(int number) { return *Actors().GetRoom(number - 1); }
    static int CurrentRoom() { return GameManager::Instance()->_roomNum; }
    static Shrine& TheShrine() { return *ObstacleManager::Instance()->GetShrines(1)[0]; }

    /// Ends with the hero in the first room and the second one loaded.
    void Start(int shrine = 0, int chests = 0) {
        SignIn([](server::Account& account) {
            account.user.tutorial_step = 6;
            Outfit(account, 5, 20);
        });
        // The rows must be changed before the scene loads, as the rooms are made from them.
        for (RoomSpec& row : LocalDataReader::GetAllRoomSpec()) {
            if (row.Room > 2) continue;
            row.MobCnt = 0;
            row.WvIdx = 1;
            // The exchange hands the shrine to the first row of room 2 and leaves 0 for any
            // further rows of that room.
            row.ShrineIdx = row.Room == 2 ? std::exchange(shrine, 0) : 0;
        }
        Scenes::Instance().LoadNow("MainScene");
        // Two chests stand at x = 2 and x = 4, both at z = 9. Joining the room's list is what
        // makes them count as its own.
        for (int i = 1; i <= chests; ++i)
            RoomNumber(2)._obstacles.emplace_back(BuildProp(RoomNumber(2).Self(), 'T', {i * 2, 0, 9}));
        ASSERT_TRUE(RunUntil([] { return CurrentRoom() == 2; }));
        // Enough health to outlast the fights, so that a test does not end in the hero's death.
        Hero()._hp = Hero()._hpMax = 100000;
    }

    // The few steps give triggers the chance to notice where the hero now stands.
    void MoveTo(Vec3 position) {
        PlaceHero(WithY(position, 0));
        Step(3);
    }

    // The first handle opens a door and the second shuts it behind the hero, so he is placed at
    // the second to count as having come in.
    void Enter(int room) { MoveTo(RoomNumber(room)._enterDoor->_doorHandles[1]->Position()); }

    [[nodiscard]] static bool AutoPlayGetsIntoRoom(int room) {
        // The number alone is not enough, since it reaches the room while the hero is still
        // outside.
        return Bot().PlayUntil([=] { return CurrentRoom() == room && !Actors()._moveNextRoom; }, 90);
    }
};

TEST_F(RoomsTest, ADoorThatClosesWhileItOpensSwingsStraightBack) {
    Start();
    Door& door = *RoomNumber(1)._exitDoor;
    bool opened = false;
    // Called only for a door that has swung fully open, which this one must never report.
    door.DoorOpenHandler.Add(nullptr, [&] { opened = true; });
    MoveTo(door._doorHandles[0]->Position());
    RunFor(0.5f);
    EXPECT_FALSE(door._doorCollider->IsEnabled());
    MoveTo(door._doorHandles[1]->Position());
    EXPECT_TRUE(door._doorCollider->IsEnabled());
    EXPECT_FALSE(door.IsEnabledDoor());
    RunFor(1.1f);
    EXPECT_FALSE(opened);
    EXPECT_THAT(door._doorBody->Forward(), IsNear(FORWARD));
}

TEST_F(RoomsTest, AChestCountsDamageAndTheLastOneOpensTheGateOfTheRoomThatTheHeroIsIn) {
    Start(0, 2);
    Room& room = RoomNumber(2);
    EnemyActor& foe = SpawnDummy(FORWARD * -10.0f);  // so that room 2 is not cleared when the hero comes in
    Enter(2);
    ASSERT_EQ(CurrentRoom(), 2);
    Obstacle& last = *room._obstacles.back();
    // The second from the end, which leaves the last chest as the only one standing.
    room._obstacles.rbegin()[1]->Smash();

    const float health = LocalDataReader::GetObjectSpec(last._idx)->HP;
    // Leaves 0.1 of its health, so the chest must remember the damage for the next hit of 1 to
    // break it. A hit on a broken chest returns false.
    last.BeHit(health - 0.1f, false);
    EXPECT_FALSE(last.IsDestroyed() || room.IsEnableExitGate());
    last.BeHit(1, false);
    EXPECT_TRUE(last.IsDestroyed());
    EXPECT_FALSE(room.IsEnableExitGate()) << "opened mid-fight";
    EXPECT_FALSE(last.BeHit(1, false));

    foe.BeHit(foe._hp + 1, false, Hero());
    EXPECT_TRUE(RunUntil([&] { return room.IsEnableExitGate(); }, 10)) << "the fight's end opens it";
}

/// Broken while the monsters of the next room are still on their way, or once they fight.
class ChestBehindTest : public RoomsTest, public testing::WithParamInterface<bool> {};

TEST_P(ChestBehindTest, AChestOfARoomLeftBehindOpensNoGateOfTheNextRoomsFight) {
    const bool monstersArrived = GetParam();
    Start(0, 1);
    Enter(2);
    // Room 2 holds no monsters, so entering it is enough to load room 3.
    ASSERT_TRUE(Actors()._moveNextRoom && CurrentRoom() == 3);
    Enter(3);
    if (monstersArrived) {
        ASSERT_TRUE(RunUntil([] { return Actors().GetMonsterCount() > 0; }, 10));
    } else {
        // Without this check the case could slip into the other one, in which the monsters have
        // come.
        ASSERT_TRUE(Actors().IsSpawning() && Actors().GetMonsterCount() == 0);
    }
    RoomNumber(2)._obstacles.back()->Smash();
    EXPECT_FALSE(RoomNumber(3).IsEnableExitGate());
}

INSTANTIATE_TEST_SUITE_P(OnTheirWayOrFighting, ChestBehindTest, testing::Bool());

TEST_F(RoomsTest, AChestBrokenOnTheWayOutLeavesThePortalOfTheNextRoomShut) {
    Start(0, 1);
    Enter(2);
    // Nothing to fight in room 2, so room 3, which is left by a portal, is loaded before the hero walks on.
    ASSERT_TRUE(Actors()._moveNextRoom && CurrentRoom() == 3);
    RoomNumber(2)._obstacles.back()->Smash();
    EXPECT_FALSE(RoomNumber(3).IsEnableExitGate());

    Enter(3);
    MoveTo(RoomNumber(3)._exitGate->Position());
    // The hero is still where he was put; an open portal would have carried him off.
    EXPECT_THAT(Hero().Position(), IsNear(RoomNumber(3)._exitGate->Position(), 0.5f)) << "sent past the fight";
}

TEST_F(RoomsTest, AShrineGivesItsGiftOnce) {
    Start(FOUNTAIN);
    Enter(2);
    Hero()._hp = 1;
    // Without regeneration, the shrine is the only source of health here.
    Hero()._hPRegen = 0;
    // Both visits expect the same health, so a second gift would fail. With a maximum of 100,000
    // and a share of 30 percent, it stays at 30,001. Going back to the door in between makes the
    // next visit a fresh entry.
    for (int visit = 0; visit < 2; ++visit) {
        MoveTo(TheShrine().Position());
        Enter(2);
        const float share =
            Hero()._itemAbility.CalculateHeartReproduction(LocalDataReader::GetShrineSpec(FOUNTAIN)->Value1);
        EXPECT_NEAR(Hero()._hp, 1 + Hero()._hpMax * share / 100, 1);
    }
    // This flag is true once the shrine has been used, not while it can be.
    EXPECT_TRUE(TheShrine()._isShrineActive);
    EXPECT_FALSE(TheShrine()._effectRoot->IsActive());

    // Setting it up anew makes the used shrine give again, this time a state effect.
    TheShrine().Init(2, StateEffectType::ThunderStroke, 0, 0, 0);
    MoveTo(TheShrine().Position());
    EXPECT_TRUE(StateEffectManager::Instance()->FindEffect(Hero(), StateEffectType::ThunderStroke));
}

TEST_F(RoomsTest, AShrineWithoutARowIsLoggedAndSkipped) {
    Start(999);
    // With no shrine to visit, the way on is the door into room 2.
    EXPECT_EQ(Actors().GetWayOn(), &RoomNumber(2)._enterDoor->_doorHandles[1]->Self());
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::EndsWith("index : 999")));
    EXPECT_THAT(Active<Shrine>(), IsEmpty());
    EXPECT_TRUE(AutoPlayGetsIntoRoom(3));
}

TEST_F(RoomsTest, ASummonShrineLocksTheRoomUntilItsMonstersAreDead) {
    Start(SUMMON_SHRINE);
    Enter(2);
    ASSERT_EQ(CurrentRoom(), 3);
    Obstacle& nextRoomsProp = *RoomNumber(3)._obstacles.at(0);
    // A hit returns false once the prop is broken. It has to be broken still at the end of the
    // test, so returning to room 2 must not restore room 3.
    while (nextRoomsProp.BeHit(1, false)) {
    }

    // Beside a wall, where some of the spots that it draws lie beyond.
    Shrine& shrine = TheShrine();
    const Vec3 door = RoomNumber(2)._enterGate->Position();
    const auto wall = Physics::Raycast(door + UP, RIGHT, 50, MaskOf(Layer::WALL));
    // Only 1.2 from the wall, so that a spot drawn farther out on that side would lie behind it.
    shrine.Self().SetPosition(WithY(wall->point, 0) - RIGHT * 1.2f);
    shrine.Init(2, StateEffectType::None, MELEE, 1, 30);
    Hero().SetAnimationSpeed(0);
    Hero()._aiPath->target = Actors().GetWayOn();
    int summoned = 0;
    // Room 3 has monsters of its own, so only those that come while the room number is back at 2
    // are counted. The handler holds references to locals and is cleared before the test ends.
    Actors().SpawnMonsterHandler.Add(nullptr, [&](const Actor& monster) {
        if (CurrentRoom() != 2) return;
        ++summoned;
        EXPECT_EQ(monster.Position().y, 0);
        const Vec3 way = monster.Position() - shrine.Position();
        // Nothing may stand between the shrine and the monster, or it would be walled off from the
        // fight.
        EXPECT_FALSE(Physics::Raycast(shrine.Position() + UP, way, Length(way), Layer::ALL_WALLS));
    });
    MoveTo(shrine.Position());
    EXPECT_EQ(CurrentRoom(), 2);
    EXPECT_FALSE(RoomNumber(2).IsEnabledExitDoor() || RoomNumber(2).IsEnableExitGate() ||
                 RoomNumber(3).IsEnabledEnterDoor());
    EXPECT_FALSE(Hero()._aiPath->target) << "auto-play would wait at the locked door";

    RunFor(1);
    EXPECT_EQ(summoned, 30);
    // The hero was held still while the monsters were counted, and needs his animations back to
    // fight.
    Hero().SetAnimationSpeed(1);
    EXPECT_TRUE(AutoPlayGetsIntoRoom(3));
    EXPECT_TRUE(nextRoomsProp.IsDestroyed());
    Actors().SpawnMonsterHandler.Clear();
}

TEST_F(RoomsTest, ASummonsAsTheLastExperienceArrivesStillKeepsTheRoomShut) {
    Start(SUMMON_SHRINE);
    // An orb still on its way keeps room 2 from being finished, so the number stays at 2 on
    // entering.
    DropItemManager::Instance()->DropExp(Hero().Position(), 1, 0, false);
    Enter(2);
    ASSERT_EQ(CurrentRoom(), 2);
    TheShrine().OnTriggerEnter(*Hero().Self().Get<Collider>());
    // Calls the completion by hand right after the summons, so that the two come in exactly this
    // order. Taking it out first means that the orb's real arrival does not call it again.
    std::exchange(DropItemManager::Instance()->CompleteCollectionAllExp, nullptr)();
    EXPECT_EQ(CurrentRoom(), 2);
    EXPECT_TRUE(AutoPlayGetsIntoRoom(3));
}

TEST_F(RoomsTest, AutoPlayGivesUpAShrineThatTheExitDoorHasShutAway) {
    Start(BUFF_SHRINE);
    Enter(2);
    Hero()._aiPath->target = &TheShrine().Self();
    // Shuts the exit door between the hero and the shrine that he was heading for.
    MoveTo(RoomNumber(2)._exitDoor->_doorHandles[1]->Position());
    EXPECT_TRUE(AutoPlayGetsIntoRoom(3));
    EXPECT_FALSE(TheShrine()._isShrineActive);
}

}  // namespace
}  // namespace drav
