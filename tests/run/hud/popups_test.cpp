/*
 * Takes runs through the popups that interrupt or end them: revival, result, end retry, pause and
 * ability choice. The tests bring the hero or the clock to the right moment, press buttons, and
 * then compare the screen with the server's account, the logged requests and the currency events.
 * Failures and dropped replies are set up before the tap that sends the request. Some tests play
 * several runs: request counts add up across them, while currency flows and errors are removed
 * once taken.
 */
#include "engine/services/sample_ads.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "foundation/scene_change.h"
#include "player/game_user_data.h"
#include "run/hud/hud_test.h"
#include "run/hud/select_cell.h"
#include "run/select_manager.h"
#include "support/event_journal.h"
#include "support/looks.h"
#include "support/outfit.h"
#include "tables/data/item_rules.h"
#include "tables/local_data_reader.h"
#include "tables/localization_manager.h"

namespace drav {
namespace {

using testing::ElementsAre;

class PopupsTest : public HudTest {
protected:
    static int RevivalPrice() { return static_cast<int>(LocalDataReader::GetShopSpec(18)->Price); }

    /// The names of the cells that a popup's loot list shows.
    static std::vector<std::string> LootOf(const std::string& popup) {
        // LootCoins serves only as the way to the list's parent, and it is found even when hidden,
        // as in a run without coins. Inactive cells are skipped, and the names keep the order of
        // the children.
        std::vector<std::string> names;
        for (const auto& cell : Finger::Shown(popup).Find("LootCoins")->Parent()->Children()) {
            if (cell->IsActive()) names.push_back(cell->Name());
        }
        return names;
    }

    /// The notice that a request did not go through, in the words that its `key` gives: whole, and clear of the
    /// popup's buttons, which it leaves free.
    static void ExpectRequestNotice(const std::string& popup, const std::string& key = "Notice_NoAnswer") {
        Object* notice = Finger::FindShown("RequestNotice");
        // A failed ASSERT leaves only this helper, not the test that called it, but it keeps the
        // missing notice from being dereferenced below.
        ASSERT_TRUE(notice) << popup;
        EXPECT_EQ(notice->GetInChildren<Text>()->GetText(), LocalizationManager::Instance()->GetText(key));
        const Rect bounds = RectTransform::Of(*notice).ScreenBounds();
        Finger::Shown(popup).ForEachInChildren<Button>([&](Button& button) {
            // Hidden buttons take no taps, so they may lie under the notice.
            if (!button.Self().IsActive()) return;
            EXPECT_TRUE(bounds.Intersection(RectTransform::Of(button.Self()).ScreenBounds()).IsEmpty())
                << button.Self().Name();
            EXPECT_TRUE(Finger::CanReach(button.Self())) << button.Self().Name();
        });
        ExpectGoodLooks("request_notice_" + popup);
    }

    // Works only while the run still has a revival to offer. After both are spent no RevivalPopup
    // comes, so the tests then call KillHero and wait for the result.
    void Die() {
        KillHero();
        WaitFor("RevivalPopup");
    }

    void ReviveByAd() {
        Die();
        Finger::Tap("ReviveAd");
        // The extra second carries the ad past the point where its reward is earned; closing it
        // earlier brings no revival.
        RunFor(SampleAds::REWARD_SECONDS + 1);
        Finger::Tap("SampleAd/Close");
        ASSERT_TRUE(RunUntil([] { return !Hero().IsDead(); }, 5));
    }

