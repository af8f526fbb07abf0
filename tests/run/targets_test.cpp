/*
 * Lays out monsters, props and one shrine at known offsets from the hero and asks the target
 * queries about them. The lambdas turn each answer into a list of names, so that queries returning
 * one object, several or none can share a single table. Distances, ranges and radii are chosen to
 * fall on either side of a limit, so moving an object can change several cases at once. The shrine
 * is moved from case to case, while everything else stays put.
 */
#include "engine/core/scenes.h"
#include "run/obstacle.h"
#include "run/obstacle_manager.h"
#include "run/room.h"
#include "run/shrine.h"
#include "scenes/run/templates.h"
#include "support/arena_test.h"
#include "tables/local_data_reader.h"

namespace drav {
namespace {

constexpr int BUFF_SHRINE = 1;

/// The arena with a buff shrine of its own.
class TargetsTest : public ArenaTest {
protected:
    void SetUp() override {
        SignIn([](server::Account& account) { account.user.tutorial_step = 6; });
        // Changed before the scene loads, so that the first room is made with this row.
        LocalDataReader::GetAllRoomSpec().front().ShrineIdx = BUFF_SHRINE;
        Scenes::Instance().LoadNow("MainScene");
        Room& first = *ActorManager::Instance()->GetRoom(0);
        first._shrinePos.emplace_back(&first.Self().AddChild("ShrinePoint"));
        ClearArena();
    }

