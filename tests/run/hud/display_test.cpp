/*
 * Checks the display of a running chapter by tapping, collecting items and letting time pass, then
 * reading texts, places and visibility through Finger. The fixture starts a real run and quiets
 * its fight, so that the outcome depends on the display's own timing. Many tests look once shortly
 * before a moment and once shortly after it. Their waits add up, so changing one shifts the checks
 * that follow.
 */
#include "combat/effects/state_effect_manager.h"
#include "engine/render/world/world_text.h"
#include "engine/ui/slider.h"
#include "run/drop_item_manager.h"
#include "run/hud/hud_test.h"
#include "run/hud/in_game_top.h"
#include "run/hud/txt_damage.h"
#include "run/hud/ui_navigation.h"
#include "run/room.h"
#include "tables/local_data_reader.h"

namespace drav {
namespace {

class DisplayTest : public HudTest {
protected:
    // StartRun has to come first: the spawn handler and the hero's attack power belong to objects
    // of the run that it enters.
    DisplayTest() {
        StartRun();
        // No fight gets in the way: the monsters stand still, and the whirl does no harm.
        ActorManager::Instance()->SpawnMonsterHandler.Add(nullptr, [](Actor& monster) { monster.SetEnabled(false); });
        Hero()._attackPower = 0;
    }

    // The level must have a row in the table, since the result is dereferenced. Past the last
    // level there is none, which ends the loop in the level test.
    static int ExpFor(int level) { return LocalDataReader::GetHeroExpSpec(level)->Exp; }

