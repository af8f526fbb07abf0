/*
 * Checks in a running arena how abilities, blessings, harmful states, ability cards and skill
 * books act on the hero and on dummies. `Learn` grants an ability directly through the select
 * manager, while other tests go through `Blessing`, the effect manager or taps on the cards. Most
 * then let game time pass and compare fields with values worked out from the table rows. Those
 * rows are the game's own, so a test that writes to one changes what the game reads next.
 */
#include "combat/effects/blessing.h"
#include "combat/effects/skill_book.h"
#include "combat/effects/state_effect_manager.h"
#include "combat/projectiles/inside_damage_bullet.h"
#include "engine/physics/collider.h"
#include "engine/ui/text.h"
#include "run/drop_item_manager.h"
#include "run/game_manager.h"
#include "run/hud/in_game_top.h"
#include "run/hud/select_cell.h"
#include "run/hud/state_ui_cell.h"
#include "run/ingame_bucket.h"
#include "run/select_manager.h"
#include "support/arena_test.h"
#include "tables/local_data_reader.h"

#include <set>

namespace drav {
namespace {

using Type = StateEffectType;

class EffectsTest : public ArenaTest {
protected:
    static StateEffectManager& Effects() { return *StateEffectManager::Instance(); }
    // The reference leads into the shared table and can be written through; the type must have a
    // row.
    static BuffSpec& Row(Type type) { return *LocalDataReader::GetBuffSpec(type); }

