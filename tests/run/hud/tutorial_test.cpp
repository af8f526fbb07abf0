/*
 * Plays the lessons of the first runs and checks what they show, when they stop time and which
 * step the server has saved afterwards. StartAt begins a run at a chosen saved step, ExpectLesson
 * checks the lesson on the screen, and SavedStep reads the progress back. The tests then do what a
 * lesson asks for, or let it run out, and expect the saved step to rise by one. A saved step of 6
 * means that no lesson is left.
 */
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "run/hud/hud_test.h"
#include "run/hud/tutorial_manager.h"
#include "run/select_manager.h"
#include "tables/localization_manager.h"

namespace drav {
namespace {

/// Where the letters of a text stand on the screen.
Rect LettersOf(Text& text) {
    const Rect box = text.GetRect().ScreenBounds();
    // The text size is in the rectangle's own units, so it is scaled by how wide the rectangle is
    // on the screen: 100 units drawn 200 wide double a text of 30 by 10 to 60 by 20.
    const Vec2 size = text.TextSize() * (box.Width() / text.GetRect().Size().x);
    // The alignment is the share of the spare room that lies before the text. With 140 to spare,
    // 0.5 starts the letters 70 in from the edge.
    const Vec2 corner = box.min + (box.Size() - size) * text.Alignment();
    return {corner, corner + size};
}

class TutorialTest : public HudTest {
protected:
    void StartAt(int step) {
        StartRun([step](server::Account& account) { account.user.tutorial_step = step; });
    }

    // Settles before reading, since the step comes from the server's account and not from the
    // client's own copy.
    int SavedStep() {
        Settle();
        return ServerAccount().user.tutorial_step;
    }

    /// The lesson shows that text, has stopped time, and cannot be paused.
    void ExpectLesson(const char* key) {
        RunFor(1);
        EXPECT_EQ(Finger::TextOf("Dialogue"), LocalizationManager::Instance()->GetText(key));
        Finger::Press(Key::Escape);
        EXPECT_FALSE(Finger::FindShown("PausePopup"));
        EXPECT_EQ(Time::Scale(), 0);
    }
};

TEST_F(TutorialTest, TheFirstRunTeachesMovingAndTheFever) {
    StartAt(0);
    ExpectLesson("228");
    EXPECT_EQ(SavedStep(), 1);
    EXPECT_FALSE(Finger::FindShown("Auto"));

    // Counted after the save of step 1, so that the difference below covers the moving lesson
    // alone.
    const std::size_t requests = Requests("users").size();
    Input::PressPointer({360, 210});
    Step(2);
    Input::MovePointer({360, 260});
    RunFor(2.8f);
    EXPECT_EQ(Time::Scale(), 1);
    // Time runs again during the drag, but the lesson is not yet saved as learnt: that takes the
    // further second below, and then exactly one request.
    EXPECT_EQ(SavedStep(), 1);
    RunFor(1);
    Input::ReleasePointer({360, 260});
    EXPECT_EQ(SavedStep(), 2);
    EXPECT_EQ(Requests("users").size(), requests + 1);
    EXPECT_FALSE(Finger::FindShown("Dialogue"));

    FillFever();
    WaitFor("FeverLesson");
    EXPECT_EQ(Time::Scale(), 0);
    // The pause button still shows, but the lesson keeps a finger from reaching it.
    EXPECT_FALSE(Finger::CanReach(Finger::Shown("Pause")));
    Finger::Tap("FeverLesson/Fever");
    RunFor(1);
    EXPECT_TRUE(Display()._isFeverOn);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_EQ(SavedStep(), 3);
    EXPECT_FALSE(Finger::FindShown("Dialogue"));
}

TEST_F(TutorialTest, TheFeverLessonPointsAtTheButtonWithoutCoveringTheNotice) {
    StartAt(2);
    FillFever();
    WaitFor("FeverLesson");
    Text& notice = *Finger::Shown("FeverNotice").GetInChildren<Text>();
    const Image& finger = *Finger::Shown("FeverLesson/Finger").GetInChildren<Image>();
    // The finger bobs on real time while the lesson has stopped the run's.
    for (int frame = 0; frame < 60; ++frame) {
        // Compared with the letters and not with the whole text box, whose empty margins the
        // finger may overlap.
        const Rect covered = finger.GetRect().ScreenBounds().Intersection(LettersOf(notice));
        ASSERT_TRUE(covered.IsEmpty()) << "frame " << frame << ": " << covered.Width() << " by " << covered.Height();
        Step();
    }
}

TEST_F(TutorialTest, TheSecondRunTeachesTheAutoButtonsAndResting) {
    StartAt(3);
    ExpectLesson("231");
    EXPECT_FALSE(Finger::FindShown("AutoFever"));
    EXPECT_TRUE(Finger::CanReach(Finger::Shown("Auto")));
    RunFor(2.5f);
    EXPECT_EQ(SavedStep(), 4);
    ExpectLesson("232");
    EXPECT_TRUE(Finger::CanReach(Finger::Shown("AutoFever")));
    RunFor(2.5f);
    EXPECT_EQ(SavedStep(), 5);

    ActorManager::Instance()->_moveNextRoom = true;
    Step(5);
    EXPECT_FALSE(Finger::FindShown("Dialogue"));
    // Resting is taught only to a hurt hero, so nothing showed while health was full. Rounding
    // down keeps health whole: 85% of 101 leaves 85.
    Hero()._hp = std::floor(Hero()._hpMax * 0.85f);
    ExpectLesson("229");
    RunFor(2.7f);
    EXPECT_EQ(SavedStep(), 6);
    EXPECT_EQ(Time::Scale(), 1);
    // The manager is gone once the last lesson is saved, and a run started at step 6 has none
    // either.
    EXPECT_FALSE(TutorialManager::Instance());
}

TEST_F(TutorialTest, ARunResumesAtTheLessonAfterTheSavedStep) {
    StartAt(4);
    EXPECT_TRUE(Finger::FindShown("Auto"));
    ExpectLesson("232");
    StartAt(6);
    EXPECT_FALSE(TutorialManager::Instance());
    EXPECT_TRUE(Finger::CanReach(Finger::Shown("AutoFever")));
}

TEST_F(TutorialTest, TheFeverLessonWaitsForAnOpenAbilityChoice) {
    StartAt(2);
    // Opened before the fever fills, so that both want the screen; the lesson may come only after
    // a card is taken.
    SelectManager::Instance()->OnViewSelect();
    FillFever();
    WaitFor("AbilityChoice");
    Finger::Tap("Card1");
    WaitFor("FeverLesson");
    EXPECT_EQ(Time::Scale(), 0);
}

}  // namespace
}  // namespace drav
