// The pieces of combat that the chapter does not use.

#include "combat/developer/test_components.h"
#include "combat/feedback/hp_bar.h"
#include "combat/projectiles/default_bullet.h"
#include "combat/skills/drop_attack.h"
#include "combat/traps/swing_blade.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/ui/text.h"
#include "foundation/layers.h"
#include "scenes/run/templates.h"
#include "support/arena_test.h"
#include "support/finger.h"

namespace drav {
namespace {

using SparePartsTest = ArenaTest;
using testing::IsEmpty;
using testing::SizeIs;

/// Notes the clips that it is told to play.
class Caster : public TestEnemy {
public:
    // Remembers just the latest clip and plays nothing, so no animation events arrive by
    // themselves and the test has to send them.
    void SetAnim(std::string_view name) override { clip = name; }
    std::string clip;
};

// Follows one skill through its course: begin, attack event, falling stones, end event, cooling,
// and a second use that its owner's death breaks off.
TEST_F(SparePartsTest, ADropAttackRainsItsStonesUntilItsOwnerDies) {
    Object& object = Object::Create("Caster");
    auto& owner = object.Add<Caster>();
    owner._allianceType = AllianceType::Enemy;
    owner._aniEventSender = &object.Add<AniEventSender>();
    owner._hp = 1;
    owner._attackPower = 9;
    auto& skill = Object::Create("DropAttack").Add<DropAttack>();
    skill._dropCount = 4;
    skill._coolTime = 1;

    ASSERT_TRUE(skill.BeginAt(owner, ZERO));
    EXPECT_EQ(owner.GetState(), ActorState::Skill);
    EXPECT_EQ(owner.clip, "Skill");
    // A skill that is running cannot be begun again.
    EXPECT_FALSE(skill.BeginSkill());

    skill.OnAniEvent_SkillAttack("");
    // The stones come one after another: a single one is in the air after 0.15 s.
    RunFor(0.15f);
    ASSERT_THAT(Active<DefaultBullet>(), SizeIs(1));
    // Puts the hero on the floor right under the first stone.
    PlaceHero(WithY(Active<DefaultBullet>().front()->Position(), 0));
    RunFor(0.6f);
    // One hit at the owner's attack power of 9; the other stones land elsewhere.
    EXPECT_EQ(Wounds(), 9);
    EXPECT_THAT(Active<DefaultBullet>(), testing::Not(IsEmpty()));
    RunFor(0.6f);
    EXPECT_THAT(Active<DefaultBullet>(), IsEmpty());
    skill.OnAniEvent_SkillEnd("");
    EXPECT_EQ(owner.GetState(), ActorState::Idle);

    // Just longer than the cooling time of 1 s.
    RunFor(1.1f);
    ASSERT_TRUE(skill.BeginSkill());
    // The owner dies between the beginning and the attack event, so that event must end the skill
    // without a stone.
    owner._hp = 0;
    skill.OnAniEvent_SkillAttack("");
    EXPECT_FALSE(skill.IsDoing());
    EXPECT_FALSE(RunUntil([] { return !Active<DefaultBullet>().empty(); }, 1));
}

// The target is 10 units away and the shot covers 10 a second, so it should land after about one
// second: nothing has changed at 0.6 s, and one point is gone at 1.1 s.
TEST_F(SparePartsTest, ATestShooterTimesItsShotAtADummy) {
    Object& object = Object::Create("Dummy");
    object.SetPosition(centre + Vec3(2, 1, 8));
    object.SetLayer(Layer::MONSTER);
    // The body, the collider and the monster layer make the dummy something a shot can hit.
    object.Add<Rigidbody>();
    object.Add<Collider>(Shape::Sphere(0.5f));
    auto& dummy = object.Add<TestEnemy>();
    dummy._allianceType = AllianceType::Enemy;
    dummy._hp = dummy._hpMax = 50;
    dummy.InitActor();
    EXPECT_THAT(Active<HpBar>(), SizeIs(1)) << "only the hero's";

    auto& shooter = Object::Create("Shooter").Add<TestShooter>();
    shooter.Self().SetPosition(centre + Vec3(2, 1, -2));
    shooter.bulletName = {"HexShot", "ThrownBlade"};
    shooter.target = &dummy;
    shooter._speed = 10;
    Step();
    Finger::Press(static_cast<Key>('2'));
    RunFor(0.6f);
    EXPECT_EQ(dummy._hp, 50);
    RunFor(0.5f);
    EXPECT_EQ(dummy._hp, 49);
    EXPECT_GT(shooter._finishedTime.count(), 0);
}

TEST_F(SparePartsTest, ATestSequenceStartsItsTrapOnAKey) {
    Object& scene = Object::Create("Trial");
    Gimmick& pendulum = *BuildTrap(scene, 'P', centre + FORWARD * 8.0f);
    scene.Add<TestSequence>()._gimmick = &pendulum;
    Step(2);
    const Vec3 atRest = pendulum.Self().Forward();
    // Without the key the pendulum has to stay where it was, or the movement seen afterwards would
    // prove nothing.
    RunFor(0.5f);
    EXPECT_THAT(pendulum.Self().Forward(), IsNear(atRest));
    Finger::Press(Key::Digit1);
    RunFor(0.5f);
    EXPECT_THAT(pendulum.Self().Forward(), testing::Not(IsNear(atRest, 0.1f)));
}

TEST_F(SparePartsTest, TheFrameRateIsShown) {
    Object& label = Finger::Shown("TopBar/Level");
    label.Add<showFPS>();
    Step(2);
    const std::string text = label.Get<Text>()->GetText();
    // Checked first, because the number is read from the fifth character on, right behind this
    // prefix.
    ASSERT_THAT(text, testing::StartsWith("FPS: "));
    EXPECT_NEAR(std::stof(text.substr(5)), 60, 1);
}

}  // namespace
}  // namespace drav