    // `SetAbility` wants a card as well as a row, so the first card is given the ability's name by
    // hand, without a deal.
    static void Learn(Type type) {
        SelectCell& card = *SelectManager::Instance()->_selectCell.front();
        card._explanation = Row(type).SkillName;
        SelectManager::Instance()->SetAbility(Hero(), Row(type), card);
    }
};

TEST_F(EffectsTest, AnAbilityGrowsFromTheDefaultAndLeavesTheDrawAtItsHighestLevel) {
    const BuffSpec& row = Row(Type::MoveSpeedUp);
    // The flag is checked before every step, so it has to turn true with the last level and not
    // sooner.
    for (int level = 1; level <= row.MaxLv; ++level) {
        EXPECT_FALSE(row.isSelectEnd);
        Learn(Type::MoveSpeedUp);
        // Levels add up on the default instead of multiplying: with a `Value1` of 10, level 2
        // gives 1.2 times the default speed, not 1.21.
        EXPECT_FLOAT_EQ(Hero()._moveSpeed, Hero()._defaultMoveSpeed * (1 + row.Value1 * level / 100));
    }
    EXPECT_TRUE(row.isSelectEnd);
}

TEST_F(EffectsTest, ABlessingCountsDownCanBeRenewedAndRestoresTheStat) {
    const BuffSpec& row = Row(Type::CriticalPowerUp);
    Blessing{.type = Type::CriticalPowerUp, .icon = Sprite("abilities/CriticalPowerUp")}.GiveTo(Hero());
    // Leaves 5.5 seconds, midway between two whole seconds, so that a small timing difference
    // cannot change the "00:05" expected below.
    RunFor(row.Time - 5.5f);
    EXPECT_EQ(Hero()._criticalPower, Hero()._defaultCriticalPower + row.Value1);
    EXPECT_EQ(Active<StateUiCell>().at(0)->_txtTimer->GetText(), "00:05");

    Blessing{.type = Type::TimerReset}.GiveTo(Hero());
    // If the reset had not renewed the countdown, the blessing would have ended 5.5 seconds into
    // this wait. About one second is left afterwards, and the next 1.1 seconds pass its end.
    RunFor(row.Time - 1);
    EXPECT_GT(Hero()._criticalPower, Hero()._defaultCriticalPower);
    RunFor(1.1f);
    EXPECT_EQ(Hero()._criticalPower, Hero()._defaultCriticalPower);
    EXPECT_THAT(Active<StateUiCell>(), testing::IsEmpty());
}

TEST_F(EffectsTest, PoisonTicksEachSecondAndSomeEffectsAreRefused) {
    EnemyActor& dummy = SpawnDummy({0, 0, 8});
    Effects().AddEffect(
        &dummy, {.buffType = StateBuffType::DeBuff, .effectType = Type::Poisoning, .duration = 3.5f, .val1 = 7});
    Effects().AddEffect(
        &dummy,
        {.buffType = StateBuffType::DeBuff, .effectType = Type::Stun, .duration = 9, .stateType = StateType::Super});
    Effects().AddEffect(&dummy, {.buffType = StateBuffType::Buff, .effectType = Type::Tornado, .duration = 9});
    EXPECT_EQ(TakeErrors().size(), 1u);
    RunFor(6);
    // A poison of 3.5 seconds ticks three times, and 3 times 7 is 21.
    EXPECT_EQ(dummy._hp, 1000 - 21);
    // The stun was to last 9 seconds, so its absence after 6 means that it was refused; the poison
    // has simply run out.
    EXPECT_FALSE(Effects().FindEffect(dummy, Type::Stun) || Effects().FindEffect(dummy, Type::Poisoning));
}

TEST_F(EffectsTest, EachActiveAbilityHurtsMonstersAndRestsWhileTheHeroIsDead) {
    std::vector<EnemyActor*> ring;
    // Eight dummies at steps of 45 degrees surround the hero, so an ability finds a target in
    // whatever direction it goes. Their great health keeps them alive through all five abilities.
    for (int i = 0; i < 8; ++i) ring.push_back(&SpawnDummy(AngleAxis(45.0f * i, UP) * FORWARD * 2.5f, 1e6f));
    const auto health = [&] {
        double sum = 0;
        for (const EnemyActor* dummy : ring) sum += dummy->_hp;
        return sum;
    };
    for (const Type type : {Type::WeaponThrow, Type::ThunderStroke, Type::ShockWave, Type::IceWave, Type::PoisonFire}) {
        SCOPED_TRACE(Row(type).SkillName);
        // Kills the hero and clears its effects so that the ability of the previous round cannot
        // add to this one. The 6 seconds let damage that is still under way finish before `before`
        // is measured.
        Hero()._hp = 0;
        StateEffectManager::Instance()->ClearEffect(Hero());
        RunFor(6);
        const double before = health();
        Hero()._hp = Hero()._hpMax;
        Learn(type);
        RunFor(4);
        EXPECT_LT(health(), before);

        Hero()._hp = 0;
        RunFor(6);
        const double atRest = health();
        RunFor(12);
        // Exact equality is meant: after the 6 seconds of settling, not a single hit may land in
        // 12 more.
        EXPECT_EQ(health(), atRest);
        // Health alone brings the ability back; it is not learned a second time.
        Hero()._hp = Hero()._hpMax;
        RunFor(8);
        EXPECT_LT(health(), atRest);
    }
}

TEST_F(EffectsTest, FireWalkBurnsOnlyWhereTheHeroHasWalked) {
    Learn(Type::FireWalk);
    RunFor(1);
    EXPECT_THAT(Active<InsideDamageBullet>(), testing::IsEmpty());
    const EnemyActor& dummy = SpawnDummy({0, 0, 9});
    Finger::Drag({360, 210}, {450, 210}, 40);
    ASSERT_THAT(Active<InsideDamageBullet>(), testing::Not(testing::IsEmpty()));
    // The drag need not lead the hero past the dummy, so the newest fire is moved onto it.
    Active<InsideDamageBullet>().back()->Self().SetPosition(dummy.Position());
    RunFor(1.3f);
    // The damage is that of a single burn, rounded down: an attack of 55 with a `Value1` of 30
    // would give 16.
    EXPECT_EQ(1000 - dummy._hp, std::floor(Hero()._attackPower * (Row(Type::FireWalk).Value1 * 0.01f)));
}

TEST_F(EffectsTest, CardsNeverRepeatAndSpareOnesAreHidden) {
    SelectManager& choice = *SelectManager::Instance();
    const auto deal = [&] {
        Finger::Press(Key::C);
        std::set<std::string> names;
        // `insert` reports false in `second` when the name is already in the set, which exposes a
        // repeated card.
        for (const SelectCell* card : Active<SelectCell>()) EXPECT_TRUE(names.insert(card->_explanation).second);
        return names.size();
    };
    // Cards are drawn at random, so one deal without a repeat would prove little.
    for (int i = 0; i < 30; ++i) EXPECT_EQ(deal(), 3u);
    EXPECT_EQ(Time::Scale(), 0);

    // Marks every ability except Luck as used up, which leaves a single card to offer.
    for (BuffSpec* row : LocalDataReader::GetBuffSpecs()) row->isSelectEnd = row->SkillType != Type::Luck;
    EXPECT_EQ(deal(), 1u);
    RunFor(1);
    Finger::Tap("AbilityChoice/Card1");
    EXPECT_EQ(choice._luckLevel, 1);
    EXPECT_EQ(Time::Scale(), 1);

    Row(Type::Luck).isSelectEnd = true;
    EXPECT_EQ(deal(), 0u);
    // With no card to tap, a deal that stopped time would never let it run again.
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(EffectsTest, AForcedLevelBeyondTheTableDoesNoHarm) {
    // Two more levels than the table has rows, so that the last calls surely go past its end.
    const int levels = static_cast<int>(LocalDataReader::Tables().HeroExp.size()) + 2;
    for (int i = 0; i < levels; ++i) InGameTop::Instance()->ForceLevelUp();
    EXPECT_EQ(InGameTop::Instance()->GetLevel(), 1 + levels);
}

TEST_F(EffectsTest, TwoLevelsInOneFrameGiveTwoChoices) {
    for (int i = 0; i < 2; ++i) InGameTop::Instance()->ForceLevelUp();
    for (int i = 0; i < 2; ++i) {
        RunFor(2);
        // Time must stand still again on the second pass, which shows that the second choice
        // opened after the first was taken.
        ASSERT_EQ(Time::Scale(), 0);
        Finger::Tap("AbilityChoice/Card1");
    }
    RunFor(2);
    EXPECT_THAT(SelectManager::Instance()->_learnSkills, testing::SizeIs(2));
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(EffectsTest, ABlessingLearnedAsAnAbilityLosesItsCountdown) {
    Blessing{.type = Type::AttackPowerUp, .icon = Sprite("abilities/AttackPowerUp")}.GiveTo(Hero());
    ASSERT_THAT(Active<StateUiCell>(), testing::SizeIs(1));
    Learn(Type::AttackPowerUp);
    Step();
    EXPECT_THAT(Active<StateUiCell>(), testing::IsEmpty());
}

TEST_F(EffectsTest, TheShockWavePushesByItsRowsFourthValue) {
    const auto push = [&](float strength, StateType stateType) {
        EnemyActor& dummy = SpawnDummy({0, 0, 3});
        dummy._stateType = stateType;
        Row(Type::ShockWave).Value4 = strength;
        Learn(Type::ShockWave);
        // Clears the hero's effects straight after learning, so that the distance measured comes
        // from what the learning itself set off.
        Effects().ClearEffect(Hero());
        RunFor(1);
        // The dummy starts 3 in front of the centre, so subtracting 3 leaves only the push.
        const float distance = dummy.Position().z - centre.z - 3;
        Kill(dummy);
        return distance;
    };
    const float unit = push(1, StateType::Basic);
    EXPECT_GT(unit, 0.5f);
    // Comparing with the push of strength 1 keeps the test free of a fixed distance: if that is
    // 0.8, strength 3 must give about 2.4.
    EXPECT_NEAR(push(3, StateType::Basic), 3 * unit, 0.1f);
    EXPECT_NEAR(push(3, StateType::Super), 0, 0.01f);
}

TEST_F(EffectsTest, ASkillBookRestsChasesTheHeroAndGivesItsGiftOnce) {
    // Builds the pool entry for one kind of book. The body and trigger are assigned by hand
    // because the object is put together in code.
    const auto book = [](const char* name, Type type) {
        return ObjectInfo{{name, [type](Object& object) {
                               auto& item = object.Add<SkillBook>();
                               item._type = type;
                               item._body = &object.AddChild("Body");
                               item._trigger = &object.Add<Collider>(Shape::Sphere(1), Collider::Trigger);
                           }}};
    };
    Template("Books", [&](Object& root) {
        root.Add<ItemPool>()._prefabInfos = {book("Might", Type::AttackPowerUp), book("Blank", Type::Curse),
                                             book("Level", Type::LevelUp)};
    }).Instantiate();
    const std::size_t equipment = IngameBucket::Instance()->_equipments.size();
    for (const char* name : {"Might", "Blank", "Level"})
        DropItemManager::Instance()->DropItem(centre + FORWARD * 5.0f, 2, name, true);

    RunFor(1.6f);
    // After 1.6 seconds all three books must still be there, and 0.7 seconds later all must be
    // taken.
    EXPECT_THAT(Active<SkillBook>(), testing::SizeIs(3));
    RunFor(0.7f);
    EXPECT_THAT(Active<SkillBook>(), testing::IsEmpty());
    EXPECT_GT(Hero()._attackPower, Hero()._defaultAttackPower);
    // Level 2 and not 3 shows that the book gave its level a single time.
    EXPECT_EQ(InGameTop::Instance()->GetLevel(), 2);
    EXPECT_EQ(IngameBucket::Instance()->_equipments.size(), equipment);
}

}  // namespace
}  // namespace drav