    // Declines the offer, which sends the chapter's end. The result shows once that end is stored,
    // so on return the requests and the account can be checked.
    void Lose() {
        Die();
        Finger::Tap("RevivalPopup/Cancel");
        WaitFor("ResultPopup");
    }
};

TEST_F(PopupsTest, AnAdThenJewelsReviveAndTheThirdDefeatEndsTheChapter) {
    StartRun([](server::Account& account) { account.user.jewel = 100; });
    const int coins = ServerAccount().user.coin;
    // Throws away the flows recorded so far, so that the next take holds only those of this test.
    EventJournal::TakeCurrencyFlows();
    Collect(ItemCategory::Equipment, 3);
    Collect(ItemCategory::Stone, 32);
    Collect(ItemCategory::Coin, 0, 70);
    ReviveByAd();
    EXPECT_TRUE(Finger::FindShown("Movement"));

    Die();
    // The ad can be used once per run, so the second defeat offers jewels alone.
    EXPECT_FALSE(Finger::FindShown("ReviveAd"));
    EXPECT_FALSE(Finger::FindShown("Movement"));
    EXPECT_EQ(Finger::TextOf("RevivalPopup/Jewels"), "100");
    // Two clicks and a cancel are raised before the reply is handled. Only the first click may
    // count: one request, one payment, and no end of the run.
    ClickTwice("ReviveJewel");
    Finger::Shown("RevivalPopup/Cancel").Get<Button>()->OnPointerClick();
    // KillHero first waits until the hero is alive, so the paid revival has taken effect before
    // this third defeat.
    KillHero();
    EXPECT_EQ(Requests("chapter/continue").size(), 1u);
    EXPECT_EQ(ServerAccount().user.jewel, 100 - RevivalPrice());
    EXPECT_THAT(EventJournal::TakeCurrencyFlows(),
                ElementsAre(EventJournal::CurrencyFlow("JEWEL", RevivalPrice(), 100, "Jewel Consumed", "2-6. Continue",
                                                       "Consumed", "8. In Game Continue")));

    WaitFor("ResultPopup");
    // Escape must neither close the result nor open the pause behind it.
    Finger::Press(Key::Escape);
    EXPECT_TRUE(Finger::FindShown("ResultPopup/LoseTitle"));
    EXPECT_FALSE(Finger::FindShown("PausePopup"));
    // The list has its own order, coins, stones, items, whatever the order of collecting.
    EXPECT_THAT(LootOf("ResultPopup"), ElementsAre("LootCoins", "LootStone", "LootItem"));
    EXPECT_EQ(Requests("chapter/end").size(), 1u);
    EXPECT_EQ(ServerAccount().user.coin, coins + 70);
    EXPECT_THAT(EventJournal::TakeCurrencyFlows(),
                ElementsAre(EventJournal::CurrencyFlow("COIN", 70, coins, "Coin Earned", "1-1. In Game Play", "Earned",
                                                       "1. In Game")));
}

TEST_F(PopupsTest, TheOfferRunsOutAfterElevenRealSecondsUnlessAnAdWasTried) {
    StartRun();
    Die();
    Finger::Tap("ReviveAd");
    WaitFor("SampleAd");
    // Closes the ad before its reward is earned. Having tried it stops the countdown, so the offer
    // outlives the 15 s that follow, and the next Escape declines it.
    Finger::Press(Key::Escape);
    RunFor(15);
    ASSERT_TRUE(Finger::FindShown("RevivalPopup"));
    EXPECT_TRUE(Hero().IsDead());
    Finger::Press(Key::Escape);
    WaitFor("ResultPopup");

    StartRun();
    Die();
    // With the scale at 0 game time stands still, which shows that the countdown follows real
    // time.
    Time::SetScale(0);
    EXPECT_EQ(Finger::TextOf("Timer"), "10");
    // Die has already let 0.5 s pass with the popup open, so 10.5 of 11 s remain and the timer
    // shows 10. Here 10.8 s have gone and 0.2 remain, shown as 0. Another 0.6 s passes the limit
    // and the result opens.
    RunFor(10.3f);
    EXPECT_EQ(Finger::TextOf("Timer"), "0");
    RunFor(0.6f);
    EXPECT_TRUE(Finger::FindShown("ResultPopup"));
}

TEST_F(PopupsTest, TheJewelOfferNeedsJewelsAndOutlivesAFailedRequest) {
    StartRun([](server::Account& account) { account.user.jewel = 1; });
    ReviveByAd();
    Die();
    EXPECT_EQ(Finger::Shown("Price").Get<Text>()->color, RED);
    // With 1 jewel the tap sends nothing and does not stop the countdown, so the offer still runs
    // out within the 12 s allowed.
    Finger::Tap("ReviveJewel");
    WaitFor("ResultPopup", 12);
    EXPECT_TRUE(Requests("chapter/continue").empty());

    StartRun([](server::Account& account) { account.user.jewel = 100; });
    ReviveByAd();
    Die();
    FailRequests("chapter/continue");
    Finger::Tap("ReviveJewel");
    RunFor(0.5f);
    ExpectRequestNotice("RevivalPopup");
    // Longer than the eleven seconds of the offer: a failed request has stopped the countdown, and
    // the button can be tapped again.
    RunFor(12);
    EXPECT_FALSE(Finger::FindShown("RequestNotice")) << "it fades by itself";
    EXPECT_FALSE(TakeErrors().empty());
    Finger::Tap("ReviveJewel");
    EXPECT_TRUE(RunUntil([] { return !Hero().IsDead(); }, 5));
}

// Paid once whether the player holds far more than the price, or just the price and so nothing once it is paid.
TEST_F(PopupsTest, AJewelRevivalWhoseReplyIsLostIsPaidOnceWhenTappedAgain) {
    // The price comes from the server's own table, since that is what the account is charged by.
    const int price = static_cast<int>(FindRow(server.Backend().Tables().Shop, &Shop::Rno, ShopRow::REVIVAL)->Price);
    for (const int jewels : {100, price}) {
        StartRun([&](server::Account& account) { account.user.jewel = jewels; });
        ReviveByAd();
        Die();
        EventJournal::TakeCurrencyFlows();
        // The server handles the request and takes the jewels; only its answer is lost. The client
        // still shows a dead hero, and the second tap must fetch the revival without a second
        // charge.
        DropReplies("chapter/continue");
        Finger::Tap("ReviveJewel");
        RunFor(0.5f);
        ExpectRequestNotice("RevivalPopup");
        RunFor(12);
        EXPECT_FALSE(TakeErrors().empty());
        ASSERT_TRUE(Finger::FindShown("RevivalPopup")) << jewels;
        EXPECT_TRUE(Hero().IsDead());

        Finger::Tap("ReviveJewel");
        EXPECT_TRUE(RunUntil([] { return !Hero().IsDead(); }, 5)) << jewels;
        EXPECT_FALSE(Finger::FindShown("RevivalPopup"));
        // The server's account and the client's copy must agree. With jewels equal to the price
        // both end at 0, so the repeated request must succeed although the balance no longer
        // covers it.
        EXPECT_EQ(ServerAccount().user.jewel, jewels - price);
        EXPECT_EQ(GameUserData::Instance()->_userData.jewel, jewels - price);
        EXPECT_THAT(EventJournal::TakeCurrencyFlows(),
                    ElementsAre(EventJournal::CurrencyFlow("JEWEL", price, jewels, "Jewel Consumed", "2-6. Continue",
                                                           "Consumed", "8. In Game Continue")));

        // Both revivals of the run are spent: the next defeat ends it.
        KillHero();
        WaitFor("ResultPopup");
        // Each run sends two requests, the lost one and its repeat, and the log spans both runs: 2
        // after the first, 4 after the second.
        EXPECT_EQ(Requests("chapter/continue").size(), jewels == 100 ? 2u : 4u);
    }
}

TEST_F(PopupsTest, ARunEndsOnceWhenTheHeroAndTheLastMonsterFallTogether) {
    for (const bool victoryFirst : {true, false}) {
        const std::size_t earlierEnds = Requests("chapter/end").size();
        StartRun();
        // KillHero returns before the revival popup is up, so the victory comes first. Die waits
        // for the popup, so the victory has to take it away again.
        victoryFirst ? KillHero() : Die();
        GameManager::Instance()->GameOver(true);
        // Long enough for a late popup to open and for its offer to run out, either of which could
        // send a second end.
        RunFor(15);
        EXPECT_TRUE(Finger::FindShown("ResultPopup/WinTitle"));
        EXPECT_FALSE(Finger::FindShown("RevivalPopup"));
        EXPECT_EQ(Requests("chapter/end").size(), earlierEnds + 1);
    }
}

TEST_F(PopupsTest, TheVictoryOverTheLastBossShowsNoBossBar) {
    constexpr int RED_DRAGON = 104;
    // The account is signed in without entering a run, because the room table has to be changed
    // before the chapter loads.
    SignIn([](server::Account& account) {
        account.user.tutorial_step = 6;
        account.openRun = 1;
        Outfit(account, 5, 20);
    });
    // A chapter of one room, which the last boss holds alone.
    for (RoomSpec& row : LocalDataReader::GetAllRoomSpec()) {
        if (row.Room != 1) {
            row.Chapter = 2;
            continue;
        }
        row.WvIdx = 1;
        row.MobIdx = RED_DRAGON;
        // One row alone places a single monster; the other rows of the room place none.
        row.MobCnt = row.Index == 1 ? 1 : 0;
    }
    LocalDataReader::SetSeverOn(true);
    ASSERT_TRUE(LocalDataReader::ReadLocalData());
    SceneChange::Instance()->LoadScene("First", "MainScene");
    WaitForScene("MainScene");
    ASSERT_TRUE(RunUntil([] { return ActorManager::Instance()->GetMonsterCount() == 1; }, 5));
    Actor& boss = *ActorManager::Instance()->GetMonsters().front();
    // The hit is worth the boss's whole health and is tried again until one lands and kills.
    ASSERT_TRUE(RunUntil([&] { return boss.BeHit(boss._hpMax, false, Hero()) && boss.IsDead(); }, 5));
    // Proves that the bar was up at the moment of death, so that its absence below means
    // something.
    EXPECT_TRUE(Finger::FindShown("BossBar"));

    // The popup opens while the boss is still falling, and its crown stands over the top of the display.
    WaitFor("ResultPopup");
    EXPECT_TRUE(Finger::FindShown("ResultPopup/Crown"));
    EXPECT_FALSE(Finger::FindShown("BossBar"));
}

TEST_F(PopupsTest, ReplayStartsOneNewRunAndNeedsEnergy) {
    StartRun();
    Lose();
    // The reference turns empty when the old run's display is destroyed, which marks the change to
    // the new run.
    const Ref<InGameUI> firstRun = InGameUI::Instance();
    ClickTwice("Replay");
    // The second pair of clicks comes a few frames later, while the replay is under way. All four
    // clicks together may send one request.
    Step(3);
    ClickTwice("Replay");
    ASSERT_TRUE(RunUntil([&] { return !firstRun; }));
    EXPECT_EQ(Requests("chapter/start").size(), 1u);

    RunFor(1);
    Lose();
    // Lowers only the client's copy, below what a run costs. The replay then sends nothing and
    // leaves the popup usable, so the lobby button still works.
    GameUserData::Instance()->_energy.energy = 1;
    Finger::Tap("Replay");
    Finger::Tap("ResultPopup/Lobby");
    WaitForScene("Lobby");
    EXPECT_EQ(Requests("chapter/start").size(), 1u);
}

// Refused, or lost on its way back after the server had started the run and taken its energy.
TEST_F(PopupsTest, AReplayThatFailsSaysSoAndCanBeTappedAgain) {
    for (const bool lost : {false, true}) {
        StartRun();
        Lose();
        // Counted anew in each round, since the log also holds the previous round's requests.
        const size_t starts = Requests("chapter/start").size();
        if (lost) {
            DropReplies("chapter/start");
        } else {
            // Here the server answers with an error, so the notice speaks of a refusal and not of
            // a missing answer.
            FailRequests("chapter/start", 1, {.status = 500, .message = "Internal Server Error"});
        }
        Finger::Tap("Replay");
        RunFor(0.5f);
        EXPECT_FALSE(TakeErrors().empty()) << lost;
        ExpectRequestNotice("ResultPopup", lost ? "Notice_NoAnswer" : "Notice_RequestRefused");
        // In the lost case the server has already taken the energy, and the client must show the
        // same amount although that reply did not arrive.
        EXPECT_EQ(GameUserData::Instance()->_energy.energy, ServerAccount().energy.energy) << lost;
        RunFor(4);
        EXPECT_FALSE(Finger::FindShown("RequestNotice")) << "it fades by itself";

        const Ref<InGameUI> firstRun = InGameUI::Instance();
        Finger::Tap("Replay");
        ASSERT_TRUE(RunUntil([&] { return !firstRun; })) << lost;
        // The failed attempt and the one that got through.
        EXPECT_EQ(Requests("chapter/start").size(), starts + 2);
    }
}

TEST_F(PopupsTest, AChapterEndWhoseReplyIsLostIsSentAgainAndPaysOnce) {
    StartRun();
    const server::Account before = ServerAccount();
    Collect(ItemCategory::Equipment, 3);
    Collect(ItemCategory::Stone, 32);
    Collect(ItemCategory::Coin, 0, 70);
    EventJournal::TakeCurrencyFlows();
    DropReplies("chapter/end");
    // Lose waits for the result, so the end has been sent again by itself before the checks below.
    Lose();
    EXPECT_FALSE(TakeErrors().empty());
    EXPECT_FALSE(Finger::FindShown("EndRetryPopup"));
    // The coins are reported once, as they were before this end.
    EXPECT_THAT(EventJournal::TakeCurrencyFlows(),
                ElementsAre(EventJournal::CurrencyFlow("COIN", 70, before.user.coin, "Coin Earned", "1-1. In Game Play",
                                                       "Earned", "1. In Game")));

    const auto ends = Requests("chapter/end");
    ASSERT_EQ(ends.size(), 2u);
    // The repeat carries the same body as the first, so both describe one end, and the account
    // below is paid for one.
    EXPECT_EQ(ends[0].body, ends[1].body);
    EXPECT_THAT(LootOf("ResultPopup"), ElementsAre("LootCoins", "LootStone", "LootItem"));
    const server::Account after = ServerAccount();
    EXPECT_EQ(after.user.coin, before.user.coin + 70);
    EXPECT_EQ(after.user.enhance_helmet, before.user.enhance_helmet + 1);
    EXPECT_EQ(after.item.inventory.inventory.size(), before.item.inventory.inventory.size() + 1);
    // The client's copy must catch up as well, though the first answer with the new totals was
    // lost.
    EXPECT_EQ(GameUserData::Instance()->_userData.coin, after.user.coin);
    EXPECT_EQ(GameUserData::Instance()->_itemData.inventory.inventory.size(), after.item.inventory.inventory.size());
}

TEST_F(PopupsTest, AChapterEndThatKeepsFailingAsksToTryAgainAndShowsTheResultOnceStored) {
    StartRun();
    const int coins = ServerAccount().user.coin;
    Collect(ItemCategory::Coin, 0, 70);
    // Five failures cover the first sending, three automatic repeats and the first tap on Retry.
    // The sixth request is the one that gets through.
    FailRequests("chapter/end", 5);
    Die();
    // Lose would not do here, since it waits for a result that cannot come yet.
    Finger::Tap("RevivalPopup/Cancel");
    // While the end is being sent again by itself, the player is told so, and cannot leave the run through the pause.
    WaitFor("EndRetryPopup", 1);
    EXPECT_EQ(Finger::TextOf("EndRetryPopup/Note"), LocalizationManager::Instance()->GetText("Run_EndSending"));
    EXPECT_FALSE(Finger::Shown("EndRetryPopup/Retry").Get<Button>()->IsInteractable());
    Display().OnClickPause();
    EXPECT_FALSE(Finger::FindShown("PausePopup"));
    // Retry is locked while the automatic repeats run and opens when they are used up, with four
    // requests sent by then.
    ASSERT_TRUE(RunUntil([] { return Finger::Shown("EndRetryPopup/Retry").Get<Button>()->IsInteractable(); }, 20));
    EXPECT_EQ(Requests("chapter/end").size(), 4u);
    EXPECT_EQ(Finger::TextOf("EndRetryPopup/Note"), LocalizationManager::Instance()->GetText("Run_EndFailed"));
    // Escape must not dismiss the popup, since the end is still not stored.
    Finger::Press(Key::Escape);
    EXPECT_TRUE(Finger::FindShown("EndRetryPopup"));
    EXPECT_FALSE(Finger::FindShown("PausePopup"));

    // The server is still down for this one; the popup waits for the next tap.
    Finger::Tap("EndRetryPopup/Retry");
    RunFor(1);
    EXPECT_TRUE(Finger::Shown("EndRetryPopup/Retry").Get<Button>()->IsInteractable());
    EXPECT_FALSE(Finger::FindShown("ResultPopup"));
    EXPECT_EQ(ServerAccount().user.coin, coins);

    Finger::Tap("EndRetryPopup/Retry");
    WaitFor("ResultPopup");
    EXPECT_FALSE(Finger::FindShown("EndRetryPopup"));
    EXPECT_EQ(Requests("chapter/end").size(), 6u);
    EXPECT_EQ(ServerAccount().user.coin, coins + 70);
    TakeErrors();
}

TEST_F(PopupsTest, AChapterEndThatNeverGetsThroughLeavesAWayOut) {
    StartRun();
    // More failures than this test can use up, so no end gets through.
    FailRequests("chapter/end", 100);
    Die();
    Finger::Tap("RevivalPopup/Cancel");
    WaitFor("EndRetryPopup", 20);
    // It can be left while the end is still being sent again by itself, and then nothing more is sent.
    Finger::Tap("EndRetryPopup/Lobby");
    WaitForScene("Lobby");
    const size_t sent = Requests("chapter/end").size();
    // Leaves time for a pending repeat to show itself; the count must stay as it was on reaching
    // the lobby.
    RunFor(8);
    EXPECT_EQ(Requests("chapter/end").size(), sent);
    EXPECT_FALSE(TakeErrors().empty());
    // Leaving by this way must not carry a stopped clock into the lobby.
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(PopupsTest, PauseStopsTimeAndListsWhatTheRunHasBrought) {
    StartRun();
    Collect(ItemCategory::Equipment, 1);
    Finger::Press(Key::Escape);
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_THAT(LootOf("PausePopup"), ElementsAre("LootItem"));
    Finger::Press(Key::Escape);
    EXPECT_EQ(Time::Scale(), 1);

    SelectManager::Instance()->OnViewSelect();
    WaitFor("AbilityChoice");
    // While a choice is open Escape does not open the pause, which would cover the cards.
    Finger::Press(Key::Escape);
    EXPECT_FALSE(Finger::FindShown("PausePopup"));
    // Read before the tap, because the card disappears with the choice.
    const std::string chosen = Finger::TextOf("Card2");
    Finger::Tap("Card2");
    // Two stones of one kind share a cell, so 31, 31 and 35 make two LootStone cells.
    for (const int stone : {31, 31, 35}) Collect(ItemCategory::Stone, stone);
    Collect(ItemCategory::Coin, 0, 5);

    // Pausing and resuming the engine is enough to bring up the pause popup, without any key.
    engine->SetPaused(true);
    engine->SetPaused(false);
    WaitFor("PausePopup");
    EXPECT_EQ(Finger::TextOf("LearnedAbility"), chosen);
    EXPECT_THAT(LootOf("PausePopup"), ElementsAre("LootCoins", "LootStone", "LootStone", "LootItem"));
    Finger::Tap("Resume");
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_TRUE(Finger::FindShown("Movement"));
}

/// The developer's key opens the choice whatever is up; closing it gives back the time scale that it found, unless
/// that was changed meanwhile. Under the pause the cards lie beneath the pause popup, so their clicks are raised here.
TEST_F(PopupsTest, TheDevelopersChoiceGivesBackTheTimeScaleThatItFound) {
    StartRun();
    const auto choose = [this] {
        WaitFor("AbilityChoice");
        SelectManager::Instance()->_selectCell[0]->Self().Get<Button>()->onClick();
        EXPECT_FALSE(Finger::FindShown("AbilityChoice"));
    };
    Finger::Press(Key::Escape);
    ASSERT_TRUE(Finger::FindShown("PausePopup"));
    // The second press must not open another choice or note the scale again: one card closes it,
    // and the pause underneath keeps its scale of 0.
    Finger::Press(Key::C);
    Finger::Press(Key::C);
    choose();
    EXPECT_TRUE(Finger::FindShown("PausePopup"));
    EXPECT_EQ(Time::Scale(), 0);

    // The choice opens at scale 0, then Resume sets it to 1. Giving back the 0 would freeze a run
    // whose pause is over.
    Finger::Press(Key::C);
    Finger::Tap("Resume");
    choose();
    EXPECT_EQ(Time::Scale(), 1) << "the pause that was up has ended";

    Finger::Press(Key::C);
    choose();
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(PopupsTest, ALevelUpBehindTheLoadingPanelDoesNotStopTheLoad) {
    StartRun();
    Display().OnOnClickLobby();
    // Two frames let the way to the lobby begin before the choice opens on top of it. The load
    // must finish although an open choice stops time.
    Step(2);
    SelectManager::Instance()->OnViewSelect();
    WaitForScene("Lobby");
}

}  // namespace
}  // namespace drav
