/*
 * Plays the main scene and checks that its rooms can be crossed and that its monsters and traps
 * can do harm. Footprints flattens the shapes of a model to rectangles and ovals on the ground,
 * and the doorway test measures the hero's body against them frame by frame. The tests that move
 * or hurt the hero call EnterEmptyRun first, because it fills `hero` and clears the monsters away.
 * IsHurtAt then reads harm as any drop below the hit points it has just set.
 */
#include <glm/common.hpp>

#include "combat/actors/player_actor.h"
#include "combat/traps/gimmick.h"
#include "engine/input/input.h"
#include "engine/navigation/pathfinder.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/world/model.h"
#include "engine/render/world/model_renderer.h"
#include "run/actor_manager.h"
#include "run/door.h"
#include "run/gates.h"
#include "run/obstacle.h"
#include "run/room.h"
#include "support/game_test.h"
#include "tables/local_data_reader.h"

namespace drav {
namespace {

constexpr float PLENTY = 1e6f;

/// The ground under one shape of a model.
struct Footprint {
    // `across` and `along` are unit axes on the ground, and `half` holds the half extents along
    // them in that order.
    Vec3 centre, across, along;
    Vec2 half;
    bool round;

    /// How far a body of that radius standing at `point` reaches into it.
    float Overlap(Vec3 point, float radius) const {
        // The result is positive when the body reaches in and negative when it stands clear. With
        // half extents (1, 0.5), a body of radius 0.4 standing 1.2 across and 0 along lies 0.2
        // beyond the edge, which gives 0.4 - 0.2 = 0.2. Once its middle is inside a rectangle the
        // distance is 0, so the result stops at the radius.
        const Vec3 offset = point - centre;
        const Vec2 local = glm::abs(Vec2(Dot(offset, across), Dot(offset, along)));
        if (!round) return radius - Length(glm::max(local - half, Vec2(0)));
        // Measured along the line from the middle, which is near enough for an oval.
        const float share = Length(local / half);
        // `share` is 1 on the rim. In a circle of radius 1, a point 1.2 from the middle is 1.2 *
        // (1 - 1 / 1.2) = 0.2 outside. Inside the rim the bracket is negative, so the depth
        // exceeds the radius. The lower bound keeps the middle itself from dividing by zero.
        return radius - Length(local) * (1 - 1 / std::max(share, 1e-3f));
    }
};

/// The shapes of a model that stand higher than a knee; the part `skipped` and what it carries are left out.
std::vector<Footprint> Footprints(const ModelRenderer& renderer, std::string_view skipped = {}) {
    constexpr float KNEE = 0.7f;
    using enum ModelShape::Kind;
    const Model& model = *renderer.GetModel();
    const Pose& pose = renderer.Self().WorldPose();
    std::vector<bool> left(model.nodes.size());
    // One pass is enough only if a parent stands before its children in `nodes`, because a child
    // reads the mark its parent already got.
    for (std::size_t node = 0; node < model.nodes.size(); ++node) {
        const int parent = model.nodes[node].parent;
        left[node] = model.nodes[node].name == skipped || (parent >= 0 && left[parent]);
    }
    std::vector<Footprint> found;
    for (const ModelShape& shape : model.shapes) {
        const Vec3 centre = pose.Point(shape.position);
        // The top of the shape decides: a middle at 0.3 with a height of 0.6 tops out at 0.6 and
        // is dropped.
        if (left[shape.node] || centre.y + shape.size.y / 2 < KNEE) continue;
        // Dropping the height shortens a tilted axis, so it is normalized again; Overlap needs
        // unit axes to measure true distances.
        const auto flat = [&](Vec3 axis) { return Normalized(WithY(pose.Vector(shape.rotation * axis), 0)); };
        const bool square = shape.kind == Box || shape.kind == RoundedBox || shape.kind == Wedge;
        found.push_back(
            {WithY(centre, 0), flat(RIGHT), flat(FORWARD), Vec2(shape.size.x, shape.size.z) / 2.0f, !square});
    }
    return found;
}

class MainSceneTest : public GameTest {
protected:
    /// A run whose hero stands idle and hard to kill, with no wave about it.
    void EnterEmptyRun() {
        EnterRun();
        // Waits for the whole first group before switching it off, so that none of the four turns
        // up later beside the hero.
        ASSERT_TRUE(RunUntil([] { return ActorManager::Instance()->GetMonsterCount() == 4; }));
        RunFor(0.2f);
        for (Actor* monster : ActorManager::Instance()->GetMonsters()) monster->Self().SetActive(false);
        hero = ActorManager::Instance()->GetPlayer();
        hero->SetAnimationSpeed(0);
        hero->_dodgeRate = -1;
        hero->_hp = hero->_hpMax = PLENTY;
    }

