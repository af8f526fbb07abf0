/*
 * Takes the HUD of a run through its screens in each language and passes them to ExpectGoodLooks
 * under a name made of the language and the screen. The tests tap and press keys as a player
 * would, but also write run state directly to reach a screen sooner. WaitAndLook waits until a
 * named object shows and then lets a little more time pass before looking. Errors that a test
 * provokes on purpose are taken with TakeErrors before it goes on.
 */
#include "engine/services/games_service.h"
#include "engine/services/sample_ads.h"
#include "engine/ui/button.h"
#include "run/hud/hud_test.h"
#include "run/select_manager.h"
#include "support/looks.h"
#include "tables/local_data_reader.h"

namespace drav {
namespace {

class RunLooksTest : public HudTest, public testing::WithParamInterface<SystemLanguage> {
protected:
    // Runs before the test body, so the language is already set when a test calls Launch or
    // StartRun.
    RunLooksTest() { language = GetParam(); }

    void Look(std::string_view name) { ExpectGoodLooks(fmt::format("run-{}-{}", LanguageName(GetParam()), name)); }

    void WaitAndLook(const std::string& shown, std::string_view name) {
        WaitFor(shown, 15);
        RunFor(0.7f);
        Look(name);
    }

    // Fills the lists with 12,345 coins, the stones 31 to 35 and every row of the item table, so
    // that the popups are seen with long contents.
    static void CollectOneOfEverything() {
        Collect(ItemCategory::Coin, 0, 12'345);
        for (int stone = 31; stone <= 35; ++stone) Collect(ItemCategory::Stone, stone);
        for (const ItemList& item : LocalDataReader::Tables().ItemList) Collect(ItemCategory::Equipment, item.Index);
    }
};

TEST_P(RunLooksTest, TheTitleAndTheLessons) {
    Launch();
    GamesService::Instance().failuresLeft = 5;
    WaitAndLook("Popup_LoginError", "title-error");
    TakeErrors();
    SignIn();
    WaitAndLook("Prompt", "title");
    Finger::Tap("Title/Start");
    RunFor(0.2f);
    Look("loading");

    StartRun([](server::Account& account) { account.user.tutorial_step = 0; });
    WaitAndLook("Dialogue", "lesson-1");
    StartRun([](server::Account& account) { account.user.tutorial_step = 2; });
    RunFor(1);
    FillFever();
    WaitAndLook("FeverLesson", "lesson-3");
    StartRun([](server::Account& account) { account.user.tutorial_step = 3; });
    WaitAndLook("Dialogue", "lesson-4");
    RunFor(3.3f);
    Look("lesson-5");
    RunFor(3);
    ActorManager::Instance()->_moveNextRoom = true;
    Hero()._hp = std::floor(Hero()._hpMax / 2);
    WaitAndLook("Dialogue", "lesson-6");
}

TEST_P(RunLooksTest, TheAbilityCardsAndThePause) {
    StartRun();
    Finger::Press(Key::Escape);
    WaitAndLook("PausePopup", "pause-empty");
    Finger::Tap("Resume");

    // The first card is taken each time, so the twelfth choice is seen with eleven abilities
    // already picked. The padding gives choice-01 to choice-12, which sort in order.
    for (int level = 1; level <= 12; ++level) {
        SelectManager::Instance()->OnViewSelect();
        WaitAndLook("AbilityChoice", fmt::format("choice-{:02}", level));
        Finger::Tap("Card1");
        RunFor(0.4f);
        if (level == 1) Look("chosen");
    }
    CollectOneOfEverything();
    Finger::Press(Key::Escape);
    WaitAndLook("PausePopup", "pause");
}

TEST_P(RunLooksTest, TheRevivalsAndBothResults) {
    StartRun();
    FillFever();
    WaitAndLook("FeverNotice", "fever-ready");
    Display()._bossNotification->SetActive(true);
    WaitAndLook("BossBanner", "boss");
    // Hidden by hand because it was shown by hand; otherwise it could stay in the pictures that
    // follow.
    Display()._bossNotification->SetActive(false);
    KillHero();
    WaitAndLook("RevivalPopup", "revival-ad");
    Finger::Tap("ReviveAd");
    WaitAndLook("SampleAd", "ad");
    RunFor(SampleAds::REWARD_SECONDS);
    Finger::Tap("SampleAd/Close");
    KillHero();
    WaitAndLook("RevivalPopup", "revival-jewels");
    Finger::Tap("RevivalPopup/Cancel");
    WaitAndLook("ResultPopup", "defeat");

    StartRun();
    CollectOneOfEverything();
    // All four failures are used up by the time Retry can be tapped, so the tap gets through and
    // brings the victory popup.
    FailRequests("chapter/end", 4);
    GameManager::Instance()->GameOver(true);
    WaitAndLook("EndRetryPopup", "end-sending");
    // Once it has stopped trying by itself.
    ASSERT_TRUE(RunUntil(
        [] {
            const Object* retry = Finger::FindShown("EndRetryPopup/Retry");
            return retry && retry->Get<Button>()->IsInteractable();
        },
        15));
    WaitAndLook("EndRetryPopup", "end-retry");
    TakeErrors();
    Finger::Tap("EndRetryPopup/Retry");
    WaitAndLook("ResultPopup", "victory");
}

// Three tests in two languages make six, each named after its language instead of a bare index.
INSTANTIATE_TEST_SUITE_P(InBothLanguages, RunLooksTest,
                         testing::Values(SystemLanguage::English, SystemLanguage::Korean),
                         [](const auto& info) { return std::string(LanguageName(info.param)); });

}  // namespace
}  // namespace drav
