/*
 * Drops loot in an emptied arena, calls it in and compares what reaches the bucket with what was
 * dropped. Coins, equipment and stones are collected as one batch with a single completion
 * callback, while experience orbs are called in separately. Fever points and hearts come to the
 * hero without being called. Frames have to run between a collection and its check, because loot
 * counts on arrival, except that a batch of nothing completes at once.
 */
#include "engine/physics/physics.h"
#include "foundation/layers.h"
#include "run/coin_roll.h"
#include "run/drop_item_manager.h"
#include "run/drops.h"
#include "run/ingame_bucket.h"
#include "run/select_manager.h"
#include "support/arena_test.h"
#include "tables/data/item_rules.h"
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
        // Cleared only after the leftovers have had time to arrive; cleared earlier, they would be
        // counted in the test's own totals.
        Bucket().ClearBucket();
    }

    static DropItemManager& Drops() { return *DropItemManager::Instance(); }
    static IngameBucket& Bucket() { return *IngameBucket::Instance(); }
    static void CollectItems(Callback<> done = {}) {
        // Set before anything is collected, because with nothing lying about the batch completes
        // during the calls below. The default empty callback also replaces one left from an
        // earlier batch.
        Drops().CompleteCollectionAllItem = std::move(done);
        Drops().CollectAllCoins();
        Drops().CollectAllEqipments();
        Drops().CollectAllStones();
    }
};