    // Refills the hit points first, so earlier harm does not count. The hero is put back on the
    // spot at each check, which keeps a push from carrying it out of reach. The answer is false if
    // the time runs out without harm.
    [[nodiscard]] bool IsHurtAt(Vec3 spot, float seconds) {
        hero->_hp = PLENTY;
        return RunUntil(
            [&] {
                hero->Self().Get<Rigidbody>()->Teleport(spot);
                return hero->_hp < PLENTY;
            },
            seconds);
    }

    Ref<PlayerActor> hero;
};

TEST_F(MainSceneTest, EveryRoomHasWhatItsRowsNeedAndAWayToAllOfIt) {
    EnterRun();
    Step(5);
    const auto& rooms = ActorManager::Instance()->_room;
    ASSERT_EQ(rooms.size(), LocalDataReader::GetMaxRoomNumber(1));

    for (const Room* room : rooms) {
        SCOPED_TRACE(room->Self().Name());
        std::size_t shrines = 0;
        for (const RoomSpec* row : LocalDataReader::GetRoomSpec(1, room->_roomID)) {
            // Adds one for a row that names a shrine; the room needs at least as many shrine
            // positions as it has such rows.
            shrines += row->ShrineIdx != 0;
            EXPECT_TRUE(row->MobCnt == 0 || !room->_spawnGroups.empty());
        }
        EXPECT_LE(shrines, room->_shrinePos.size());

        // Gathers a copy of the shrine positions, the exit gate and the spawn points, so one loop
        // can ask for a path from the entrance to each.
        std::vector<Ref<Object>> places = room->_shrinePos;
        places.emplace_back(&room->_exitGate->Self());
        for (const SpawnGroup* group : room->_spawnGroups) {
            EXPECT_FALSE(group->SpawnPoints.empty());
            places.insert(places.end(), group->SpawnPoints.begin(), group->SpawnPoints.end());
        }
        for (const Object* place : places) {
            std::vector<Vec3> corners;
            EXPECT_TRUE(Pathfinder::Active()->FindPath(room->_enterGate->Position(), place->Position(), 0.85f, corners))
                << testing::PrintToString(place->LocalPosition());
        }
    }
}

TEST_F(MainSceneTest, TheHeroWalksThroughEveryDoorwayWithoutSinkingIntoItsPostsOrWalls) {
    // As much as the physics lets a body press into what it stands against.
    constexpr float GIVE = 0.04f;
    constexpr float BEFORE = 2.2f, BEYOND = 4.5f, NEAR = 9;
    EnterEmptyRun();
    std::vector<Ref<Door>> doors;
    std::vector<Footprint> solids;
    for (Room* room : ActorManager::Instance()->_room) {
        for (Door* door : {room->_enterDoor.Get(), room->_exitDoor.Get()}) {
            // All doors are opened before the first walk, and the part named "leaf" is left out,
            // so what remains solid is the frame of each door and the scenery.
            door->InactiveDoor();
            door->Open(true);
            doors.emplace_back(door);
            std::ranges::copy(Footprints(*door->Self().Get<ModelRenderer>(), "leaf"), std::back_inserter(solids));
        }
        room->Self().Find("Scenery")->ForEachInChildren<ModelRenderer>(
            [&](const ModelRenderer& band) { std::ranges::copy(Footprints(band), std::back_inserter(solids)); });
    }
    RunFor(1.1f);

    const Vec2 stick{360, 500};
    for (const Door* door : doors) {
        std::vector<Footprint> nearby;
        // Narrows the list once for each door, since the depth is measured against all of `nearby`
        // on each frame.
        std::ranges::copy_if(solids, std::back_inserter(nearby),
                             [&](const Footprint& solid) { return Distance(solid.centre, door->Position()) < NEAR; });
        // Straight on beside each post and down the middle, and slanting towards the posts and the walls.
        int through = 0;
        for (const Vec3 start : {RIGHT * -2.3f, ZERO, RIGHT * 2.3f}) {
            for (const float sideways : {-0.6f, 0.0f, 0.6f}) {
                // Each try starts short of the door and ends beyond it in z, so the doorways have
                // to be passed towards positive z.
                hero->Self().Get<Rigidbody>()->Teleport(door->Position() + start - FORWARD * BEFORE);
                Input::PressPointer(stick);
                // Normalizing keeps the push at 60 whatever the slant: 0.6 sideways moves the
                // pointer by about (30.9, 51.4), and straight on by (0, 60).
                Input::MovePointer(stick + Normalized(Vec2(sideways, 1)) * 60.0f);
                float deepest = 0;
                Vec3 deepestAt = ZERO, last = hero->Position();
                // Until it is through, or has stood still against something for a while.
                for (int frame = 1; hero->Position().z < door->Position().z + BEYOND; ++frame) {
                    Step();
                    for (const Footprint& solid : nearby) {
                        const float depth = solid.Overlap(WithY(hero->Position(), 0), hero->_bodyRadius);
                        if (depth > deepest) std::tie(deepest, deepestAt) = std::tuple(depth, hero->Position());
                    }
                    // Compares with the place held ten frames earlier and stores the new one in
                    // the same step. This is what ends a try that is stuck, for the loop has no
                    // limit on frames.
                    if (frame % 10 == 0 && Distance(std::exchange(last, hero->Position()), hero->Position()) < 0.01f)
                        break;
                }
                through += hero->Position().z >= door->Position().z + BEYOND;
                // Lets go and steps once, so that the next try begins with a fresh press.
                Input::ReleasePointer(stick);
                Step();
                const Vec3 offset = deepestAt - door->Position();
                EXPECT_LE(deepest, GIVE) << door->Self().Parent()->Name() << " " << door->Self().Name() << ", from "
                                         << start.x << " slanting " << sideways << ": at " << offset.x << ", "
                                         << offset.z;
            }
        }
        // All but the four that head straight into a post.
        EXPECT_EQ(through, 5) << door->Self().Parent()->Name() << " " << door->Self().Name();
    }
}

TEST_F(MainSceneTest, EveryMonsterOfTheTableCanHurtTheHero) {
    EnterEmptyRun();
    const Vec3 spot = hero->Position() + FORWARD * 14.0f;
    for (const MonsterSpec& row : LocalDataReader::Tables().Monster) {
        ActorManager::Instance()->AddMonsterAsync(row.Index, 1, 0, spot + FORWARD * 6.0f);
        Step(3);
        // The newcomer is taken from the end of the list, and the index check below makes sure
        // that it is the one just asked for.
        const Ref<Actor> monster = ActorManager::Instance()->GetMonsters().back();
        ASSERT_EQ(monster->_idx, row.Index);
        EXPECT_TRUE(IsHurtAt(spot, 60)) << row.Name;

        monster->Self().SetActive(false);
        // Something the monster set off may still land after it is switched off. These rounds take
        // such hits and ignore them, so they are not credited to the next monster. One round would
        // not do, because IsHurtAt returns at the first hit.
        for (int frame = 0; frame < 3; ++frame) std::ignore = IsHurtAt(spot, 2);
    }
}

TEST_F(MainSceneTest, EveryTrapHurtsWhereItStandsAndSpikesOnlyWhenTheyRise) {
    EnterEmptyRun();
    for (Room* room : ActorManager::Instance()->_room) {
        for (Gimmick* trap : room->_gimmicks) {
            SCOPED_TRACE(room->Self().Name() + " " + trap->Self().Name());
            const bool shoots = trap->Self().Name() == "Barrel";
            // A barrel is tried four units in front of it, where its shot passes; other traps are
            // tried half a unit from their middle.
            const Vec3 spot = WithY(trap->Position() + (shoots ? trap->Self().Forward() * 4.0f : RIGHT * 0.5f), 0);
            // Has to come before the trap is set going below, as it shows that standing on lowered
            // spikes does no harm.
            if (trap->Self().Name() == "Points") {
                EXPECT_FALSE(IsHurtAt(spot, 0.5f));
            }
            trap->Init();
            trap->Enable();
            EXPECT_TRUE(IsHurtAt(spot, 6));
        }
    }
}

}  // namespace
}  // namespace drav
