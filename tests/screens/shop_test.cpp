/*
 * Plays the shop, its chests and the counters of the top bar through clicks against the test
 * server. A test prepares the account in EnterWith, presses buttons and then compares the requests
 * that were sent, the texts on the screen and the account on the server. Time matters throughout,
 * because chest countdowns, tap guards and counter animations go on while helpers such as RunFor
 * and Rest let it pass.
 */
#include "engine/ui/text.h"
#include "player/drav_network.h"
#include "screens/lobby/ui_top_bar.h"
#include "screens/lobby_test.h"

namespace drav {
namespace {

using Finger::FindShown;
using Finger::TextOf;
using testing::HasSubstr;

using ShopTest = LobbyTest;

TEST_F(ShopTest, EachChestIsFreeThenTakesAKeyThenJewels) {
    EnterWith({}, [](server::Account& account) { account.user.key_uncommon = account.user.key_rare = 1; });
    Click("ShopTab");
    for (const auto& [chest, box] : {std::pair{"NormalChest", 1}, {"EpicChest", 2}}) {
        // The three payments go out as type 1, 2 and 3, in the order in which the chest offers
        // them, and the count starts again for the second chest.
        int type = 0;
        for (const char* payment : {"Free", "Keys", "Jewels"}) {
            ASSERT_TRUE(FindShown(fmt::format("{}/Open/{}", chest, payment))) << chest << payment;
            OpenChest(chest);
            ASSERT_TRUE(FindShown("ChestPopup"));
            EXPECT_THAT(Requests("set_itembox").back().body,
                        HasSubstr(fmt::format(R"("type":{},"box_type":{})", ++type, box)));
            Click("ChestPopup/Close");
        }
    }
    // Two chests opened three times give 6 prizes; the seventh cell is the item a new account
    // starts with.
    EXPECT_EQ(Cells().size(), 7u);
    EXPECT_THAT(TextOf("EpicChest/Timer"), testing::MatchesRegex("1d:23:59:[0-9][0-9]"));
    ExpectCurrenciesOfServer();
    EXPECT_EQ(TextOf("TopBar/Jewels"), "1850");
}

// The record fetched after the lost reply asks for jewels, and its countdown is the server's, not the spent free one.
TEST_F(ShopTest, AChestWhoseReplyIsLostCountsDownToTheNextFreeOneOfTheServer) {
    EnterWith({});
    Click("ShopTab");
    ASSERT_TRUE(FindShown("EpicChest/Open/Free"));
    DropReplies("set_itembox");
    Click("EpicChest/Open");
    EXPECT_THAT(TakeErrors(), testing::Not(testing::IsEmpty()));
    ASSERT_TRUE(FindShown("EpicChest/Open/Jewels"));
    ASSERT_GT(ServerAccount().user.key_rare_refresh, 0) << "the chest was opened";
    // Two days, less what has passed since the opening.
    const std::string left = TextOf("EpicChest/Timer");
    // The reading may fall just beside the full two days, so the second form admits up to two
    // seconds above them.
    EXPECT_THAT(left, testing::MatchesRegex("1d:23:59:[0-9][0-9]|2d:00:00:0[0-2]"));
    RunFor(3);
    // Texts of this fixed width sort like the times they show: 1d:23:59:57 comes before
    // 2d:00:00:00.
    EXPECT_LT(TextOf("EpicChest/Timer"), left) << "and it counts down";
}

TEST_F(ShopTest, TheFreeNormalChestWaitsForItsAdAndAnAbandonedAdGivesNothing) {
    EnterWith({});
    Click("ShopTab");
    Click("NormalChest/Open");
    ASSERT_TRUE(FindShown("SampleAd"));
    // Escape closes the ad before its reward. The key must not act on the lobby behind the ad as
    // well, where it could open the exit popup.
    Finger::Press(Key::Escape);
    RunFor(2);
    EXPECT_THAT(Requests("set_itembox"), testing::IsEmpty());
    EXPECT_FALSE(FindShown("ExitPopup"));
}

TEST_F(ShopTest, TheChestPopupHoldsOnDuringTheOpeningAndRecoversFromAFailedRepeat) {
    // The first opening is free and the failed repeat must cost nothing, so the successful repeat
    // takes 120 of the 130 and leaves the 10 that are too few for another.
    EnterWith({}, [](server::Account& account) { account.user.jewel = 130; });
    Click("ShopTab");
    Click("EpicChest/Open");
    // Pressed while the chest is still opening, when the popup has to stay for the prize to be
    // seen.
    Finger::Press(Key::Escape);
    WaitForPrize();

    FailRequests("set_itembox");
    Click("ChestPopup/Again");
    EXPECT_TRUE(TakeRequestErrors());
    EXPECT_TRUE(FindShown("ChestPopup/Name"));
    Click("ChestPopup/Again");
    WaitForPrize();
    EXPECT_EQ(Cells().size(), 3u);

    Click("ChestPopup/Again");
    EXPECT_FALSE(FindShown("ChestPopup")) << "ten jewels are too few";
    // The free opening, the failed repeat and the paid one; the last tap is turned away before a
    // request goes out.
    EXPECT_EQ(Requests("set_itembox").size(), 3u);
}

TEST_F(ShopTest, OpeningAgainTakesTheKeyItShowsEvenIfTheChestHasBecomeFree) {
    EnterWith({});
    Click("ShopTab");
    OpenChest("NormalChest");
    // A day later the chest is free again. The fetch tells the client so while the popup still
    // shows its key button, and the button decides: type 2 is the key.
    server.AdvanceClock(24 * 3600);
    DravNetwork::Instance()->ReqUserData({});
    Rest();
    ASSERT_TRUE(FindShown("NormalChest/Open/Free") && FindShown("Again/Keys"));
    Click("ChestPopup/Again");
    EXPECT_THAT(Requests("set_itembox").back().body, HasSubstr(R"("type":2)"));
    EXPECT_EQ(Cells().size(), 3u);
}

TEST_F(ShopTest, TheCoinCounterLeadsToThePacksWhichNeedTheirJewels) {
    EnterWith({}, [](server::Account& account) { account.user.jewel = 70; });
    Click("TopBar/Coins");
    // The third pack is beyond 70 jewels and sends nothing, while the second costs 60, so one
    // request is expected from the two taps.
    Finger::Tap("CoinPack3/Buy");
    Finger::Tap("CoinPack2/Buy");
    RunFor(1.2f);
    EXPECT_EQ(Requests("set_product").size(), 1u);
    EXPECT_EQ(TextOf("TopBar/Coins"), "50000") << "the change shows first";
    EXPECT_EQ(TextOf("TopBar/Change"), "-60");
    ExpectCurrenciesOfServer();
    // The counter has now taken in the 3500 coins of the pack.
    EXPECT_EQ(TextOf("TopBar/Coins"), "53500");
    EXPECT_FALSE(FindShown("FlyingCoin"));
}

TEST_F(ShopTest, TheChangeBesideACounterRisesFromItsPlaceEachTime) {
    EnterWith({}, [](server::Account& account) { account.user.jewel = 100000; });
    Click("TopBar/Coins");
    const Object& change = UITopBar::Instance()->_addedCoinText->Self();
    std::vector<float> rises;
    for (int purchase = 0; purchase < 3; ++purchase) {
        Click("CoinPack1/Buy");
        ASSERT_TRUE(RunUntil([&] { return change.IsActive(); }, 5));
        const float start = change.LocalPosition().y;
        RunFor(0.9f);
        rises.push_back(change.LocalPosition().y - start);
        // The change has to vanish before the next purchase. Otherwise the wait for IsActive would
        // end at once and the start would be measured in the middle of a rise.
        Rest();
    }
    EXPECT_GT(rises[0], 20);
    EXPECT_NEAR(rises[1], rises[0], 0.5f);
    EXPECT_NEAR(rises[2], rises[0], 0.5f);
}

TEST_F(ShopTest, ADoubleTapPaysOnceAndATapAfterAPauseAgain) {
    struct Case {
        const char* way;
        const char* button;
        const char* request;
        /// The third tap comes after a pause, on what the first two left at that place.
        size_t purchases;
    };
    EnterWith({});
    for (const Case& spend : {Case{"TopBar/Energy", "EnergyPopup/Buy", "set_product", 1},
                              Case{"TopBar/Coins", "CoinPack2/Buy", "set_product", 2},
                              Case{"ShopTab", "EpicChest/Open", "set_itembox", 1}}) {
        Click(spend.way);
        const size_t before = Requests(spend.request).size();
        // The place is worked out once, because by the third tap the button may be gone or
        // covered.
        const Vec2 point = Finger::CenterOf(Finger::Shown(spend.button));
        // Each pause follows its tap, so the taps fall at 0, 0.15 and 1.15 seconds: the second
        // within the guard, the third after it.
        for (const float pause : {0.15f, 1.0f, 0.15f}) {
            Finger::TapAt(point);
            RunFor(pause);
        }
        Rest();
        EXPECT_EQ(Requests(spend.request).size() - before, spend.purchases) << spend.button;
    }
    ExpectCurrenciesOfServer();
}

/// The guard against a double tap lasts from a purchase, so a steady run of taps keeps buying.
TEST_F(ShopTest, ARunOfTapsBuysAgainOnceTheGuardAfterEachPurchaseHasPassed) {
    struct Case {
        int taps;
        float apart;
        size_t purchases;
    };
    EnterWith({}, [](server::Account& account) { account.user.jewel = 100000; });
    Click("TopBar/Coins");
    const Vec2 point = Finger::CenterOf(Finger::Shown("CoinPack1/Buy"));
    // Four taps 0.4 apart buy at 0 and 0.8, and six taps 0.45 apart at 0, 0.9 and 1.8, since the
    // tap between is still guarded. At 0.6 apart every tap buys. A guard renewed by each tap would
    // let the first two runs buy once.
    for (const Case run : {Case{4, 0.4f, 2}, Case{6, 0.45f, 3}, Case{3, 0.6f, 3}}) {
        const size_t before = Requests("set_product").size();
        for (int tap = 0; tap < run.taps; ++tap) {
            Finger::TapAt(point);
            RunFor(run.apart);
        }
        Rest();
        EXPECT_EQ(Requests("set_product").size() - before, run.purchases) << run.taps << " taps " << run.apart;
    }
    ExpectCurrenciesOfServer();
}

TEST_F(ShopTest, AdsRefillEnergyUntilTheDaysAreUsedUp) {
    EnterWith({});
    for (int i = 0; i < 3; ++i) {
        Click("TopBar/Energy");
        Click("WatchAd");
        WatchAd();
    }
    ExpectCurrenciesOfServer();
    EXPECT_EQ(TextOf("TopBar/Energy"), "35");
    Click("TopBar/Energy");
    // The three ads above used up the day's allowance, so this press must not bring up another.
    Click("WatchAd");
    EXPECT_FALSE(FindShown("SampleAd"));
}

}  // namespace
}  // namespace drav
