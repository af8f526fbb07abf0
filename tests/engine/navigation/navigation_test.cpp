/*
 * Sends path agents across a walled room and checks their route, where they stop and how they
 * treat each other. The fixture puts the goal straight across the divider from the start that
 * AddAgent sets, so the direct way is blocked and an agent has to use the gap. The Pathfinder
 * takes the test wall layer as its obstacles.
 */
#include "engine/navigation/path_agent.h"
#include "engine/navigation/pathfinder.h"
#include "support/engine_test.h"
#include "support/physics_fixtures.h"

namespace drav {
namespace {

/// A room 20 square, cut in two by a wall with a gap 2 wide at its right end.
class NavigationTest : public EngineTest {
protected:
    NavigationTest() {
        for (const float side : {-10.5f, 10.5f}) {
            AddWall({side, 0, 0}, {1, 22});
            AddWall({0, 0, side}, {22, 1});
        }
        // The divider reaches from x = -10 to x = 8 and the side wall begins at x = 10, which
        // leaves the gap between 8 and 10.
        divider = &AddWall({-1, 0, 0}, {18, 1});
        pathfinder = &Object::Create("paths").Add<Pathfinder>();
        pathfinder->obstacleLayers = MaskOf(TEST_WALL_LAYER);
        goal = &Object::Create("goal");
        goal->SetPosition({-6, 0, 6});
    }

    PathAgent& AddAgent(Object& object, float radius = 0.5f) {
        object.SetPosition({-6, 0, -6});
        PathAgent& agent = object.Add<PathAgent>();
        agent.target = goal;
        agent.radius = radius;
        agent.maxSpeed = 6;
        agent.endReachedDistance = 1;
        return agent;
    }

    // One corner means a straight run to the goal; more mean a way round.
    std::size_t CornerCount() {
        std::vector<Vec3> corners;
        pathfinder->FindPath({-6, 0, -6}, goal->Position(), 0.5f, corners);
        return corners.size();
    }

    Ref<Collider> divider;
    Ref<Pathfinder> pathfinder;
    Ref<Object> goal;
};

TEST_F(NavigationTest, AgentsWithAndWithoutABodyGoRoundAndStopShort) {
    for (Object* walker : {&Object::Create("bodiless"), &AddWalker(ZERO).Self()}) {
        PathAgent& agent = AddAgent(*walker);
        float rightmost = -10;
        // The way through the gap is about 31 long, a little over 5 s at speed 6, so 6 s leaves
        // little room for detours.
        EXPECT_TRUE(RunUntil(
            [&] {
                rightmost = std::max(rightmost, walker->Position().x);
                return agent.ReachedDestination();
            },
            6));
        EXPECT_GT(rightmost, 8.3f);
        RunFor(1);
        EXPECT_NEAR(Distance(walker->Position(), goal->Position()), 0.85f, 0.2f);
        EXPECT_GT(Dot(walker->Forward(), Normalized(goal->Position() - walker->Position())), 0.99f);
    }
}

TEST_F(NavigationTest, AnAgentTooWideForTheGapGetsAsNearAsItCanUntilTheWallGoes) {
    // At radius 1.5 the agent is 3 wide and the gap only 2. The face of the divider is at z =
    // -0.5, so its centre gets no further than about z = -2, and that counts as reached.
    PathAgent& agent = AddAgent(AddWalker(ZERO, 1.5f).Self(), 1.5f);
    ASSERT_TRUE(RunUntil([&] { return agent.ReachedDestination(); }, 2));
    EXPECT_THAT(agent.Position(), IsNear({-6, 0, -2.3f}, 0.7f));

    divider->SetEnabled(false);
    agent.canMove = false;
    RunFor(1);
    EXPECT_LT(agent.Position().z, 0);
    agent.canMove = true;
    // Without this the agent would stop about 1 short of the goal, not on it.
    agent.stopsWhenReached = false;
    RunFor(2);
    EXPECT_THAT(agent.Position(), IsNear(goal->Position(), 0.1f));
}

TEST_F(NavigationTest, ACrowdGathersRoundABodyWithoutSqueezingOrShovingIt) {
    const Rigidbody& hero = AddWalker({0, 0, -5});
    goal = &hero.Self();
    std::vector<const Component*> crowd;
    for (int i = 0; i < 60; ++i) {
        PathAgent& agent = AddAgent(AddWalker(ZERO).Self());
        agent.stopsWhenReached = false;
        // Six rows of ten, split between both sides: i = 13 gives x = 5 + 6 % 5 = 6 and z = -2 - 1
        // = -3.
        agent.Teleport({(i % 2 ? 1 : -1) * (5 + i / 2 % 5), 0, -2 - i / 10});
        crowd.push_back(&agent);
    }
    RunFor(3);
    const Vec3 stood = hero.Position();
    RunFor(2);
    EXPECT_THAT(hero.Position(), IsNear(stood, 0.1f));
    for (const Component* a : crowd) {
        EXPECT_LT(Distance(a->Position(), stood), 8);
        for (const Component* b : crowd) EXPECT_TRUE(a == b || Distance(a->Position(), b->Position()) > 0.8f);
    }
}

TEST_F(NavigationTest, AStoredGraphReplacesTheScannedOne) {
    Step();
    const std::string stored = pathfinder->SaveGraph();
    // The wall still stands but no longer counts as an obstacle, so a new scan finds the straight
    // way.
    divider->blocksPaths = false;
    pathfinder->Scan();
    EXPECT_EQ(CornerCount(), 1u);

    pathfinder->LoadGraph(stored);
    // A graph cut short by one byte is reported as one error and leaves the one loaded before it
    // in use.
    pathfinder->LoadGraph(stored.substr(0, stored.size() - 1));
    EXPECT_EQ(TakeErrors().size(), 1u);
    EXPECT_GT(CornerCount(), 1u);
}

}  // namespace
}  // namespace drav