TEST_F(LootTest, ABatchCompletesOnlyOnceAllOfItIsInTheBucket) {
    Drops().DropCoin(centre, 7, false);
    // This batch is still being gathered when the next one is called in, and the callback below
    // expects its 7 coins as well: 7 + 450 = 457.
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

TEST_F(LootTest, AHugeDropFallsAsAFewCoinsThatHoldItAll) {
    constexpr int DROPPED = 1'000'000;
    Drops().DropCoin(centre, DROPPED, false);
    EXPECT_LE(Active<Coin>().size(), 10u);
    CollectItems();
    RunFor(3);
    EXPECT_EQ(Bucket()._coins, DROPPED);

    // Luck multiplies a hostile table's coin range by hundreds: the run's total stops where a balance does.
    Bucket().ClearBucket();
    // Together 2,700,000,000, more than a 32-bit int can hold (2,147,483,647), so the total has to
    // be capped and not merely added up.
    for (int drop = 0; drop < 3; ++drop) Drops().DropCoin(centre, 900'000'000, false);
    CollectItems();
    RunFor(3);
    EXPECT_EQ(Bucket()._coins, LARGEST_AMOUNT);
}

TEST_F(LootTest, TheWavesExperienceIsSharedAmongItsOrbs) {
    RoomSpec& row = LocalDataReader::GetAllRoomSpec().front();
    // Ties the row to the wave being fought, so that the experience set below is the amount its
    // orbs share.
    row.WvIdx = ActorManager::Instance()->GetCurrentWave();
    std::multiset<int> arrived;
    Bucket().UpdatedExpHandler.Set(nullptr, [&](int, int added) { arrived.insert(added); });
    // Ten among three orbs is 3, 3 and the remaining 4. Two is too little for all of them, so it
    // goes out as 1, 1 and 0.
    for (const auto& [exp, expected] : {std::pair(10, std::vector{3, 3, 4}), std::pair(2, std::vector{1, 1, 0})}) {
        row.Exp = exp;
        std::vector<const Item*> orbs;
        for (int orb = 0; orb < 3; ++orb) {
            // The orb just dropped is found as the one that was not lying there before. This keeps
            // the orbs in the order of their drops, which the expected shares follow.
            const std::vector<Item*> lying = Active<Item>();
            Drops().DropExp(centre, 2, 0, false);
            for (const Item* item : Active<Item>()) {
                if (std::ranges::find(lying, item) == lying.end()) orbs.push_back(item);
            }
        }
        ASSERT_THAT(orbs, testing::SizeIs(3));
        Drops().CollectAllExpes();
        std::vector<int> shares;
        // Read before any more frames run, while the orbs still carry their shares.
        for (const Item* orb : orbs) shares.push_back(orb->_itemData._exValue1);
        EXPECT_EQ(shares, expected);
        RunFor(1);
        // A multiset, because the orbs may arrive in another order than they fell. The exchange
        // empties it for the next round, and the orb with a share of 0 has to report too.
        EXPECT_EQ(std::exchange(arrived, {}), std::multiset(expected.begin(), expected.end()));
    }
}

TEST_F(LootTest, OrbsAndHeartsChaseTheHeroAndLootStaysThisSideOfTheWalls) {
    // Leaves room to heal; at full health the heart's effect could not be seen.
    Hero()._hp = Hero()._hpMax / 2;
    Drops().DropFeverPoint(centre + FORWARD * 8.0f, 2, 5, true);
    Drops().DropHp(centre + FORWARD * 8.0f, 2);
    for (int i = 0; i < 20; ++i) Drops().DropCoin(centre + RIGHT * 10.0f, 1, false);
    RunFor(2);
    EXPECT_EQ(Bucket()._feverPoint, 5);
    // Half the maximum plus the healed percentage of the maximum: 10 percent would bring a hero of
    // 100 from 50 to 60.
    EXPECT_EQ(Hero()._hp, Hero()._hpMax * (50 + DropHp::HealPercent()) / 100);
    // Measured along the line from the drop to each coin, as the coin was pulled back along it.
    const Vec3 drop = WithY(centre + RIGHT * 10.0f, 0.3f);
    int pulledBack = 0;
    for (const Coin* coin : Active<Coin>()) {
        const Vec3 direction = Normalized(WithY(coin->Position() - drop, 0));
        const auto wall = Physics::Raycast(drop, direction, Physics::UNLIMITED, Layer::ALL_WALLS);
        ASSERT_TRUE(wall);
        // How far short of the wall the coin lies along its line: with the wall 5 away and the
        // coin 3 along, the margin is 2. A coin pulled back from the wall lies exactly that far
        // from it, and others may lie anywhere on this side.
        const float margin = Distance(drop, wall->point) - Dot(WithY(coin->Position() - drop, 0), direction);
        if (std::abs(margin - 2) < 0.01f) {
            ++pulledBack;
        } else {
            EXPECT_GT(margin, 0.01f) << "a coin lies at the wall";
        }
    }
    // Without this, the test would pass even if no throw had reached a wall.
    EXPECT_GT(pulledBack, 0) << "no coin was thrown at the wall";
}

TEST_F(LootTest, LuckRaisesCoinRangesInSinglePrecision) {
    LocalDataReader::GetBuffSpec(StateEffectType::Luck)->Value1 = 10;
    SelectManager::Instance()->_luckLevel = 2;
    // The first number passes through unchanged. The ends of the range are compared as exact whole
    // numbers, so a change in precision or rounding shows up here.
    EXPECT_THAT(CoinRoll::WithLuck(100, 10, 20), FieldsAre(100, 11, 23));
}

TEST_F(LootTest, ABatchOfNothingCompletesAtOnce) {
    bool done = false;
    CollectItems({nullptr, [&] { done = true; }});
    EXPECT_TRUE(done);
}

TEST_F(LootTest, AnOrbDoesNotLeapOverTheHeroInSlowFrames) {
    // One point each, from 4 to 10.3 ahead in steps of 0.7, so that the orbs meet the hero at
    // different points of their long strides.
    for (int i = 0; i < 10; ++i) Drops().DropFeverPoint(centre + FORWARD * (4 + 0.7f * i), 2, 1, true);
    for (int frame = 0; frame < 30; ++frame) engine->Step(0.3f);
    EXPECT_EQ(Bucket()._feverPoint, 10);
}

}  // namespace
}  // namespace drav