    static Obstacle& Prop(Vec3 position) {
        Room& first = *ActorManager::Instance()->GetRoom(0);
        Obstacle& prop = *BuildProp(first.Self(), 'c', ZERO);
        // Placed in world space after being built at the origin, and set up only then. Without
        // joining the room's list it would not count among that room's obstacles.
        prop.Self().SetPosition(position);
        prop.InitActor();
        first._obstacles.emplace_back(&prop);
        return prop;
    }
};

TEST_F(TargetsTest, EachQueryFiltersMeasuresAndOrdersAsItsCallersExpect) {
    const Vec3 o = Hero().Position();
    // Out of the way while the monsters come.
    Shrine& shrine = *ObstacleManager::Instance()->GetShrines(0)[0];
    shrine.Self().SetPosition(o + RIGHT * 40.0f);

    const auto dummy = [&](Vec3 offset, ArmyType army = ArmyType::Ground) -> Actor& {
        EnemyActor& monster = SpawnDummy(offset);
        monster._armyType = army;
        // Fixed, because the cases about reach are worked out with a radius of 0.5.
        monster._bodyRadius = 0.5f;
        return monster;
    };
    // From the hero, ahead and aside are both 6 away, the flyer 5, the corpse 3 and the sleeper 8.
    // The tie at 6 is on purpose: the one spawned first must win.
    Actor& ahead = dummy({0, 0, 6});
    Actor& aside = dummy({6, 0, 0});
    Actor& flyer = dummy({0, 0, -5}, ArmyType::Air);
    Actor& corpse = dummy({-3, 0, 0});
    // Written directly instead of being dealt as damage, so the body stays in place, nearer than
    // any living foe.
    corpse._hp = 0;
    Actor& asleep = dummy({-8, 0, 0});
    asleep.Self().SetActive(false);
    Obstacle &left = Prop(o + Vec3{-3, 0, -10}), &right = Prop(o + Vec3{3, 0, -10});
    Obstacle& broken = Prop(o + Vec3{0, 0, -10});
    // Hits until the prop reports that it is already broken.
    while (broken.BeHit(1, false)) {
    }

    const std::map<const Object*, std::string> names = {
        {&ahead.Self(), "ahead"},   {&aside.Self(), "aside"},  {&flyer.Self(), "flyer"},   {&corpse.Self(), "corpse"},
        {&asleep.Self(), "asleep"}, {&Hero().Self(), "hero"},  {&shrine.Self(), "shrine"}, {&left.Self(), "left"},
        {&right.Self(), "right"},   {&broken.Self(), "broken"}};
    // An object that is not in the map goes by its own name, so an unexpected find can be read in
    // the failure.
    const auto nameOf = [&](const Object& object) {
        return names.contains(&object) ? names.at(&object) : object.Name();
    };
    // Nothing found becomes an empty list, not a null to be handled apart.
    const auto named = [&](const Object* object) {
        return object ? std::vector{nameOf(*object)} : std::vector<std::string>{};
    };
    const auto actors = [&](const std::vector<Actor*>& list) {
        std::vector<std::string> found;
        for (const Actor* actor : list) found.push_back(nameOf(actor->Self()));
        return found;
    };
    const ActorManager& manager = *ActorManager::Instance();
    const auto nearest = [&](AllianceType side, Vec3 at, float range, ArmyType army = ArmyType::All) {
        const Actor* found = manager.GetNearstEnemy(side, o + at, range, army);
        return named(found ? &found->Self() : nullptr);
    };
    const auto around = [&](AllianceType side, Vec3 at, float range, ArmyType army = ArmyType::All) {
        return actors(manager.GetNearstEnemys(side, o + at, range, army));
    };
    // Places the shrine, far off by default, before it asks.
    const auto target = [&](Vec3 at, float range, Vec3 shrineAt = RIGHT * 40.0f, bool used = false) {
        // Both settings are written on each call, so no case inherits the shrine from the one
        // before.
        shrine.Self().SetPosition(o + shrineAt);
        shrine._isShrineActive = used;
        return named(manager.GetNearstEnemyAndObstacle(AllianceType::Player, o + at, range, ArmyType::All));
    };
    const auto props = [&](Vec3 at, float range) {
        std::vector<std::string> found;
        // The order is kept as returned, so the table checks that too.
        for (const Obstacle* prop : ObstacleManager::Instance()->GetNearstObstacles(o + at, range))
            found.push_back(nameOf(prop->Self()));
        return found;
    };

    using Side = AllianceType;
    using Names = std::vector<std::string>;
    const Vec3 behind{0, 0, -3};
    // The queries run while the table is built, from top to bottom, and their answers are stored
    // as names, so moving the shrine later does not alter earlier ones. GetNearstEnemy accepts a
    // foe at the very range, while GetNearstObstacles does not: props 3 away are found within 3.01
    // but not within 3. The shrine is not held to the range: 3 away, it is still returned for a
    // range of 1, because the nearest foe is 5 away. From 5.5 ahead, the foe is 0.5 away and the
    // shrine 8.5, so a range of 0.1 finds nothing.
    const struct {
        const char* what;
        Names found;
        Names expected;
    } cases[] = {
        {"the dead are passed over", nearest(Side::Player, ZERO, 10), {"flyer"}},
        {"of two as near, the earlier", nearest(Side::Player, ZERO, 10, ArmyType::Ground), {"ahead"}},
        {"one at the very range counts", nearest(Side::Player, ZERO, 6, ArmyType::Ground), {"ahead"}},
        {"none when the nearest is beyond range", nearest(Side::Player, ZERO, 5.99f, ArmyType::Ground), {}},
        {"only the army asked for", nearest(Side::Player, ZERO, 10, ArmyType::Air), {"flyer"}},
        {"a hidden one is still the nearest", nearest(Side::Player, {-8, 0, 1}, 2), {"asleep"}},
        {"monsters ask about the hero", nearest(Side::Enemy, {0, 0, 1}, 2), {"hero"}},
        {"a bystander has no foes", nearest(Side::Natural, ZERO, 50), {}},

        {"all in reach, living and shown, in list order", around(Side::Player, ZERO, 6), {"ahead", "aside", "flyer"}},
        {"in reach, of one army", around(Side::Player, ZERO, 6, ArmyType::Ground), {"ahead", "aside"}},
        // The body radius comes off the squared distance: 3.05² - 0.5 < 3², but 3.1² - 0.5 is not.
        {"the body radius off the squared distance", around(Side::Player, {0, 0, 2.95f}, 3), {"ahead"}},
        {"not the body radius off the distance", around(Side::Player, {0, 0, 2.9f}, 3), {}},
        {"a hidden one is out of reach", around(Side::Player, {-8, 0, 1}, 2), {}},
        {"monsters reach the hero", around(Side::Enemy, {0, 0, 1}, 1.2f), {"hero"}},

        {"the nearest foe in range", target(ZERO, 10), {"flyer"}},
        {"an unused shrine nearer than it", target(ZERO, 10, behind), {"shrine"}},
        {"a shrine nearer than a foe out of range", target(ZERO, 1, behind), {"shrine"}},
        {"a used shrine is passed over", target(ZERO, 10, behind, true), {"flyer"}},
        {"a foe nearer than the shrine", target({0, 0, 5.5f}, 10, behind), {"ahead"}},
        {"nothing when the nearer foe is out of range", target({0, 0, 5.5f}, 0.1f, behind), {}},

        {"standing props strictly inside the range", props({0, 0, -10}, 3.01f), {"left", "right"}},
        {"none at the very range", props({0, 0, -10}, 3), {}},
    };
    // Goes on after a mismatch, so one run names every case that fails.
    for (const auto& query : cases) EXPECT_EQ(query.found, query.expected) << query.what;
}

}  // namespace
}  // namespace drav
