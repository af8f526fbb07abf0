/*
 * Plays the lobby through simulated taps, drags and key presses and checks page turning, the back
 * key, the start button, the energy count, the options and the survey. Each test sets up an
 * account with EnterWith, acts through Click or Finger, then compares the screen with the recorded
 * requests and with the account the test server holds. Failures are armed before the tap that is
 * to meet them, and the error lines they leave are then collected with TakeRequestErrors or
 * TakeErrors.
 */
#include "engine/core/scenes.h"
#include "engine/device/device.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "foundation/sound_manager.h"
#include "player/game_user_data.h"
#include "player/player_record_fields.h"
#include "screens/equipment/inventory_popups.h"
#include "screens/lobby/drav_ui.h"
#include "screens/lobby/lobby_places.h"
#include "screens/lobby/scroll_manager.h"
#include "screens/lobby_test.h"

namespace drav {
namespace {

using Finger::FindShown;
using Finger::TextOf;
using testing::HasSubstr;

class LobbyFrameTest : public LobbyTest {
protected:
    // Goes through the instance on each call, so no pointer to the scroll manager is kept while
    // the test runs.
    static int Panel() { return DravUi::Instance()->_scScroll->CurrentPanel(); }
};

TEST_F(LobbyFrameTest, DragsTurnThePageOnlyWhenFarEnoughAndStopAtTheEnds) {
    EnterWith({});
    // Each row is a drag distance and the page expected after it. The rows build on one another:
    // 80 is too short to leave HOME, 200 turns to EQUIPMENT, another 200 to SHOP, and 300 more
    // stays there because no page follows. The negative rows walk back the same way to OPTIONS at
    // the other end.
    const std::pair<float, int> drags[] = {{80, LobbyPanel::HOME},        {200, LobbyPanel::EQUIPMENT},
                                           {200, LobbyPanel::SHOP},       {300, LobbyPanel::SHOP},
                                           {-200, LobbyPanel::EQUIPMENT}, {-200, LobbyPanel::HOME},
                                           {-200, LobbyPanel::OPTIONS},   {-300, LobbyPanel::OPTIONS}};
    for (const auto& [distance, panel] : drags) {
        // At this height the drags begin on the vertical lists too.
        Finger::Drag({360, 400}, {360 + distance, 410});
        // The page needs time to finish sliding before the next drag begins.
        RunFor(1);
        // Stops at the first mismatch, since every later row assumes the page this one should have
        // reached.
        ASSERT_EQ(Panel(), panel) << distance;
    }
    // The last drag pulled past the end, so the page must have come back to the middle and not
    // rest where it was let go.
    EXPECT_NEAR(Finger::CenterOf(Finger::Shown("OptionsPanel")).x, 360, 0.5f);

    // Starts from OPTIONS, so one page turned by a drag of +240 leads to HOME.
    Finger::Drag({360, 400}, {600, 400}, 0);
    EXPECT_EQ(Panel(), LobbyPanel::HOME) << "a flick within one frame";
}

TEST_F(LobbyFrameTest, TheBackKeyClosesPopupsAndThenAsksToQuit) {
    EnterWith({});
    Click("TopBar/Energy");
    Finger::Press(Key::Escape);
    // One press may do one thing: it closes the energy popup and must not open the exit popup as
    // well.
    EXPECT_FALSE(FindShown("EnergyPopup") || FindShown("ExitPopup"));
    Finger::Press(Key::Escape);
    Rest();
    // The start button is still shown, but the exit popup has to cover it.
    EXPECT_FALSE(Finger::CanReach(Finger::Shown("Start")));
    Click("ExitPopup/Quit");
    EXPECT_TRUE(engine->IsQuitting());
}

TEST_F(LobbyFrameTest, TheBackKeyWaitsWhileALobbyRequestRuns) {
    EnterWith({});
    Click("TopBar/Energy");
    // A server slower than a frame: the panel stays over the lobby until the reply.
    DravData::Instance()->NetworkLoading(true);
    // Pressed twice because the first press could close the energy popup and the second could then
    // open the exit popup. The two checks below cover both.
    for (int i = 0; i < 2; ++i) Finger::Press(Key::Escape);
    Rest();
    EXPECT_TRUE(FindShown("EnergyPopup")) << "nothing closes behind the wait";
    EXPECT_FALSE(FindShown("ExitPopup")) << "nor opens";
    DravData::Instance()->NetworkLoading(false);
    Finger::Press(Key::Escape);
    EXPECT_FALSE(FindShown("EnergyPopup"));
}

TEST_F(LobbyFrameTest, StartIsSentOnceHoweverOftenItIsTappedAndAgainAfterAFailure) {
    EnterWith({}, [](server::Account& account) {
        // Energy for exactly one start, with the refresh time set as late as an int allows so that
        // no refill disturbs the count.
        account.energy.energy = 2, account.energy.energy_refresh_timestamp = INT_MAX;
    });
    EXPECT_EQ(TextOf("Start/Row"), "x2");
    // An empty scene stands in for the run, so leaving the lobby can be observed without building
    // a game.
    Scenes::Instance().Register("MainScene", [] {});
    FailRequests("chapter/start");
    Click("Start");
    EXPECT_TRUE(TakeRequestErrors());

    // Held as a Ref because the loop below keeps tapping until the lobby is gone, and it tests the
    // button before each tap.
    const Ref<Button> button = Finger::Shown("Start").Get<Button>();
    button->OnPointerClick();
    EXPECT_FALSE(Finger::CanReach(Finger::Shown("EquipmentTab"))) << "no item may change while the run is asked for";
    ASSERT_TRUE(RunUntil([&] {
        // Past the panels that cover the button.
        if (button) button->OnPointerClick();
        return Scenes::Instance().CurrentName() != "Lobby";
    }));
    // One request that failed and one that got through, whatever the number of taps. The failed
    // one costs nothing and the other takes 2, which leaves 0 of the 2 energy.
    EXPECT_EQ(Requests("chapter/start").size(), 2u);
    EXPECT_EQ(ServerAccount().energy.energy, 0);
}

TEST_F(LobbyFrameTest, StartOffersEnergyOrRoomInsteadWhenEitherIsShort) {
    EnterWith({MakeItem(AXE)}, [](server::Account& account) {
        // Both obstacles are set at once: 1 energy is too little for a start, and one axe fills an
        // inventory of 1. Energy is met first, and the missing room shows only after energy has
        // been bought.
        account.energy.energy = 1;
        account.energy.energy_refresh_timestamp = INT_MAX;
        account.item.inventory_max = 1;
    });
    Click("Start");
    Click("EnergyPopup/Buy");
    ExpectCurrenciesOfServer();
    // The 1 energy left plus the 20 that were bought.
    EXPECT_EQ(TextOf("TopBar/Energy"), "21");

    Click("Start");
    EXPECT_TRUE(FindShown("ExpandPopup"));
    EXPECT_FALSE(TakeRequestErrors());
    EXPECT_THAT(Requests("chapter/start"), testing::IsEmpty());
}

TEST_F(LobbyFrameTest, HostileNumbersInRepliesLeaveTheSumsOfTheScreensWhole) {
    // The lowest int as capacity has to appear as 0 in the popup.
    EnterWith({}, [](server::Account& account) { account.item.inventory_max = INT_MIN; });
    Click("Start");
    ASSERT_TRUE(FindShown("ExpandPopup"));
    EXPECT_THAT(Finger::Shown("ExpandPopup").Get<Popup_InventoryMax>()->_txtInventory->GetText(),
                testing::EndsWith("/0"));
    // TakeErrors is used here because TakeRequestErrors skips the line about a full inventory,
    // which is the very line expected.
    EXPECT_THAT(TakeErrors(), testing::ElementsAre("인벤토리가 가득 찼습니다."));

    EnterWith({}, [](server::Account& account) { account.item.inventory_max = 50; });
    Scenes::Instance().Register("MainScene", [] {});
    ResponseChapterStart start;
    start.energy_info.energy = INT_MIN;
    // Armed with status 200 and a prepared body, so the game treats it as a successful start that
    // carries an extreme energy value. The run must still begin, with the stored energy at 0.
    FailRequests("chapter/start", 1, {200, ToJson(start)});
    Click("Start");
    WaitForScene("MainScene");
    EXPECT_EQ(GameUserData::Instance()->_energy.energy, 0);
}

TEST_F(LobbyFrameTest, TheBarCountsDownToARefillAndThenShowsIt) {
    EnterWith({}, [](server::Account& account) {
        // Dates the payment so that the refill falls due 20 seconds after registration. The bar
        // therefore shows 18 with less than a minute to go, and running 30 seconds passes the
        // refill and gives 19.
        account.PayEnergy(2, account.user.reg_timestamp - server::ENERGY_SECONDS + 20);
    });
    EXPECT_EQ(TextOf("TopBar/Energy"), "18");
    EXPECT_THAT(TextOf("Refill"), testing::StartsWith("00:00:"));
    RunFor(30);
    EXPECT_EQ(TextOf("TopBar/Energy"), "19");
}

TEST_F(LobbyFrameTest, SoundAndLanguageSurviveARestartAndThePoliciesOpen) {
    EnterWith({});
    std::vector<std::string> pages;
    Device::PageOpened().Add(nullptr, [&](const std::string& url) { pages.push_back(url); });
    // The order matters: the options page has to be open before its buttons can be tapped, and
    // Language opens the popup that holds Korean.
    for (const char* button : {"OptionsTab", "Terms", "Privacy", "Sound", "Language", "LanguagePopup/Korean"})
        Click(button);
    EXPECT_THAT(pages, testing::ElementsAre(testing::EndsWith("/ts.html/"), testing::EndsWith("/pp.html")));
    EXPECT_EQ(TextOf("ShopTab"), "상점");

    // Enters again without tapping any option, so the language and the muted sound can only come
    // from what was saved. Music stays at 1 because only Sound was tapped.
    EnterLobby();
    Rest();
    EXPECT_EQ(TextOf("OptionsPanel/Language"), "한국어");
    EXPECT_EQ(TextOf("OptionsPanel/Sound/Label"), "꺼짐");
    EXPECT_EQ(SoundManager::Instance()->SoundVolume(), 0);
    EXPECT_EQ(SoundManager::Instance()->MusicVolume(), 1);
}

TEST_F(LobbyFrameTest, TheSurveySendsItsTenAnswersPaysOnceAndOutlastsAFailure) {
    EnterWith({});
    EXPECT_FALSE(FindShown("Survey"));
    ReturnFromAWonRun();
    // The first Yes accepts the survey and the next two answer questions. Closing it there must
    // not count as done, so the next won run offers it again from question 1.
    for (const char* button : {"Survey/Yes", "Survey/Yes", "Survey/Yes", "Survey/Close"}) Click(button);
    EXPECT_FALSE(FindShown("Survey"));

    ReturnFromAWonRun();
    Click("Survey/Yes");
    for (int i = 1; i <= 10; ++i) {
        EXPECT_THAT(TextOf("SurveyQuestion"), HasSubstr(fmt::format("({}/10)", i)));
        // Yes on questions 3, 6 and 9, which gives the ones in the list [0,0,1,0,0,1,0,0,1,0]
        // checked below.
        Click(i % 3 == 0 ? "Survey/Yes" : "Survey/No");
    }
    Click("SurveyEnd/Confirm");
    FailRequests("set_survey");
    Click("SurveyReward/Confirm");
    EXPECT_TRUE(TakeRequestErrors());
    // Two taps with no frame between them, so the second comes before any reply to the first.
    for (int i = 0; i < 2; ++i) Finger::Shown("SurveyReward/Confirm").Get<Button>()->OnPointerClick();
    Rest();

    EXPECT_EQ(Requests("set_survey").size(), 2u) << "the failed one, and one for both taps";
    EXPECT_THAT(Requests("set_survey").back().body, HasSubstr("[0,0,1,0,0,1,0,0,1,0]"));
    ExpectCurrenciesOfServer();
    // The 2,000 jewels from EnterWith plus a single reward of 500.
    EXPECT_EQ(TextOf("TopBar/Jewels"), "2500");
    ReturnFromAWonRun();
    EXPECT_FALSE(FindShown("Survey"));
}

TEST_F(LobbyFrameTest, ASurveyRewardWhoseReplyIsLostIsToldAndTheBarShowsTheServersJewels) {
    EnterWith({});
    ReturnFromAWonRun();
    // One Yes to accept the survey and ten as answers.
    for (int i = 0; i < 11; ++i) Click("Survey/Yes");
    Click("SurveyEnd/Confirm");
    // The server carries out the request and only its answer is lost, so the survey counts as done
    // there although the game sees an error.
    DropReplies("set_survey");
    Click("SurveyReward/Confirm");
    EXPECT_THAT(TakeErrors(), testing::Not(testing::IsEmpty()));
    EXPECT_EQ(NoticesShown(), 1u);
    EXPECT_EQ(ServerAccount().user.survey, 1);
    ExpectCurrenciesOfServer();

    Click("SurveyReward/Confirm");
    EXPECT_FALSE(FindShown("Survey"));
    ExpectCurrenciesOfServer();
}

TEST_F(LobbyFrameTest, TheSurveyTakesTheBackKeyBeforeTheLobbyAsksToQuit) {
    EnterWith({});
    std::vector<const char*> toTheReward(11, "Survey/Yes");
    toTheReward.push_back("SurveyEnd/Confirm");
    // Three points at which to press the key: the invitation itself, the second question, and the
    // reward page after all ten answers. Only the last has a full set of answers, hence the single
    // request expected below.
    for (const auto& way : {std::vector<const char*>{}, {"Survey/Yes", "Survey/No"}, toTheReward}) {
        ReturnFromAWonRun();
        for (const char* button : way) Click(button);
        Finger::Press(Key::Escape);
        Rest();
        EXPECT_FALSE(FindShown("Survey") || FindShown("ExitPopup")) << way.size();
    }
    EXPECT_EQ(Requests("set_survey").size(), 1u) << "the answers given to the end are kept";
    Finger::Press(Key::Escape);
    Rest();
    EXPECT_TRUE(FindShown("ExitPopup"));
}

}  // namespace
}  // namespace drav
