/*
 * Checks the hero's figures and behaviour in a running arena: damage taken and dealt, equipment,
 * movement, healing, fever, charging and revival. Tests set the hero's fields directly to fix the
 * odds and amounts, then call a method or let time pass and compare the result. `ItemAbility` is
 * also tested alone, as its defence needs no arena.
 */
#include "combat/actors/atk_speed_and_range_up.h"
#include "combat/effects/hp_up.h"
#include "engine/ui/slider.h"
#include "foundation/sound_manager.h"
#include "run/hud/in_game_ui.h"
#include "run/ingame_bucket.h"
#include "run/select_level_up.h"
#include "support/arena_test.h"
#include "support/outfit.h"
#include "tables/local_data_reader.h"

namespace drav {
namespace {

using HeroTest = ArenaTest;
using enum AttackRangeType;
constexpr Vec2 STICK{360, 210};

TEST(ItemAbility, DefenceTakesFlatThenShareByRangeThenByRankAndLeavesAtLeastOne) {
    ItemAbility bare;
    EXPECT_EQ(bare.CalculateDefense(Melee, UnitType::Normal, 0.4f), 1);
    EXPECT_EQ(bare.CalculateDefense(Melee, UnitType::Normal, 2.5f), 2);
    // Halves go to the even neighbour: 2.5 becomes 2, but 3.5 becomes 4.
    EXPECT_EQ(bare.CalculateDefense(Melee, UnitType::Normal, 3.5f), 4);

    ItemAbility armour;
    const auto add = [&](ItemOptionType option, float value, const char* target) {
        armour.CalculationItem(static_cast<int>(option), value, target);
    };
    add(ItemOptionType::DefenseUnitTypeAdd, 20, "range");
    add(ItemOptionType::DefenseUnitTypeMuti, 0.5f, "range");
    add(ItemOptionType::DefenseUnitTypeAdd, 10, "elite");
    add(ItemOptionType::DefenseUnitTypeAdd, 99, "nobody");
    // From 100 the flat 20 leaves 80, half of that is 40, and the 10 for the elite target leaves
    // 30. The champion below gets 40, so that last bonus does not count for its rank. The 99 for
    // an unknown target changes nothing.
    EXPECT_EQ(armour.CalculateDefense(Range, UnitType::Boss, 100), 30);
    EXPECT_EQ(armour.CalculateDefense(Range, UnitType::Champion, 100), 40);
    EXPECT_EQ(armour.CalculateDefense(Melee, UnitType::Minion, 100), 100);
    EXPECT_EQ(armour.CalculateDefense(Range, UnitType::Boss, 5), 1);
}

TEST_F(HeroTest, EquipmentSetsTheStatsAndDropBonusesDoNotPileUp) {
    constexpr int WEAPON = 3, LEVEL = 5;
    EnterArena([](server::Account& account) {
        Outfit(account, 2, LEVEL, WEAPON);
        // Keeps only the first piece of the outfit, so that no other equipment adds to the figures
        // below.
        account.item.equip.equip.resize(1);
    });
    const ItemInfo& weapon = *LocalDataReader::GetItemInfoSpec(WEAPON, 2);
    EXPECT_EQ(Hero()._attackPower,
              std::floor(LocalDataReader::GetHeroSpec(1)->Atk + weapon.MOValue1 + weapon.IncValue * (LEVEL - 1)));
    EXPECT_EQ(Hero()._attackHitSpeed, 1 / weapon.MOValue2);
    EXPECT_EQ(Hero()._attackRange, weapon.MOValue3);

    const RoomSpec& row = *LocalDataReader::GetRoomSpec(1, 1).front();
    const float base = row.MCoinRate;
    ItemAbility lucky;
    lucky.AddAttackPassive(ItemAttackPassive::AddCoinDropPercent, 0.5f);
    lucky.CalculateCoinDropPercent();
    // The second call must not raise the rate again: 1.5 times the base is expected, not 2.25
    // times.
    lucky.CalculateCoinDropPercent();
    EXPECT_EQ(row.MCoinRate, base * 1.5f);
}

TEST_F(HeroTest, TheWhirlHitsWhatIsInReachWithEdgeAndCriticalBonuses) {
    PlayerActor& hero = Hero();
    hero._attackPower = 10;
    hero._attackRange = 6;
    hero._itemAbility.AddAttackPassive(ItemAttackPassive::AddEdgePowerPercent, 0.55f);
    hero._itemAbility.AddAttackPassive(ItemAttackPassive::AddCriticalPowerAbs, 3);
    // With a range of 6, the dummies stand well inside at 3, near the rim at 5 and out of reach at
    // 6.5.
    const Actor &inner = SpawnDummy({3, 0, 0}), &edge = SpawnDummy({-5, 0, 0}), &beyond = SpawnDummy({0, 0, -6.5f});
    const auto damages = [&] { return std::vector{1000 - inner._hp, 1000 - edge._hp, 1000 - beyond._hp}; };

    RunFor(2);
    EXPECT_THAT(damages(), testing::Each(0)) << "a stopped whirl hits nothing";
    hero.AttackDamage();
    // The edge bonus makes 15.5 of 10, which is rounded down to 15.
    EXPECT_THAT(damages(), testing::ElementsAre(10, 15, 0));
    // Above 100, so that every hit is critical.
    hero._criticalPercent = 101;
    hero._criticalPower = 200;
    hero.AttackDamage();
    // The critical power of 200 doubles the damage and the flat 3 comes after: 10 gives 23. At the
    // edge the unrounded 15.5 is doubled, which gives 34; from a rounded 15 it would be 33.
    EXPECT_THAT(damages(), testing::ElementsAre(10 + 23, 15 + 34, 0));
}

TEST_F(HeroTest, AHitGivesAMomentOfImmunityAndADodgeCostsNothing) {
    const auto hit = [](float damage) { return Hero().BeHit(damage, false, Melee, UnitType::Normal, ZERO); };
    // The first hit of 0.4 costs the least possible, 1. The second falls into the immunity and
    // costs nothing, yet still returns true.
    EXPECT_TRUE(hit(0.4f) && hit(50));
    EXPECT_EQ(Wounds(), 1);
    RunFor(0.15f);
    Hero()._dodgeRate = 100;
    hit(50);
    EXPECT_EQ(Wounds(), 1);
    Hero()._dodgeRate = -1;
    // This hit follows the dodged one with no time between, so a dodge must not start the immunity
    // either.
    hit(50);
    EXPECT_EQ(Wounds(), 51);
}

TEST_F(HeroTest, TheJoystickMovesItAtItsSpeedAndItSlidesAlongWalls) {
    Input::PressPointer(STICK);
    Step();
    Input::MovePointer(STICK + Vec2(90, 0));
    RunFor(0.5f);
    EXPECT_THAT(Hero().Position(), IsNear(centre + RIGHT * Hero()._moveSpeed * 0.5f, 0.4f));

    RunFor(3);
    const Vec3 atWall = Hero().Position();
    EXPECT_LT(atWall.x - centre.x, 12);
    // Pulls the stick diagonally into the wall: the part towards it is blocked, while the part
    // along it must still move the hero.
    Input::MovePointer(STICK + Vec2(90, -90));
    RunFor(0.5f);
    EXPECT_NEAR(Hero().Position().x, atWall.x, 0.1f);
    EXPECT_LT(Hero().Position().z, atWall.z - 1.5f);
}

TEST_F(HeroTest, RestingHealsWithCarriedFractionsUnlessTheScreenIsTouched) {
    Hero()._hp -= 100;
    Hero()._hPRegen = 2.5f;
    RunFor(4.2f);
    // Four ticks of 2.5 heal 10. If each tick lost its fraction, only 8 would be healed and 92
    // would remain.
    EXPECT_EQ(Wounds(), 90);
    Input::PressPointer(STICK);
    RunFor(3);
    EXPECT_EQ(Wounds(), 90);
}

TEST_F(HeroTest, HealsRoundHalvesToEvenAndNeverRaiseTheDead) {
    PlayerActor& hero = Hero();
    // Half of 101 is 50.5 and goes down to 50; half of 103 is 51.5 and goes up to 52.
    for (const auto& [maximum, healed] : {std::pair(101.0f, 50.0f), std::pair(103.0f, 52.0f)}) {
        hero._hp = 1;
        hero._hpMax = maximum;
        HpUp::GetEffect(hero, 50);
        EXPECT_EQ(hero._hp, 1 + healed);
    }
    // The hero stands at 53 of 103 here. This heal fills it up, so the next has nothing to do and
    // returns false.
    EXPECT_TRUE(HpUp::HealHp(hero, 50));
    EXPECT_FALSE(HpUp::HealHp(hero, 1));
    Kill(hero);
    HpUp::GetEffect(hero, 50);
    EXPECT_TRUE(hero.IsDead());
}

TEST_F(HeroTest, FeverLiftsTheWhirlAndALevelGainedMeanwhileShowsAfterwards) {
    PlayerActor& hero = Hero();
    // The inverse of the raised speed: with an `_atkSpdUp` of 10, three steps divide the default
    // interval by 1.3.
    const auto interval = [&](int steps) {
        return 1 / (hero._defaultAttackHitSpeed * (1 + hero._atkSpdUp * steps / 100));
    };
    const int highest = LocalDataReader::GetMainBuffMaxLevel();
    InGameUI::Instance()->OnStartFeverHandler(0);
    // Gains one level during the fever. The interval must stay at that of the highest level and
    // drop to that of one step only when the fever is over.
    hero.Self().Get<SelectLevelUp>()->SetSpeedUp(false);
    EXPECT_FLOAT_EQ(hero._attackHitSpeed, interval(highest));
    EXPECT_GT(hero._attackRange, hero._defaultAttackRange);

    // The full gauge divided by its loss per second is the length of the fever; the extra 0.1
    // passes its end.
    RunFor(hero._feverMax / hero._feverMinus + 0.1f);
    EXPECT_FLOAT_EQ(hero._attackHitSpeed, interval(1));
    EXPECT_EQ(hero._attackRange, hero._defaultAttackRange);
}

TEST_F(HeroTest, HoldingChargesTheWhirlAndLettingGoDrainsIt) {
    auto& charge = Hero().Self().Add<AtkSpeedAndRangeUp>();
    // The component joins a hero that is already in play, so it is initialised by hand.
    charge.OnInitActor();
    std::vector<int> levels;
    charge.ChangeLevelHandler.Add(nullptr, [&](int level) { levels.push_back(level); });
    Input::PressPointer(STICK);
    RunFor(3);
    EXPECT_GT(Hero()._attackRange, Hero()._defaultAttackRange);
    Input::ReleasePointer(STICK);
    RunFor(3);
    // Holding climbs from level 1 to 2 and 3, and letting go returns through 2 to 1; each change
    // is reported once.
    EXPECT_THAT(levels, testing::ElementsAre(2, 3, 2, 1));
}

TEST_F(HeroTest, ARevivalBringsBackItsShadowItsSoundItsGaugeAndItsControl) {
    PlayerActor& hero = Hero();
    IngameBucket::Instance()->_feverPoint = static_cast<int>(hero._feverMax / 2);
    // The hero dies in the middle of a knockback, so the state checked at the end shows that the
    // revival does not leave it stuck there.
    hero.Knockback(centre + RIGHT, 1, true);
    Kill(hero);
    RunFor(0.3f);

    const int loopBefore = SoundManager::Instance()->PlaySFXLoop("FeverLoop");
    hero.Revival();
    EXPECT_EQ(SoundManager::Instance()->PlaySFXLoop("FeverLoop"), loopBefore + 2) << "the whirl's loop lies between";
    RunFor(0.5f);
    EXPECT_TRUE(hero._shadow->IsActive());
    EXPECT_NEAR(InGameUI::Instance()->_sldFever->Value(), 0.5f, 0.02f);
    EXPECT_EQ(hero.GetState(), ActorState::BeginAttack);
}

}  // namespace
}  // namespace drav
