#include "combat/actors/player_actor.h"
#include "combat/traps/gimmick.h"
#include "engine/navigation/pathfinder.h"
#include "engine/physics/rigidbody.h"
#include "run/actor_manager.h"
#include "run/door.h"
#include "run/gates.h"
#include "run/obstacle.h"
#include "run/room.h"
#include "support/game_test.h"
#include "tables/local_data_reader.h"

namespace drav {
namespace {

constexpr float PLENTY = 1e6f;

class MainSceneTest : public GameTest {
protected:
    /// A run whose hero stands idle and hard to kill, with no wave about it.
    void EnterEmptyRun() {
        EnterRun();
        ASSERT_TRUE(RunUntil([] { return ActorManager::Instance()->GetMonsterCount() == 4; }));
        RunFor(0.2f);
        for (Actor* monster : ActorManager::Instance()->GetMonsters()) monster->Self().SetActive(false);
        hero = ActorManager::Instance()->GetPlayer();
        hero->SetAnimationSpeed(0);
        hero->_dodgeRate = -1;
        hero->_hp = hero->_hpMax = PLENTY;
    }

    [[nodiscard]] bool IsHurtAt(Vec3 spot, float seconds) {
        hero->_hp = PLENTY;
        return RunUntil(
            [&] {
                hero->Self().Get<Rigidbody>()->Teleport(spot);
                return hero->_hp < PLENTY;
            },
            seconds);
    }

    Ref<PlayerActor> hero;
};

TEST_F(MainSceneTest, EveryRoomHasWhatItsRowsNeedAndAWayToAllOfIt) {
    EnterRun();
    Step(5);
    const auto& rooms = ActorManager::Instance()->_room;
    ASSERT_EQ(rooms.size(), LocalDataReader::GetMaxRoomNumber(1));

    for (const Room* room : rooms) {
        SCOPED_TRACE(room->Self().Name());
        std::size_t shrines = 0;
        for (const RoomSpec* row : LocalDataReader::GetRoomSpec(1, room->_roomID)) {
            shrines += row->ShrineIdx != 0;
            EXPECT_TRUE(row->MobCnt == 0 || !room->_spawnGroups.empty());
        }
        EXPECT_LE(shrines, room->_shrinePos.size());

        std::vector<Ref<Object>> places = room->_shrinePos;
        places.emplace_back(&room->_exitGate->Self());
        for (const SpawnGroup* group : room->_spawnGroups) {
            EXPECT_FALSE(group->SpawnPoints.empty());
            places.insert(places.end(), group->SpawnPoints.begin(), group->SpawnPoints.end());
        }
        for (const Object* place : places) {
            std::vector<Vec3> corners;
            EXPECT_TRUE(Pathfinder::Active()->FindPath(room->_enterGate->Position(), place->Position(), 0.85f, corners))
                << testing::PrintToString(place->LocalPosition());
        }
    }
}

TEST_F(MainSceneTest, EveryMonsterOfTheTableCanHurtTheHero) {
    EnterEmptyRun();
    const Vec3 spot = hero->Position() + FORWARD * 14.0f;
    for (const MonsterSpec& row : LocalDataReader::Tables().Monster) {
        ActorManager::Instance()->AddMonsterAsync(row.Index, 1, 0, spot + FORWARD * 6.0f);
        Step(3);
        const Ref<Actor> monster = ActorManager::Instance()->GetMonsters().back();
        ASSERT_EQ(monster->_idx, row.Index);
        EXPECT_TRUE(IsHurtAt(spot, 60)) << row.Name;

        monster->Self().SetActive(false);
        for (int frame = 0; frame < 3; ++frame) std::ignore = IsHurtAt(spot, 2);
    }
}

TEST_F(MainSceneTest, EveryTrapHurtsWhereItStandsAndSpikesOnlyWhenTheyRise) {
    EnterEmptyRun();
    for (Room* room : ActorManager::Instance()->_room) {
        for (Gimmick* trap : room->_gimmicks) {
            SCOPED_TRACE(room->Self().Name() + " " + trap->Self().Name());
            const bool shoots = trap->Self().Name() == "Barrel";
            const Vec3 spot = WithY(trap->Position() + (shoots ? trap->Self().Forward() * 4.0f : RIGHT * 0.5f), 0);
            if (trap->Self().Name() == "Points") {
                EXPECT_FALSE(IsHurtAt(spot, 0.5f));
            }
            trap->Init();
            trap->Enable();
            EXPECT_TRUE(IsHurtAt(spot, 6));
        }
    }
}

}  // namespace
}  // namespace drav
