/*
 * Lets a bot play runs and checks what they leave behind, chiefly the server account, the
 * chapter/end requests and the cleared chapter. The seeded suites set the seed, enter with an
 * equipped account, play to a result and call Settle before reading it. The plain fixture bends a
 * single run instead, with a frail hero or with spawn data taken away. Run state comes from
 * singletons, so Whereabouts can tell where a run stood.
 */
#include "combat/actors/player_actor.h"
#include "player/drav_data.h"
#include "run/actor_manager.h"
#include "run/game_manager.h"
#include "run/ingame_bucket.h"
#include "run/obstacle_manager.h"
#include "run/room.h"
#include "run/shrine.h"
#include "support/bot.h"
#include "support/game_test.h"
#include "support/outfit.h"
#include "tables/local_data_reader.h"

namespace drav {
namespace {

// A streamed message is evaluated only when its assertion fails. It needs a run that has a player.
std::string Whereabouts() {
    const ActorManager& actors = *ActorManager::Instance();
    const Vec3 hero = actors.GetPlayer()->Position();
    return fmt::format("room {}, wave {}, {} monsters, hero at ({}, {})", GameManager::Instance()->_roomNum,
                       actors.GetCurrentWave(), actors.GetMonsterCount(), hero.x, hero.z);
}

/// The environment variable asks for more, as for a night's soak.
int SeedCount(const char* variable, int count) {
    // Text without a leading number reads as 0, and the suite then gets Range(1, 1), which holds
    // no seeds.
    const char* setting = std::getenv(variable);
    return setting ? std::atoi(setting) : count;
}

// Keeps the last argument of Outfit within 1 to 4: seeds 1, 2 and 3 give 2, 3 and 4, and seed 4
// gives 1.
constexpr int WEAPONS = 4;

class WonChapter : public GameTest, public testing::WithParamInterface<int> {};

TEST_P(WonChapter, TheBotWinsWithGoodEquipmentAndTheServerStoresItsLoot) {
    options.seed = GetParam();
    EnterRun([](server::Account& account) { Outfit(account, 5, 20, 1 + GetParam() % WEAPONS); });
    // Taken after EnterRun, so the outfit is already counted and later differences come from the
    // run.
    const server::Account before = ServerAccount();
    ASSERT_TRUE(Bot(GetParam()).PlayToResult()) << Whereabouts();
    Settle();
    ASSERT_EQ(DravData::Instance()->_lastClearChapter, 1) << Whereabouts();

    const IngameBucket& loot = *IngameBucket::Instance();
    const server::Account after = ServerAccount();
    EXPECT_GT(loot._coins, 0);
    EXPECT_EQ(after.user.coin, before.user.coin + loot._coins);
    EXPECT_EQ(after.item.inventory.inventory.size(), before.item.inventory.inventory.size() + loot._equipments.size());
    EXPECT_THAT(Requests("chapter/end"), testing::SizeIs(1));

    std::vector<std::string> steps;
    for (const server::AnalyticsEvent& event : server.Events()) {
        if (event.name == "progress") steps.push_back(event.parameters);
    }
    // The lists are compared whole, so a missing, repeated or misplaced step fails. Doubled braces
    // print as single ones: step 1 becomes {"step":1}.
    std::vector<std::string> expected;
    for (int step = 1; step <= 11; ++step) expected.push_back(fmt::format(R"({{"step":{}}})", step));
    EXPECT_EQ(steps, expected);

    // The room after the summon shrine has loaded twice.
    for (int room = 1; room <= LocalDataReader::GetMaxRoomNumber(1); ++room) {
        const auto rows = LocalDataReader::GetRoomSpec(1, room);
        // GetShrines counts rooms from 0, the table from 1. Shrines kept from an earlier load
        // would push the size above the number of rows with a nonzero ShrineIdx.
        const auto shrines = ObstacleManager::Instance()->GetShrines(room - 1);
        EXPECT_EQ(std::ssize(shrines), std::ranges::count_if(rows, &RoomSpec::ShrineIdx));
        for (const Ref<Shrine>& shrine : shrines) EXPECT_TRUE(shrine->_isShrineActive) << "room " << room;
    }
}

// Range leaves out its end: a count of 3 gives Range(1, 4), so seeds 1, 2 and 3.
INSTANTIATE_TEST_SUITE_P(Seeds, WonChapter, testing::Range(1, 1 + SeedCount("DRAV_CHAPTER_SEEDS", 3)));

/// Chests broken before a fight, gates taken the moment they open, shrines visited mid-fight, doors gone back through.
class ChapterByOtherRoads : public GameTest, public testing::WithParamInterface<int> {};

TEST_P(ChapterByOtherRoads, EndsInAResult) {
    options.seed = GetParam();
    EnterRun([](server::Account& account) { Outfit(account, 5, 20, 1 + GetParam() % WEAPONS); });
    Bot bot(GetParam());
    bot.roads = {.chests = true, .gates = true, .shrines = true, .doorsBack = true};
    ASSERT_TRUE(bot.PlayToResult()) << Whereabouts();
    Settle();
    EXPECT_THAT(Requests("chapter/end"), testing::SizeIs(1));
    // These counts keep the test from passing when the bot simply ignored the roads it was given.
    EXPECT_GT(bot.walked.chests, 0);
    EXPECT_GT(bot.walked.gates, 0);
    EXPECT_GT(bot.walked.shrines, 0);
    EXPECT_GT(bot.walked.doorsBack, 0);
    // A gate that opens before the way to it does, or a chest that cannot be got at, is a fault of the run.
    const auto [chests, gates, shrines, doorsBack] = bot.givenUp;
    const std::array givenUp{chests, gates, shrines, doorsBack};
    EXPECT_THAT(givenUp, testing::Each(0)) << "chests, gates, shrines and doors given up";
}

INSTANTIATE_TEST_SUITE_P(Seeds, ChapterByOtherRoads, testing::Range(1, 1 + SeedCount("DRAV_ROAD_SEEDS", 2)));

using Chapter = GameTest;

TEST_F(Chapter, AFrailHeroTakesBothRevivalsAndIsDefeated) {
    EnterRun();
    RunFor(0.1f);
    PlayerActor& hero = *ActorManager::Instance()->GetPlayer();
    hero._hp = hero._hpMax = 10;
    const int jewels = ServerAccount().user.jewel;
    Bot bot;
    bot.revives = true;
    ASSERT_TRUE(bot.PlayToResult()) << Whereabouts();
    EXPECT_EQ(DravData::Instance()->_lastClearChapter, 0);
    // Two revivals cost one price, because the first is taken by watching an ad and only the
    // second is paid in jewels.
    EXPECT_EQ(ServerAccount().user.jewel, jewels - LocalDataReader::GetShopSpec(18)->Price);
    EXPECT_THAT(Requests("chapter/end"), testing::SizeIs(1));
}

TEST_F(Chapter, MonstersThatCannotSpawnAreSkippedAndTheRunGoesOn) {
    EnterRun([](server::Account& account) { Outfit(account, 5, 20); });
    // Rooms are counted from 0 here, so this is room 1. One spawn point per group remains, and
    // wave 2 must still come within the limit.
    for (const Ref<SpawnGroup>& group : ActorManager::Instance()->GetRoom(0)->_spawnGroups)
        group->SpawnPoints.resize(1);
    Bot bot;
    ASSERT_TRUE(bot.PlayUntil([] { return ActorManager::Instance()->GetCurrentWave() == 2; }, 120)) << Whereabouts();

    // Now no group is left at all, and the bot must still get through to room 2.
    ActorManager::Instance()->GetRoom(0)->_spawnGroups.clear();
    EXPECT_TRUE(bot.PlayUntil([] { return GameManager::Instance()->_roomNum == 2; }, 120)) << Whereabouts();
    EXPECT_THAT(TakeErrors(), testing::Contains(testing::HasSubstr("스폰 위치가 없습니다.")));
}

}  // namespace
}  // namespace drav
