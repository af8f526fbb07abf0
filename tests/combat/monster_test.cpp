/*
 * Spawns monsters and bosses in an arena with one hero, runs simulated frames, and checks their
 * attacks, movement, status effects, deaths and reuse. A test usually writes straight into an
 * actor's fields to set up its case, then lets it play with Step, RunFor or RunUntil. Monsters are
 * pooled, so a later spawn of the same kind can hand back an object that has already died; several
 * tests kill, steer the pool and spawn again to look for state carried over. Offsets given to
 * Spawn count from the room's centre, while PlaceHero takes a position in the world.
 */
#include "combat/actors/slime_king_actor.h"
#include "combat/actors/turtle_king_actor.h"
#include "combat/effects/state_effect_manager.h"
#include "combat/feedback/attack_alarm.h"
#include "combat/feedback/guide_2d.h"
#include "combat/feedback/hp_bar.h"
#include "combat/projectiles/default_bullet.h"
#include "combat/skills/bone_stamp.h"
#include "combat/skills/dash_attack.h"
#include "combat/skills/flame_breath.h"
#include "combat/skills/skill_manager.h"
#include "engine/physics/collider.h"
#include "engine/render/world/model_renderer.h"
#include "engine/ui/slider.h"
#include "run/drops.h"
#include "run/hud/in_game_ui.h"
#include "support/arena_test.h"
#include "tables/local_data_reader.h"

#include <set>

namespace drav {
namespace {

using testing::IsEmpty;
using testing::SizeIs;

// Adds ways to afflict, recycle and mass-kill monsters to the arena that all the tests here share.
class MonsterTest : public ArenaTest {
protected:
    static void Afflict(Actor& target, StateEffectType type, float seconds) {
        StateEffectManager::Instance()->AddEffect(
            &target, {.buffType = StateBuffType::DeBuff, .effectType = type, .duration = seconds, .val1 = 7});
    }

    // Turns the pool round until this monster is at its front: the object in front is rented and
    // handed straight back, which sends it behind the others. The monster must already be back in
    // the pool, so kill it first; otherwise the loop would never meet it and never end.
    static void MakeNextToRent(const Actor& monster) {
        auto& pool = *ActorPool::Instance();
        while (pool.Peek(monster.Self().Name()) != &monster)
            pool.ReturnObject(*pool.RentalObject(monster.Self().Name()));
    }

