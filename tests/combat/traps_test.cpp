/*
 * Places single traps near the hero, arms them, and compares the moments at which something
 * visible happens with the cycle from the trap's table row. Place builds the trap, Arm starts it
 * and returns its cycle in seconds, and Moments then runs the simulation and notes when a
 * condition becomes true. Times count from the call to Moments, so Arm has to come right before
 * it.
 */
#include "combat/feedback/guide_2d.h"
#include "combat/projectiles/default_bullet.h"
#include "combat/traps/arrow_trap.h"
#include "combat/traps/blade.h"
#include "combat/traps/swing_blade.h"
#include "combat/traps/trap.h"
#include "scenes/run/templates.h"
#include "support/arena_test.h"
#include "tables/local_data_reader.h"

namespace drav {
namespace {

using testing::FloatNear;
using testing::Pointwise;

// Six frames at 60 a second.
constexpr float SLACK = 0.1f;

class TrapsTest : public ArenaTest {
protected:
    /// The chapter's trap for that character of a room plan, that far from the hero; not armed yet.
    template <class Kind = Gimmick>
    Kind& Place(char cell, Vec3 offset) {
        // Kind must fit the cell, since the component found is used without a check.
        const Template build("Trap", [&](Object& root) { BuildTrap(root, cell, centre + offset); });
        return *build.Instantiate().GetInChildren<Kind>();
    }

    static const GimmickSpec& RowOf(const Gimmick& trap) { return *LocalDataReader::GetGimmickSpec(trap.Index); }

    /// Returns the seconds of its cycle.
    static float Arm(Gimmick& trap) {
        // Init has to come before Enable. The row gives cycles per second, so 0.5 would mean a
        // cycle of 2 s.
        trap.Init();
        trap.Enable();
        return 1 / RowOf(trap).AtkSpd;
    }

    /// The seconds from now at which `holds` becomes true, for the next few times.
    std::vector<float> Moments(std::size_t count, const std::function<bool()>& holds) {
        const double start = Time::Now();
        std::vector<float> moments;
        // Waits for false before true, so a condition that goes on holding is not counted twice.
        // If a wait runs out, the list stays short and fails the comparison by its length.
        while (moments.size() < count && RunUntil([&] { return !holds(); }) && RunUntil(holds)) {
            moments.push_back(static_cast<float>(Time::Now() - start));
        }
        return moments;
    }
};

TEST_F(TrapsTest, SpikesRiseAfterTheirDelayAndThenOnceALoopUntilDisarmed) {
    Trap& spikes = Place<Trap>('^', {4, 0, 0});
    spikes._startDelay = 1;
    const auto isUp = [&] { return spikes._spikeBody->LocalPosition().z == 0; };
    const float cycle = Arm(spikes);
    // The rises lie half a second more than a cycle apart, since a loop here outlasts the table's
    // cycle by that much.
    EXPECT_THAT(Moments(2, isUp), Pointwise(FloatNear(SLACK), {cycle + 0.75f, 2 * cycle + 1.25f}));

    // Disarmed while down; otherwise the next check would see the spikes still up.
    ASSERT_TRUE(RunUntil([&] { return spikes._spikeBody->LocalPosition().z == -1; }));
    spikes.Disable();
    EXPECT_FALSE(RunUntil(isUp, 10));
    spikes.Enable();
    spikes.Disable();
    EXPECT_FALSE(RunUntil(isUp, 10)) << "disarmed during its delay";
}

TEST_F(TrapsTest, ABladeHitsOnEntryAndThenOnceACycle) {
    Blade& blade = Place<Blade>('*', {1.6f, 0, 0});
    const float cycle = Arm(blade);
    const auto wasHit = [&] {
        // Puts the hero back at each poll, so a push cannot carry him out of reach. His brief
        // immunity after a hit is what marks the hit, and it must wear off before the next can be
        // noticed.
        PlaceHero(centre);
        return Hero()._isImmortal;
    };
    EXPECT_THAT(Moments(3, wasHit), Pointwise(FloatNear(SLACK), {0.0f, cycle, 2 * cycle}));
    EXPECT_EQ(Wounds(), 3 * RowOf(blade).Atk);
}

TEST_F(TrapsTest, APendulumTakesACycleFromSideToSide) {
    SwingBlade& pendulum = Place<SwingBlade>('P', {0, 0, 6});
    const float cycle = Arm(pendulum);
    const auto isPastTheMiddle = [&] { return pendulum.Self().Forward().y > 0; };
    // Starting at one side, it passes the middle after half a cycle, comes back through it at 1.5
    // and passes it again at 2.5.
    EXPECT_THAT(Moments(2, isPastTheMiddle), Pointwise(FloatNear(SLACK), {0.5f * cycle, 2.5f * cycle}));
}

TEST_F(TrapsTest, ALauncherShowsItsLineAndShootsAFifthOfACycleLater) {
    ArrowTrap& launcher = Place<ArrowTrap>('>', {-7, 0, 0});
    const float cycle = Arm(launcher);
    const auto showsLine = [] { return !Active<Guide2D>().empty(); };
    const auto shoots = [] { return !Active<DefaultBullet>().empty(); };
    // The line first shows at 0.8 of a cycle and the shot follows at 1.0; the next line comes at
    // 1.6, by which time the first shot has hit and pushed the hero.
    EXPECT_THAT(Moments(2, showsLine), Pointwise(FloatNear(SLACK), {0.8f * cycle, 1.6f * cycle}));
    EXPECT_EQ(Wounds(), RowOf(launcher).Atk);
    EXPECT_GT(Hero().Position().x, centre.x + 0.2f);
    // Counted from the second line at 1.6 cycles, so this shot leaves at 1.8.
    EXPECT_THAT(Moments(1, shoots), Pointwise(FloatNear(SLACK), {0.2f * cycle}));
    EXPECT_FALSE(showsLine());
}

TEST_F(TrapsTest, ATrapWithoutARowIsLoggedAndHarmless) {
    // Blade and launcher stand where they hit the hero in the tests above, spikes and pendulum
    // right on him, so a trap that still worked would wound him.
    for (const auto& [cell, offset] : {std::pair('^', ZERO), {'*', RIGHT * 1.6f}, {'P', ZERO}, {'>', RIGHT * -7.0f}}) {
        Gimmick& trap = Place(cell, offset);
        trap.Index = 999;
        trap.Init();
        trap.Enable();
    }
    RunFor(6);
    EXPECT_THAT(TakeErrors(), testing::SizeIs(4));
    EXPECT_EQ(Wounds(), 0);
}

}  // namespace
}  // namespace drav
