/*
 * Moves bodies and triggers among walls and walkers, and checks where they end up, which contacts
 * are reported and what casts find. A Witness records the contacts of the object it sits on, and
 * its onEnter lets a test change or destroy objects in the middle of a contact. Step advances by
 * frames and RunFor by seconds, while physics runs at its own fixed rate in between.
 */
#include "engine/core/random.h"
#include "support/engine_test.h"
#include "support/physics_fixtures.h"

namespace drav {
namespace {

using testing::ElementsAre;

/// Notes its contacts, a run of stays as one.
class Witness : public Component {
public:
    std::vector<std::string> heard;
    std::function<void(Collider&)> onEnter;
    Vec3 normal = ZERO;

    void OnTriggerEnter(Collider& other) override {
        heard.push_back("enter");
        // This comes last because the callback may destroy this witness or the other object.
        if (onEnter) onEnter(other);
    }
    void OnTriggerStay(Collider&) override {
        // An enter has to come before the first stay, as back() needs an entry to look at.
        if (heard.back() != "stay") heard.push_back("stay");
    }
    void OnTriggerExit(Collider&) override { heard.push_back("exit"); }
    void OnCollisionEnter(const Collision& collision) override {
        heard.push_back("hit " + collision.other.Self().Name());
        normal = collision.normal;
    }
};

class PhysicsTest : public EngineTest {
protected:
    static Witness& AddTrigger(Vec3 position, Shape shape = Shape::Sphere(0.5f, UP)) {
        Object& object = Object::Create("trigger");
        object.SetPosition(position);
        object.Add<Collider>(shape, Collider::Trigger);
        return object.Add<Witness>();
    }
};

TEST_F(PhysicsTest, ABodyMovesEvenlyInEveryFrameAndSlidesAlongAWall) {
    AddWall({0, 0, -1}, {100, 100}).Self().SetPosition({0, -2, 0});  // The floor.
    AddWall({0, 0, 5.5f}, {100, 1});
    Rigidbody& body = AddWalker(ZERO);
    Witness& witness = body.Self().Add<Witness>();
    body.velocity = {6, 0, 6};
    Step(3);
    for (int frame = 0; frame < 90; ++frame) {
        const float before = body.Position().x;
        Step();
        // Speed 6 makes 0.1 in a frame of 1/60 s. Physics steps 50 times a second, so some frames
        // have no step of their own and the position has to be evened out between steps.
        ASSERT_NEAR(body.Position().x - before, 0.1f, 1e-3f);
    }
    // The face of the wall is at z = 5, and the body's radius of 0.5 keeps its centre at 4.5.
    EXPECT_NEAR(body.Position().z, 4.5f, 1e-3f);
    // The body presses against the wall for many steps, yet that is one hit, and the floor is
    // none.
    EXPECT_THAT(witness.heard, ElementsAre("hit wall"));
    EXPECT_THAT(witness.normal, IsNear(-FORWARD));
}

TEST_F(PhysicsTest, NothingGetsABodyOutOfARoomButATeleport) {
    for (const float side : {-4.0f, 4.0f}) {
        AddWall({side, 0, 0}, {0.2f, 8});
        AddWall({0, 0, side}, {0.2f, 8}, 90);
    }
    std::vector<Rigidbody*> crowd;
    for (int i = 0; i < 40; ++i) {
        crowd.push_back(&AddWalker(OnGround(Random::InsideUnitCircle()) * 3.0f, i % 8 ? 0.5f : 1.2f));
        crowd.back()->mass = i % 8 ? 1 : 50;
        crowd.back()->drag = 5;
    }
    Step(2);
    for (int frame = 0; frame < 300; ++frame) {
        Rigidbody& thrown = *crowd[Random::Index(crowd.size())];
        // The factor of mass cancels out, so heavy and light bodies are thrown alike. At 150 a
        // second a body covers up to 3 in one physics step, far more than the 0.2 a wall is thick.
        thrown.AddImpulse(Random::GroundDirection() * thrown.mass * 150.0f);
        Rigidbody& dragged = *crowd[Random::Index(crowd.size())];
        // Setting the position of an active body drags it, so the walls must still stop it.
        dragged.Self().SetPosition(dragged.Position() + Random::GroundDirection() * 6.0f);
        Step();
        for (const Rigidbody* body : crowd) {
            // The inner faces are at 3.9, so a centre of radius 0.5 gets to 3.4, with 0.02 to
            // spare.
            ASSERT_LT(std::max(std::abs(body->Position().x), std::abs(body->Position().z)), 3.42f);
            ASSERT_EQ(body->Position().y, 0);
        }
    }

    crowd[1]->velocity = ZERO;
    crowd[1]->Teleport({6, 0, 0});
    // After being switched off and on, a body takes its next SetPosition as a new placement, so it
    // gets past the wall as with Teleport.
    crowd[2]->Self().SetActive(false);
    crowd[2]->Self().SetActive(true);
    crowd[2]->Self().SetPosition({0, 0, 6});
    Step(5);
    EXPECT_THAT(crowd[1]->Position(), IsNear({6, 0, 0}));
    EXPECT_THAT(crowd[2]->Position(), IsNear({0, 0, 6}));
}

TEST_F(PhysicsTest, AnImpulseOutlivesASetVelocityAndDragEndsIt) {
    Rigidbody& body = AddWalker(ZERO);
    body.mass = 2;
    body.drag = 10;
    body.AddImpulse({32, 0, 0});
    body.velocity = ZERO;
    RunFor(2);
    // An impulse of 32 on mass 2 gives speed 16. Drag 10 leaves 0.8 of it in each step of 0.02 s,
    // so the way adds up to 16 * 0.02 * 0.8 / (1 - 0.8) = 1.28.
    EXPECT_THAT(body.Position(), IsNear({1.28f, 0, 0}, 0.01f));
}

TEST_F(PhysicsTest, BodiesShoveEachOtherUnlessTheirLayersDoNotMeet) {
    Physics::SetLayersMeet(0, MaskOf(5), false);
    Rigidbody& pusher = AddWalker(ZERO);
    Witness& witness = pusher.Self().Add<Witness>();
    Rigidbody& ghost = AddWalker({0, 0, 2});
    ghost.Self().SetActive(false);
    ghost.Self().SetLayer(5);
    ghost.Self().SetActive(true);
    Rigidbody& pushed = AddWalker({0, 0, 4});
    pusher.velocity = {0, 0, 4};
    RunFor(1.5f);

    EXPECT_THAT(ghost.Position(), IsNear({0, 0, 2}));
    EXPECT_GT(pushed.Position().z, 5);
    EXPECT_NEAR(Distance(pushed.Position(), pusher.Position()), 1, 0.1f);
    // The pusher went straight through the ghost at z = 2, and that contact is not reported.
    EXPECT_THAT(witness.heard, ElementsAre("hit walker"));
    EXPECT_THAT(witness.normal, IsNear(-FORWARD));
}

TEST_F(PhysicsTest, TriggersReportBothSidesAndFollowTheirTransform) {
    Witness& lane = AddTrigger(ZERO, Shape::Box({1, 1, 6}, {0, 0.5f, 3}));
    AddWall({0, 0, 3}, {1, 1});
    Witness& walker = AddWalker({4, 0, 0}).Self().Add<Witness>();
    Step(3);
    // The wall stands inside the lane but is not reported to it, and the walker at x = 4 is
    // outside.
    EXPECT_THAT(lane.heard, ElementsAre());

    // The lane now lies along x from 0 to 6 and covers the walker.
    lane.Self().SetRotation(AngleAxis(90, UP));
    Step(4);
    // Switching the collider off ends the contact, and switching it on starts a new one with its
    // own enter.
    lane.Self().Get<Collider>()->SetEnabled(false);
    lane.Self().Get<Collider>()->SetEnabled(true);
    Step(4);
    // The lane shrinks from 6 to 3.3 long, short of the walker's near edge at x = 3.5.
    lane.Self().SetLocalScale(0.55f);
    Step(3);
    EXPECT_THAT(lane.heard, ElementsAre("enter", "stay", "exit", "enter", "stay", "exit"));
    EXPECT_EQ(walker.heard, lane.heard);
}

TEST_F(PhysicsTest, AShotMayEndItselfOrItsTargetInsideTheContact) {
    AddWalker({-0.6f, 0, 3});
    AddWalker({0.6f, 0, 3});
    AddWall({0, 0, 8}, {10, 1});
    Witness& shot = AddTrigger(ZERO);
    Rigidbody& body = shot.Self().Add<Rigidbody>();
    // The shot meets both walkers at the same moment, but once the first contact has switched it
    // off the second must not be reported.
    shot.onEnter = [&](Collider&) { shot.Self().SetActive(false); };
    body.velocity = {0, 0, 10};
    RunFor(0.5f);
    EXPECT_THAT(shot.heard, ElementsAre("enter"));

    std::vector<std::string> destroyed;
    shot.onEnter = [&](Collider& other) {
        destroyed.push_back(other.Self().Name());
        other.Self().DestroyNow();
        if (destroyed.size() == 3) shot.Self().DestroyNow();
    };
    shot.Self().SetActive(true);
    body.velocity = {0, 0, 10};
    RunFor(1);
    EXPECT_THAT(destroyed, ElementsAre("walker", "walker", "wall"));
}

TEST_F(PhysicsTest, CastsFindTheNearestSolidOnTheirLayers) {
    const LayerMask walls = MaskOf(TEST_WALL_LAYER);
    AddWalker({0, 0, 3});
    AddTrigger({0, 0, 1});
    Collider& wall = AddWall({0, 0, 30.5f}, {80, 1});

    auto hit = Physics::Raycast(UP, {1, 0, 1}, Physics::UNLIMITED, walls);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, &wall);
    // The face of the wall is at z = 30, which the diagonal ray meets at x = 30.
    EXPECT_THAT(hit->point, IsNear({30, 1, 30}, 0.02f));
    EXPECT_THAT(hit->normal, IsNear(-FORWARD, 0.02f));
    // Along the very foot of the wall, as from an actor's own position.
    hit = Physics::Raycast(ZERO, {1, 0, 1}, Physics::UNLIMITED, walls);
    ASSERT_TRUE(hit);
    EXPECT_THAT(hit->normal, IsNear(-FORWARD, 0.02f));
    EXPECT_FALSE(Physics::Raycast(UP, FORWARD, 29, walls));
    EXPECT_FALSE(Physics::Raycast(UP, ZERO, 100, ALL_LAYERS));
    // The ray passes the trigger at z = 1, which is not solid, and meets the walker at 3 - 0.5 =
    // 2.5.
    EXPECT_NEAR(Physics::Raycast(UP, FORWARD, 100, ALL_LAYERS).value().distance, 2.5f, 0.02f);

    hit = Physics::SphereCast(UP, 1, FORWARD, Physics::UNLIMITED, walls);
    ASSERT_TRUE(hit);
    // The distance is how far the centre travels: a sphere of radius 1 touches the face at 30
    // after 29.
    EXPECT_NEAR(hit->distance, 29, 0.02f);
    EXPECT_THAT(hit->point, IsNear({0, 1, 30}, 0.05f));
    // Starting in overlap, the sphere hits the wall when it moves into it but not when it moves
    // away.
    EXPECT_TRUE(Physics::SphereCast({0, 1, 29.5f}, 1, FORWARD, 5, walls));
    EXPECT_FALSE(Physics::SphereCast({0, 1, 29.5f}, 1, -FORWARD, 5, walls));

    wall.SetEnabled(false);
    EXPECT_FALSE(Physics::Raycast(UP, FORWARD, 100, walls));
}

}  // namespace
}  // namespace drav