    // The wait is two fixed frames short of the gap, to allow for the taps themselves. The closing
    // 0.3 s is longer than a double tap may take, so the next call's first tap does not pair with
    // this one's last.
    void TapAgainAfter(float seconds) {
        Finger::TapAt({360, 700});
        RunFor(seconds - 2 * Engine::FIXED_FRAME);
        Finger::TapAt({360, 700});
        RunFor(0.3f);
    }
};

TEST_F(DisplayTest, ADoubleTapStartsAFullFeverWhichDrainsAndCanStartByItself) {
    // Each attempt lacks one condition: first the taps are quick but the meter is empty, then it
    // is full but 0.25 s is too slow. Only the third has both.
    TapAgainAfter(0.15f);
    EXPECT_FALSE(Display()._isFeverOn);
    FillFever();
    TapAgainAfter(0.25f);
    EXPECT_TRUE(Finger::FindShown("Fever/Ready"));
    EXPECT_FALSE(Display()._isFeverOn);
    TapAgainAfter(0.15f);
    EXPECT_TRUE(Display()._isFeverOn);
    EXPECT_EQ(IngameBucket::Instance()->_feverPoint, 0);

    Finger::Tap("AutoFever");
    // The meter drains in _feverMax / _feverMinus seconds. If that were 10, the 0.3 s already run
    // after the tap plus 9.4 s makes 9.7 s, with fever still on; 0.6 s more makes 10.3 s, and it
    // is over.
    RunFor(Hero()._feverMax / Hero()._feverMinus - 0.6f);
    EXPECT_TRUE(Finger::FindShown("FeverEffect"));
    RunFor(0.6f);
    EXPECT_FALSE(Display()._isFeverOn);
    EXPECT_FALSE(Finger::FindShown("FeverEffect"));
    FillFever();
    EXPECT_TRUE(Display()._isFeverOn);
}

TEST_F(DisplayTest, NoticesTakeTurnsAndANewWaveBannerReplacesTheLast) {
    RunFor(1.5f);
    ActorManager::Instance()->LoadWaveHandler(7);
    FillFever();
    Display().SkillExplanationHandler("explained");
    Display().AddSkillExText();
    // Counted from the wave 7 banner, the checks fall at 1.9, 2.9, 4.9 and 5.2 s. The banner is
    // still up at 1.9 s, so it has its full time and does not inherit the remainder of the one it
    // replaced.
    RunFor(1.9f);
    EXPECT_EQ(Finger::TextOf("WaveBanner"), "Wave 7");
    RunFor(1);
    EXPECT_FALSE(Finger::FindShown("WaveBanner"));
    EXPECT_TRUE(Finger::FindShown("FeverNotice"));
    EXPECT_FALSE(Finger::FindShown("AbilityNotice"));
    RunFor(2);
    EXPECT_FALSE(Finger::FindShown("FeverNotice"));
    EXPECT_EQ(Finger::TextOf("AbilityNotice"), "explained");
    RunFor(0.3f);
    EXPECT_FALSE(Finger::FindShown("AbilityNotice"));
}

TEST_F(DisplayTest, EachArrivalGivesAtMostOneLevelAndTheLastLevelIsHarmless) {
    InGameTop& top = *InGameTop::Instance();
    // Enough for two levels, but one arrival gives only level 2 and the surplus is kept. The next
    // single point completes level 3 and leaves 1 towards level 4, which the slider shows.
    Collect(ItemCategory::Exp, 0, ExpFor(2) + ExpFor(3));
    EXPECT_EQ(Finger::TextOf("Level"), "Level 2");
    WaitFor("AbilityChoice");
    Finger::Tap("Card1");
    Collect(ItemCategory::Exp, 0, 1);
    EXPECT_EQ(top.GetLevel(), 3);
    EXPECT_FLOAT_EQ(top._expSlider->Value(), 1.0f / static_cast<float>(ExpFor(4)));

    while (LocalDataReader::GetHeroExpSpec(top.GetLevel() + 1)) top.ForceLevelUp();
    // One step beyond the last row of the table; the level it leaves must then withstand a million
    // points.
    top.ForceLevelUp();
    const int highest = top.GetLevel();
    Collect(ItemCategory::Exp, 0, 1'000'000);
    EXPECT_EQ(top.GetLevel(), highest);
}

TEST_F(DisplayTest, LootIsCreditedWhenItsIconReachesTheCounter) {
    DropItemManager::Instance()->DropCoin(Hero().Position(), 30, true);
    ASSERT_TRUE(RunUntil([] { return Finger::FindShown("UICoinPrefab"); }, 2));
    // The reference is kept because the icon is switched off on arrival and could no longer be
    // looked up among the shown objects.
    const Object& icon = Finger::Shown("UICoinPrefab");
    RunFor(0.5f);
    EXPECT_EQ(Finger::TextOf("Coins"), "0");
    RunFor(0.15f);
    EXPECT_EQ(Finger::TextOf("Coins"), "30");
    EXPECT_FALSE(icon.IsActive());
    EXPECT_LT(Length(Finger::CenterOf(icon) - Finger::CenterOf(Finger::Shown("Coins"))), 120);
}

TEST_F(DisplayTest, ADamageNumberRisesFadesAndReturns) {
    // Fetched before the number is created, so the test relies on the pool handing out this same
    // object next.
    auto& number = dynamic_cast<TxtDamage&>(*InGameUIPool::Instance()->Peek("TxtDamage"));
    Display().CreateDamageText({0, 2, 0}, "12", 2);
    RunFor(0.5f);
    EXPECT_TRUE(number.Self().IsActive());
    RunFor(0.55f);
    EXPECT_FALSE(number.Self().IsActive());
    // It started at height 2 and has risen by one unit.
    EXPECT_THAT(number.Position(), IsNear({0, 3, 0}));
    EXPECT_EQ(number._txtDamagePro->color.a, 0);
}

TEST_F(DisplayTest, ABlessingIsExplainedAndCountedDown) {
    StateEffectManager::Instance()->AddEffect(&Hero(), {.buffType = StateBuffType::Buff,
                                                        .effectType = StateEffectType::MoveSpeedUp,
                                                        .duration = 4,
                                                        .icon = Sprite("abilities/MoveSpeedUp"),
                                                        .explanation = "faster"});
    // Of 4 s, 3.5 remain here and the explanation is up. After 2 s more, 1.5 remain, shown as a
    // whole second, 00:01. At 4.5 s the cell is gone.
    RunFor(0.5f);
    EXPECT_EQ(Finger::TextOf("BuffCell"), "faster");
    RunFor(2);
    EXPECT_FALSE(Finger::FindShown("BuffCell"));
    EXPECT_EQ(Finger::TextOf("StateCell"), "00:01");
    RunFor(2);
    EXPECT_FALSE(Finger::FindShown("StateCell"));
}

TEST_F(DisplayTest, ArrowsPointToMonstersOutOfViewAndToTheOpenExit) {
    ActorManager& actors = *ActorManager::Instance();
    const UINavigation& navigation = *Display()._uiNavigation;
    ASSERT_TRUE(RunUntil([&] { return actors.GetMonsterCount() >= 3; }));
    // One monster close by, one far to the right and one far towards the bottom of the view. Icons
    // and arrows share the index of their monster.
    const Vec3 offsets[] = {{3, 0, 3}, {60, 0, 0}, {0, 0, -200}};
    for (std::size_t i = 0; i < std::size(offsets); ++i) {
        actors.GetMonsters()[i]->Self().SetPosition(Hero().Position() + offsets[i]);
    }
    Step();
    EXPECT_FALSE(navigation._enemyIcons[0]->Self().IsActive());
    EXPECT_GT(Finger::CenterOf(navigation._enemyIcons[1]->Self()).x, 660);
    // Turning RIGHT by the arrow's rotation gives the direction in which it points.
    EXPECT_THAT(navigation._enemyArrow[1]->Self().Rotation() * RIGHT, IsNear(RIGHT, 0.1f));
    EXPECT_THAT(navigation._enemyArrow[2]->Self().Rotation() * RIGHT, IsNear(-UP, 0.1f));

    EXPECT_FALSE(Finger::FindShown("ExitPointer"));
    GameManager::Instance()->LoadNextRoom();
    Step();
    EXPECT_FALSE(Finger::FindShown("EnemyPointer"));
    EXPECT_GT(Finger::CenterOf(Finger::Shown("ExitPointer/Arrow")).y, 1000);
}

}  // namespace
}  // namespace drav