    // Makes a single pass. A Slime King that dies leaves smaller pieces behind, so emptying the
    // room of one takes repeated calls with time in between.
    static void KillAll() {
        for (Actor* monster : ActorManager::Instance()->GetAllEnemy(AllianceType::Player, ArmyType::All))
            Kill(*monster);
    }
};

TEST_F(MonsterTest, EveryKindHurtsAStandingHeroAndLeavesNothingBehind) {
    for (const MonsterSpec& row : LocalDataReader::Tables().Monster) {
        SCOPED_TRACE(row.Name);
        PlaceHero(centre);
        // Wounds left by the row before would satisfy the check below at once, so the hero starts
        // each row at full health.
        Hero()._hp = Hero()._hpMax;
        EnemyActor& monster = Spawn(row.Index, {0, 0, 5});
        // It only bounces about, and need never come by.
        if (row.Index == SLIME_KING) PlaceHero(monster.Position() + RIGHT);
        EXPECT_TRUE(RunUntil([] { return Wounds() > 0; }, 20));

        // One pass is not enough for kinds that split when they die.
        while (ActorManager::Instance()->HasRemainMonster()) {
            KillAll();
            Step();
        }
        // Gives deaths, warnings and shots in flight the time to finish before the pools are
        // inspected.
        RunFor(7);
        EXPECT_THAT(Active<EnemyActor>(), IsEmpty());
        EXPECT_THAT(Active<Guide2D>(), IsEmpty());
        EXPECT_THAT(Active<AttackAlarm>(), IsEmpty());
        EXPECT_THAT(Active<DefaultBullet>(), IsEmpty());
        EXPECT_THAT(Active<HpBar>(), SizeIs(1)) << "only the hero's";
    }
}

TEST_F(MonsterTest, StatsGrowByATenthALevelAndDeathDropsOnce) {
    const MonsterSpec& row = *LocalDataReader::GetMonsterSpec(MELEE);
    // Level 11 is ten levels above the first, and ten tenths double the table's values.
    EnemyActor& monster = Spawn(MELEE, {0, 0, 9}, 11);
    EXPECT_EQ(monster._hpMax, 2 * row.HP);
    EXPECT_EQ(monster._attackPower, 2 * row.Atk);
    // Damage counts in whole points: 3.9 takes off 3.
    monster.BeHit(3.9f, false, Hero());
    EXPECT_EQ(monster._hp, 2 * row.HP - 3);

    const std::size_t orbs = Active<DropExp>().size();
    Kill(monster);
    // A hit on the dead monster must be refused, or it could drop its loot a second time; the orb
    // count below would show that.
    EXPECT_FALSE(monster.BeHit(1, false, Hero()));
    EXPECT_THAT(Active<DropExp>(), SizeIs(orbs + 1));
    // The reward may be split over several orbs, so their values are summed rather than the orbs
    // counted.
    int fever = 0;
    for (const DropFeverPoint* orb : Active<DropFeverPoint>()) fever += orb->_itemData._exValue1;
    EXPECT_EQ(fever, row.FeverPlus);
}

TEST_F(MonsterTest, AMonsterRentedAgainHasForgottenItsLastLife) {
    EnemyActor& monster = Spawn(MELEE, {0, 0, 9});
    // These last far longer than the test, so an effect that survived death would still be at work
    // in the next life.
    for (const auto type : {StateEffectType::Ice, StateEffectType::Stun, StateEffectType::Poisoning}) {
        Afflict(monster, type, 600);
    }
    Kill(monster);
    MakeNextToRent(monster);

    // The checks below mean something only if the very same object came back.
    ASSERT_EQ(&Spawn(MELEE, {0, 0, 12}), &monster);
    // Each leftover would show: poison as lost health, a tint as a colour other than CLEAR, a
    // freeze or stun as a monster that has not walked the 2 units from 12 to 10.
    RunFor(1.5f);
    EXPECT_EQ(monster._hp, monster._hpMax);
    EXPECT_EQ(monster._renderer->material.color, CLEAR);
    EXPECT_LT(monster.Position().z, centre.z + 10);
}

// The freeze ends at 0.5 s, inside a stun that lasts until 1 s. At 0.9 s the monster must still
// stand, held by the stun alone; by 1.9 s it must have walked more than a unit, which fails if the
// two effects restore each other's standstill instead of the walking speed.
TEST_F(MonsterTest, AStunInsideAFreezeDoesNotStopItForGood) {
    EnemyActor& monster = Spawn(MELEE, {0, 0, 14});
    Afflict(monster, StateEffectType::Ice, 0.5f);
    Afflict(monster, StateEffectType::Stun, 1);
    const Vec3 start = monster.Position();
    RunFor(0.9f);
    EXPECT_THAT(monster.Position(), IsNear(start, 0.2f));
    RunFor(1);
    EXPECT_LT(monster.Position().z, start.z - 1);
}

TEST_F(MonsterTest, AFanSpreadsEvenlyAndAStunnedShooterShootsAgain) {
    EnemyActor& shooter = Spawn(FAN_SHOOTER, {0, 0, 8});
    ASSERT_TRUE(RunUntil([] { return !Active<Guide2D>().empty(); }));
    // The stun arrives while the shooter is aiming, so its guide lines must vanish at once,
    // without a step in between. The later wait for bullets shows that the broken attack does not
    // block the next.
    Afflict(shooter, StateEffectType::Stun, 2);
    EXPECT_THAT(Active<Guide2D>(), IsEmpty());

    shooter._shootNum = 3;
    shooter._spreadAngle = 20;
    ASSERT_TRUE(RunUntil([] { return !Active<DefaultBullet>().empty(); }));
    std::vector<int> angles;
    for (const DefaultBullet* shot : Active<DefaultBullet>()) {
        // Undoing the shooter's own rotation leaves the angle between its facing and the shot.
        angles.push_back(RoundToInt(ToEuler(Inverse(shooter.Self().Rotation()) * shot->Self().Rotation()).y));
    }
    // The fan begins half of 3 * 20 degrees to one side, at -30, and each further shot adds 20,
    // giving -10 and 10. The pool promises no order, so none is checked.
    EXPECT_THAT(angles, testing::UnorderedElementsAre(-30, -10, 10));
}

TEST_F(MonsterTest, ABouncingShotEndsAtItsThirdWallFreshOrReused) {
    // The name is copied, because the shooter goes back to the pool on the next line.
    const std::string name = Spawn(RICOCHET_SHOOTER, {0, 0, 14})._projectileName;
    KillAll();
    std::vector<int> turns;
    // Twelve flights in a row make the pool hand out bullets that have flown before, whose bounce
    // count must start afresh.
    for (int flight = 0; flight < 12; ++flight) {
        // Almost straight to the right, so the shot runs to and fro between the side walls with a
        // slight drift.
        DefaultBullet* shot = BulletPool::Rent(name, centre + Vec3(0, 1, 4), LookRotation({1, 0, 0.02f}));
        shot->Init(AllianceType::Enemy, nullptr, 1, 40, 20, 0);
        shot->Fire(ZERO);
        // The reference stays valid because the vector does not grow again until the flight is
        // over.
        int& count = turns.emplace_back();
        for (bool goesRight = true; shot->Self().IsActive(); Step()) {
            // std::exchange gives back the former direction while storing the new one, so the
            // count rises by one whenever the sign of x flips.
            count += std::exchange(goesRight, shot->Self().Forward().x > 0) != (shot->Self().Forward().x > 0);
        }
    }
    // Two walls turn the shot and the third ends it, hence two turns and not three.
    EXPECT_THAT(turns, testing::Each(2));
}

TEST_F(MonsterTest, NoKnockBackOrDashLeavesTheRoom) {
    for (const int row : {MELEE, DASHER, BOUNCER, SLIME_KING, TURTLE_KING, SKELETON_KING}) Spawn(row, {-3, 0, 6});
    PlaceHero(centre + RIGHT * 9.0f);
    for (int second = 0; second < 30; ++second) {
        // Pushing away from the centre once a second drives everything outward for half a minute,
        // on top of the monsters' own dashes, rolls and jumps.
        for (Actor* monster : ActorManager::Instance()->GetMonsters()) monster->Knockback(centre, 20, false);
        Hero().Knockback(centre, 20, false);
        RunFor(1);
        for (const Actor* actor : Active<Actor>()) {
            ASSERT_LT(std::abs(actor->Position().x - centre.x), 12) << actor->Self().Name();
            ASSERT_LT(std::abs(actor->Position().z - centre.z), 21) << actor->Self().Name();
        }
    }
}

TEST_F(MonsterTest, TheSlimeKingSplitsTwiceUnderOneBarAndComesBackWhole) {
    const auto& monsters = ActorManager::Instance()->GetMonsters();
    // Later fights may reuse kings and pieces from earlier ones, so a piece's smaller size or
    // health must not stick; the body's scale is checked for that.
    for (int fight = 0; fight < 3; ++fight) {
        const auto& king = dynamic_cast<SlimeKingActor&>(Spawn(SLIME_KING, {0, 0, 10}));
        const float health = LocalDataReader::GetMonsterSpec(SLIME_KING)->HP;
        EXPECT_EQ(king._body->LocalScale(), ONE);
        // Full health is shared out as the king splits: one body with all of it, two with half
        // each, four with a quarter each. The four leave nothing behind, and the bar goes with
        // them.
        for (const int pieces : {1, 2, 4}) {
            ASSERT_THAT(monsters, SizeIs(pieces));
            EXPECT_EQ(monsters.back()->_hpMax, health / pieces);
            EXPECT_TRUE(InGameUI::Instance()->_bossHp->Self().IsActive());
            KillAll();
            RunFor(0.3f);
        }
        EXPECT_THAT(monsters, IsEmpty());
        EXPECT_FALSE(InGameUI::Instance()->_bossHp->Self().IsActive());
    }
}

TEST_F(MonsterTest, EveryBreathBurnsAHeroWhoStaysInIt) {
    EnemyActor& dragon = Spawn(RED_DRAGON, {0, 0, 5});
    dragon._projectileName.clear();
    const FlameBreath& breath = *Active<FlameBreath>().at(0);
    // The second use shows that the breath resets itself and can do its full damage again.
    for (int use = 0; use < 2; ++use) {
        dragon.SetState(ActorState::Idle);
        // Being in use counts as well, since the dragon may start the breath in the very step in
        // which it becomes ready.
        ASSERT_TRUE(RunUntil([&] { return breath.IsAbleToUse() || breath.IsDoing(); }));
        dragon.SetState(ActorState::Idle);
        ASSERT_TRUE(RunUntil([&] { return breath.IsDoing(); }));
        // The hero is not healed between uses, so the damage of one breath is the difference.
        const float before = Wounds();
        ASSERT_TRUE(RunUntil([&] { return !breath.IsDoing(); }));
        EXPECT_GE(Wounds() - before, dragon._attackPower * breath._skillDamageMulti);
    }
}

TEST_F(MonsterTest, TheTurtleKingAndTheRedDragonTakeTheirSkillWhenReadyAndFightOtherwiseBetween) {
    const auto breath = [] { return Active<FlameBreath>().at(0); };
    // What the shared loop needs to watch a boss: how to tell that its skill is running, how long
    // that cools, and which states count as fighting without it.
    struct Boss {
        MonsterRow row;
        std::function<bool(const EnemyActor&)> inSkill;
        std::function<float(const EnemyActor&)> coolDown;
        /// What it does while its skill cools.
        std::set<ActorState> otherwise;
    };
    const Boss bosses[] = {
        {TURTLE_KING,
         [](const EnemyActor& boss) { return boss.GetState() == ActorState::Skill; },
         [](const EnemyActor& boss) { return dynamic_cast<const TurtleKingActor&>(boss)._spinAttackCoolTime; },
         {ActorState::BeginWorkingAround, ActorState::WorkingAround}},
        {RED_DRAGON,
         [&](const EnemyActor&) { return breath()->IsDoing(); },
         [&](const EnemyActor&) { return breath()->_coolTime; },
         {ActorState::BeginAttack}},
    };
    // Three frames at 60 a second, for events that fall on a frame's edge.
    constexpr float SLACK = 0.05f;
    for (const Boss& kind : bosses) {
        SCOPED_TRACE(kind.row);
        Hero()._hp = Hero()._hpMax;
        EnemyActor& boss = Spawn(kind.row, {0, 0, 6});
        const float coolDown = kind.coolDown(boss);
        // Ready from the start.
        float cooled = coolDown;
        int uses = 0, fightsSinceUse = 0;
        bool wasInSkill = false, wasFighting = false;
        // Forty seconds of frames. Only the frame in which a skill or a fight begins is judged,
        // found by comparing with the frame before.
        for (int frame = 0; frame < 40 * 60; ++frame) {
            Step();
            const bool inSkill = kind.inSkill(boss), fighting = kind.otherwise.contains(boss.GetState());
            if (inSkill && !wasInSkill) {
                EXPECT_GT(cooled, coolDown - SLACK) << "used again before it had cooled, use " << uses + 1;
                EXPECT_TRUE(uses == 0 || fightsSinceUse > 0) << "nothing between uses " << uses << " and " << uses + 1;
                ++uses;
                fightsSinceUse = 0;
            }
            if (fighting && !wasFighting) {
                EXPECT_LT(cooled, coolDown + SLACK) << "fought with its skill ready, after use " << uses;
                ++fightsSinceUse;
            }
            // Updated after the checks, so they see the time up to the previous frame. It stays at
            // 0 throughout the skill, so cooling is counted from the skill's end.
            cooled = inSkill ? 0 : cooled + Time::Delta();
            wasInSkill = inSkill;
            wasFighting = fighting;
        }
        EXPECT_GE(uses, 3);
        Kill(boss);
        // The next boss needs the first one gone, along with whatever it left in the air.
        RunFor(7);
    }
}

TEST_F(MonsterTest, ABossKilledWhileCastingStillDies) {
    EnemyActor& king = Spawn(SKELETON_KING, {0, 0, 7.5f});
    const Skill &dash = *Active<DashAttack>().at(0), &stamp = *Active<BoneStamp>().at(0);
    // Both skills must be running at once, so that the death has two casts to break off.
    ASSERT_TRUE(RunUntil([&] { return dash.IsDoing() && stamp.IsDoing(); }, 1));
    Kill(king);
    RunFor(7);
    // Neither of the casts may go on to hurt the hero after its caster has died.
    EXPECT_EQ(Wounds(), 0);
    EXPECT_FALSE(king.Self().IsActive() || InGameUI::Instance()->_bossHp->Self().IsActive());
}

TEST_F(MonsterTest, AMonsterKilledInMidAttackTakesItsAlarmAndItsOpenWeaponWithIt) {
    EnemyActor& monster = Spawn(MELEE, {0, 0, 2});
    ASSERT_TRUE(RunUntil([] { return !Active<AttackAlarm>().empty(); }));
    Kill(monster);
    EXPECT_THAT(Active<AttackAlarm>(), IsEmpty());

    EnemyActor& swinger = Spawn(MELEE, {0, 0, 2});
    // The weapon belongs to the pooled object, so this reference still serves after death and
    // rental; the assertion on the same address makes sure of it.
    const Collider& weapon = *swinger.Self().Find("Weapon")->Get<Collider>();
    // Killed while its weapon can hit, the monster gets no chance to end the swing itself.
    ASSERT_TRUE(RunUntil([&] { return weapon.IsEnabled(); }));
    Kill(swinger);
    MakeNextToRent(swinger);
    ASSERT_EQ(&Spawn(MELEE, {0, 0, 12}), &swinger);
    EXPECT_FALSE(weapon.IsEnabled());
}

TEST_F(MonsterTest, NeitherAKnockBackNorAnEmptyBarReachesIntoTheNextLife) {
    EnemyActor& monster = Spawn(MELEE, {0, 0, 9});
    HpBar& bar = *Active<HpBar>().back();
    // Leaves a single point of health, and a moment for the bar to slide down to nearly empty.
    monster.BeHit(monster._hp - 1, false, Hero());
    RunFor(0.3f);
    ASSERT_LT(bar._slide->Value(), 0.1f);
    monster.Knockback(centre, 5, false);
    Kill(monster);
    bar.Self().SetActive(true);
    EXPECT_EQ(bar._slide->Value(), 1);
    bar.Self().SetActive(false);

    // A knock-back that was still listed would make it ignore this one.
    MakeNextToRent(monster);
    // Rents and registers the monster by hand in place of Spawn, 3 units to the right of the
    // centre.
    ActorPool::Instance()->RentalObject(monster.Self().Name())->Self().SetPosition(centre + RIGHT * 3.0f);
    ActorManager::Instance()->AddMonster(monster, false);
    monster._isImmortal = false;
    monster.Knockback(centre, 1, false);
    Step(4);
    EXPECT_GT(monster.Position().x, centre.x + 3.3f);
    // The first life was pushed along z and this one along x, so a push left over from before
    // would show here.
    EXPECT_NEAR(monster.Position().z, centre.z, 0.01f);
}

TEST_F(MonsterTest, AStunOrAFreezeStopsARollAndAStunEndsADash) {
    for (const auto type : {StateEffectType::Stun, StateEffectType::Ice}) {
        EnemyActor& roller = Spawn(BOUNCER, {0, 0, 14});
        RunFor(0.2f);
        Afflict(roller, type, 5);
        // Lets the roll come to rest first. All the measuring ends 1.3 s into an effect of 5 s.
        RunFor(0.8f);
        const Vec3 held = roller.Position();
        RunFor(0.5f);
        EXPECT_THAT(roller.Position(), IsNear(held, 0.1f));
        KillAll();
    }

    EnemyActor& dasher = Spawn(DASHER, {0, 0, 12});
    // Calls the animation's event directly, so the dash starts now and not when the clip would
    // reach it.
    dasher.OnAniEvent_Attack();
    Afflict(dasher, StateEffectType::Stun, 0.5f);
    PlaceHero(centre - FORWARD * 14.0f);
    RunFor(0.55f);
    const Vec3 woke = dasher.Position();
    RunFor(0.3f);
    // Walking for 0.3 s covers at most 0.3 of the speed per second, and 0.4 leaves some slack; a
    // dash resumed after the stun would go further.
    EXPECT_LT(Distance(dasher.Position(), woke), 0.4f * dasher._defaultMoveSpeed);
}

TEST_F(MonsterTest, AMonsterThatSetOffWhileFrozenWalksAfterTheThaw) {
    EnemyActor& monster = SpawnDummy({0, 0, 12});
    monster._stateType = StateType::Basic;
    Afflict(monster, StateEffectType::Ice, 0.5f);
    // The state is entered under the freeze. The thaw at 0.5 s leaves one second to walk more than
    // 2 units, which fails if the monster keeps the standstill it set off with.
    monster.SetState(ActorState::Idle);
    RunFor(1.5f);
    EXPECT_LT(monster.Position().z, centre.z + 10);
}

TEST_F(MonsterTest, NoWallPinsTheBouncingKinds) {
    for (const auto& [row, count] : {std::pair(BOUNCER, 12), std::pair(SLIME_KING, 1)}) {
        std::vector<const Actor*> crowd;
        // Since 7 and 12 share no factor, i * 7 % 12 takes each value from 0 to 11 once. Twelve
        // monsters thus get twelve different depths from -11 to 11, while x climbs from -8.5 to 8.
        for (int i = 0; i < count; ++i) crowd.push_back(&Spawn(row, {1.5f * i - 8.5f, 0, i * 7 % 12 * 2 - 11}));
        for (int stretch = 0; stretch < 60; ++stretch) {
            // Holds the monsters that have not yet been 2.5 units from where this stretch began.
            // One that gets that far is struck off for good, even if it comes back.
            std::map<const Actor*, Vec3> lingering;
            for (const Actor* monster : crowd) lingering[monster] = monster->Position();
            const auto allHaveMovedOn = [&] {
                std::erase_if(lingering,
                              [](const auto& was) { return Distance(was.first->Position(), was.second) > 2.5f; });
                return lingering.empty();
            };
            ASSERT_TRUE(RunUntil(allHaveMovedOn, 15)) << row;
            RunFor(4);
        }
        KillAll();
    }
}

TEST_F(MonsterTest, TheEndOfASkippedAttackDoesNotCutTheNextShort) {
    EnemyActor& monster = Spawn(MELEE, {0, 0, 14});
    monster._attackRange = 50;
    // Leaves an attack whose end is still pending when the next one begins 0.1 s later.
    monster.SetState(ActorState::SkipAttack);
    RunFor(0.1f);
    monster._attackDelay = 5;
    monster.SetState(ActorState::BeginAttack);
    // Out of reach, it could not begin again unseen.
    monster._attackRange = 0;
    // The new attack has a delay of 5 s, so it must still be waiting after 4; an end left over
    // from the skipped one would cut it off.
    EXPECT_FALSE(RunUntil([&] { return monster.GetState() != ActorState::BeginAttack; }, 4));
}

TEST_F(MonsterTest, AWandererThatComesUponTheHeroBeginsOneAttack) {
    EnemyActor& bat = Spawn(WANDERER, {0, 0, 2});
    bat._workingDest->SetPosition(centre + FORWARD * 12.0f);
    bat.SetState(ActorState::BeginWorkingAround);
    // The attack event arrives while the bat is setting off for a distant goal with the hero 2
    // units away. It must fall back to Idle and begin its attack from there.
    bat.OnAniEvent_Attack();
    Step();
    EXPECT_EQ(bat.GetState(), ActorState::Idle);
    EXPECT_THAT(Active<AttackAlarm>(), IsEmpty()) << "no attack was begun and dropped";
    EXPECT_TRUE(RunUntil([] { return Wounds() > 0; }));
}

TEST_F(MonsterTest, ASlimePieceWithAFractionOfAPointLeftCanDie) {
    EnemyActor& king = Spawn(SLIME_KING, {0, 0, 10});
    // Damage comes off in whole points, so a hit capped at the health left would take 10 and leave
    // a quarter of a point alive. Two monsters on the list prove that the king died and split.
    king._hp = 10.25f;
    king.BeHit(50, false, Hero());
    EXPECT_THAT(ActorManager::Instance()->GetMonsters(), SizeIs(2));
}

TEST_F(MonsterTest, ABossWhoseSkillsAreMissingSaysSoAndFightsWithout) {
    SkillManager::Instance()->_skillOrigin.clear();
    for (const auto& [row, skills] : {std::pair(RED_DRAGON, 1u), std::pair(SKELETON_KING, 2u)}) {
        Hero()._hp = Hero()._hpMax;
        EnemyActor& boss = Spawn(row, {0, 0, 7});
        // One error for each skill that could not be found. Taking the errors also clears them, so
        // the second boss is expected to report 2 and not 3.
        EXPECT_THAT(TakeErrors(), SizeIs(skills));
        EXPECT_TRUE(RunUntil([] { return Wounds() > 0; }));
        Kill(boss);
        RunFor(7);
        EXPECT_FALSE(boss.Self().IsActive());
    }
}

}  // namespace
}  // namespace drav
