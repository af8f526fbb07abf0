#include "run/coin_roll.h"
#include "run/drop_item_manager.h"
#include "run/drops.h"
#include "run/ingame_bucket.h"
#include "run/select_manager.h"
#include "support/arena_test.h"
#include "tables/local_data_reader.h"

namespace drav {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;

class LootTest : public ArenaTest {
protected:
    void SetUp() override {
        ArenaTest::SetUp();
        // What the emptied room has left lying about.
        CollectItems();
        Drops().CollectAllExpes();
        RunFor(2);
        Bucket().ClearBucket();
    }

    static DropItemManager& Drops() { return *DropItemManager::Instance(); }
    static IngameBucket& Bucket() { return *IngameBucket::Instance(); }
    static void CollectItems(Callback<> done = {}) {
        Drops().CompleteCollectionAllItem = std::move(done);
        Drops().CollectAllCoins();
        Drops().CollectAllEqipments();
        Drops().CollectAllStones();
    }
};

TEST_F(LootTest, ABatchCompletesOnlyOnceAllOfItIsInTheBucket) {
    Drops().DropCoin(centre, 7, false);
    CollectItems();
    RunFor(0.3f);

    Drops().DropCoin(centre, 450, false);
    Drops().DropEquipment(centre, 3, {LocalDataReader::GetItemInfoSpec(2, 1)}, false);
    std::vector<std::string> stones;
    for (const int id : {31, 32, 31}) stones.push_back(ItemPool::Instance()->GetStoneItemName(id));
    Drops().DropStones(centre, 3, stones, false);
    EXPECT_EQ(Active<Coin>().size(), 3u);

    int completions = 0;
    CollectItems({nullptr, [&] {
                      ++completions;
                      EXPECT_EQ(Bucket()._coins, 457);
                      EXPECT_THAT(Bucket()._equipments, ElementsAre(FieldsAre(2, 1)));
                      EXPECT_THAT(Bucket()._stones, testing::UnorderedElementsAre(FieldsAre(31, 2), FieldsAre(32, 1)));
                  }});
    RunFor(3);
    EXPECT_EQ(completions, 1);
    EXPECT_THAT(Active<Item>(), testing::IsEmpty());
}

TEST_F(LootTest, TheWavesExperienceIsSharedAmongItsOrbs) {
    RoomSpec& row = LocalDataReader::GetAllRoomSpec().front();
    row.WvIdx = ActorManager::Instance()->GetCurrentWave();
    std::multiset<int> shares;
    Bucket().UpdatedExpHandler.Set(nullptr, [&](int, int added) { shares.insert(added); });
    for (const auto& [exp, expected] : {std::pair(10, std::multiset{3, 3, 4}), std::pair(2, std::multiset{0, 1, 1})}) {
        row.Exp = exp;
        for (int orb = 0; orb < 3; ++orb) Drops().DropExp(centre, 2, 0, false);
        Drops().CollectAllExpes();
        RunFor(1);
        EXPECT_EQ(std::exchange(shares, {}), expected);
    }
}

TEST_F(LootTest, OrbsAndHeartsChaseTheHeroAndLootStaysThisSideOfTheWalls) {
    Hero()._hp = Hero()._hpMax / 2;
    Drops().DropFeverPoint(centre + FORWARD * 8.0f, 2, 5, true);
    Drops().DropHp(centre + FORWARD * 8.0f, 2);
    for (int i = 0; i < 20; ++i) Drops().DropCoin(centre + RIGHT * 10.0f, 1, false);
    RunFor(2);
    EXPECT_EQ(Bucket()._feverPoint, 5);
    EXPECT_EQ(Hero()._hp, Hero()._hpMax * (50 + DropHp::HealPercent()) / 100);
    for (const Coin* coin : Active<Coin>()) EXPECT_LT(coin->Position().x, centre.x + 11.5f);
}

TEST_F(LootTest, LuckRaisesCoinRangesInSinglePrecision) {
    LocalDataReader::GetBuffSpec(StateEffectType::Luck)->Value1 = 10;
    SelectManager::Instance()->_luckLevel = 2;
    EXPECT_THAT(CoinRoll::WithLuck(100, 10, 20), FieldsAre(100, 11, 23));
}

TEST_F(LootTest, ABatchOfNothingCompletesAtOnce) {
    bool done = false;
    CollectItems({nullptr, [&] { done = true; }});
    EXPECT_TRUE(done);
}

TEST_F(LootTest, AnOrbDoesNotLeapOverTheHeroInSlowFrames) {
    for (int i = 0; i < 10; ++i) Drops().DropFeverPoint(centre + FORWARD * (4 + 0.7f * i), 2, 1, true);
    for (int frame = 0; frame < 30; ++frame) engine->Step(0.3f);
    EXPECT_EQ(Bucket()._feverPoint, 10);
}

}  // namespace
}  // namespace drav
