#include <set>

#include "combat/traps/gimmick.h"
#include "engine/physics/physics.h"
#include "engine/storage/assets.h"
#include "foundation/layers.h"
#include "run/door.h"
#include "run/gates.h"
#include "run/obstacle.h"
#include "run/room.h"
#include "scenes/art/art.h"
#include "scenes/art/room_scenery.h"
#include "scenes/run/templates.h"
#include "tables/data/table_checks.h"

namespace drav {
namespace {

constexpr float CELL = RoomPlan::CELL;
constexpr float PASSAGE_WIDTH = 3 * CELL, DOOR_WIDTH = 4, DOOR_THICKNESS = 0.6f;
/// The posts are solid wherever the door's model draws them, to the edges of their caps, so that nobody walks into
/// them.
constexpr float POST_INNER_EDGE = 1.85f, POST_DEPTH = 1.6f;

/// A door's triggers, from its middle. The far one begins where the hero is clear of the closing door.
constexpr float OPENING_REACH = 5, CLOSING_FROM = 2, CLOSING_TO = 4;
/// The hero arrives on the trigger that closes the enter door, so the room begins at once.
constexpr float ARRIVAL = 4;
/// Auto-play counts a gate as reached at 2 units, so it must be touched by then.
constexpr float GATE_RADIUS = 1.7f;

Collider& AddSolid(Object& parent, int layer, const char* tag, Shape shape, LayerMask stops = ALL_LAYERS) {
    Object& object = parent.AddChild(tag);
    object.SetLayer(layer);
    object.SetTag(tag);
    return object.Add<Collider>(shape, Collider::Solid, stops);
}

/// A box on the floor, as high as a wall.
Shape Block(float width, float depth, Vec3 centre) {
    return Shape::Box({width, SOLID_HEIGHT, depth}, WithY(centre, SOLID_HEIGHT / 2));
}

/// Covers the cells that `matches` with few boxes, since every seam is a place where a bounce can go astray.
template <class Matches>
std::vector<Shape> Cover(const RoomPlan& plan, Matches matches) {
    constexpr int EDGE = RoomPlan::MAX_COLUMN + 1;
    std::set<std::pair<int, int>> left;
    for (int row = plan.FirstRow(); row <= plan.LastRow(); ++row) {
        for (int column = -EDGE; column <= EDGE; ++column) {
            if (matches(column, row)) left.insert({row, column});
        }
    }
    std::vector<Shape> boxes;
    while (!left.empty()) {
        const auto [row, column] = *left.begin();
        int width = 0, depth = 0;
        while (left.contains({row, column + width})) ++width;
        for (bool whole = true; whole; ++depth) {
            for (int i = 0; i < width; ++i) {
                left.erase({row + depth, column + i});
                whole = whole && left.contains({row + depth + 1, column + i});
            }
        }
        const Vec3 centre =
            (RoomPlan::CentreOf(column, row) + RoomPlan::CentreOf(column + width - 1, row + depth - 1)) / 2.0f;
        boxes.push_back(Block(width * CELL, depth * CELL, centre));
    }
    return boxes;
}

void BuildSolids(Object& room, const RoomPlan& plan) {
    Object& solids = room.AddChild("Solids");
    for (const Shape& box : Cover(plan, [&](int column, int row) { return plan.IsWall(column, row); })) {
        AddSolid(solids, Layer::WALL, Tag::WALL, box);
    }
    // Nobody wades, but shots fly over the water.
    for (const Shape& box : Cover(plan, [&](int column, int row) { return plan.At(column, row) == RoomPlan::POOL; })) {
        AddSolid(solids, Layer::WALL, Tag::ENEMY_LIMIT, box, ~MaskOf(Layer::SHOT));
    }
    plan.ForEachCell([&](int column, int row, char cell) {
        if (cell != RoomPlan::PILLAR) return;
        AddSolid(solids, Layer::WALL, Tag::WALL, Shape::Pillar(0.9f, SOLID_HEIGHT))
            .Self()
            .SetLocalPosition(RoomPlan::CentreOf(column, row));
    });
    const float length = plan.ExitDoorRow() * CELL;
    const Vec3 floor{(2 * RoomPlan::MAX_COLUMN + 3) * CELL, 1, length + 4 * CELL};
    AddSolid(solids, Layer::FLOOR, Tag::FLOOR, Shape::Box(floor, {0, -0.5f, length / 2}), MaskOf(Layer::SHOT));
}

Collider& AddDoorTrigger(Object& door, bool inside, float from, float to) {
    Object& object = Art::Child(door, inside ? "Inside" : "Outside", FORWARD * ((from + to) / 2));
    object.Add<DoorTrigger>()._isInSide = inside;
    return object.Add<Collider>(Block(PASSAGE_WIDTH, to - from, ZERO), Collider::Trigger, MaskOf(Layer::HERO));
}

Door& BuildDoor(Object& room, const RoomPlan& plan, DoorType type) {
    const bool enters = type == DoorType::Enter;
    Object& object =
        Art::Child(room, enters ? "EnterDoor" : "ExitDoor", RoomPlan::CentreOf(0, enters ? 0 : plan.ExitDoorRow()));
    auto& door = object.Add<Door>();
    door._openSFX = "DoorOpen";
    door._doorBody = &Art::Still(object, "props/Door", plan.Palette()).Part("leaf");
    door._doorCollider = &AddSolid(object, Layer::WALL, Tag::WALL, Block(DOOR_WIDTH, DOOR_THICKNESS, ZERO));
    door._doorCollider->blocksPaths = false;

    constexpr float POST = PASSAGE_WIDTH / 2 - POST_INNER_EDGE;
    for (const float side : {-1.0f, 1.0f}) {
        AddSolid(object, Layer::WALL, Tag::WALL,
                 Block(POST, POST_DEPTH, RIGHT * (side * (POST_INNER_EDGE + POST / 2))));
    }
    AddSolid(object, Layer::MONSTER_LIMIT, Tag::ENEMY_LIMIT, Block(PASSAGE_WIDTH, DOOR_THICKNESS, ZERO));

    // The hero always passes towards +Z: the near trigger opens the door and the far one closes it.
    door._doorHandles = {&AddDoorTrigger(object, /*inside=*/!enters, -OPENING_REACH, 0),
                         &AddDoorTrigger(object, /*inside=*/enters, CLOSING_FROM, CLOSING_TO)};
    return door;
}

EnterGate& BuildEnterGate(Object& room) {
    auto& gate = Art::Child(room, "EnterGate", FORWARD * ARRIVAL).Add<EnterGate>();
    gate._sponPosition = &gate.Self();
    return gate;
}

/// Between rooms that are joined by doors the gate only shows the way. It lies well inside the next room, whose
/// door switches it off before the hero gets there.
ExitGate& BuildExitGate(Object& room, const RoomPlan& plan) {
    const int row = plan.LeavesByGate() ? plan.GateRow() : plan.LastRow() + 5;
    Object& object = Art::Child(room, "ExitGate", RoomPlan::CentreOf(0, row));
    auto& gate = object.Add<ExitGate>();
    gate._collider =
        &object.Add<Collider>(Shape::Pillar(GATE_RADIUS, SOLID_HEIGHT), Collider::Trigger, MaskOf(Layer::HERO));
    gate._collider->SetEnabled(false);

    Object& mark = object.AddChild("Mark");
    Art::Effect(mark, "FX_WayOn", RoomPlan::CentreOf(0, plan.ExitDoorRow() - 3 - row));
    if (plan.LeavesByGate()) {
        Art::Still(object, "props/Gate", plan.Palette());
        Art::Effect(mark, "FX_Portal");
    }
    gate._exitMark = &mark;
    return gate;
}

/// A point marked n belongs to the groups of wave n and of all later waves.
void AddSpawnPoint(Room& room, std::size_t firstWave, Vec3 position) {
    auto& groups = room._spawnGroups;
    while (groups.size() < firstWave) {
        auto& group = room.Self().AddChild("SpawnGroup").Add<SpawnGroup>();
        if (!groups.empty()) group.SpawnPoints = groups.back()->SpawnPoints;
        groups.emplace_back(&group);
    }
    Object& point = Art::Child(room.Self(), "SpawnPoint", position);
    for (std::size_t wave = firstWave; wave <= groups.size(); ++wave)
        groups[wave - 1]->SpawnPoints.emplace_back(&point);
}

void Furnish(Room& room, char cell, Vec3 position) {
    constexpr char SCENERY[] = {RoomPlan::FLOOR, RoomPlan::WALL, RoomPlan::POOL, RoomPlan::PILLAR, RoomPlan::EMBLEM};
    if (std::ranges::count(SCENERY, cell) > 0) return;

    if (cell >= '1' && cell <= '9') {
        AddSpawnPoint(room, cell - '0', position);
    } else if (cell == 'S') {
        room._shrinePos.emplace_back(&Art::Child(room.Self(), "ShrinePoint", position));
    } else if (Obstacle* prop = BuildProp(room.Self(), cell, position)) {
        room._obstacles.emplace_back(prop);
    } else if (Gimmick* trap = BuildTrap(room.Self(), cell, position)) {
        room._gimmicks.emplace_back(trap);
    } else {
        throw AssetError(fmt::format("The plan of {} has the unknown cell \"{}\".", room.Self().Name(), cell));
    }
}

Room& BuildRoom(Object& object, const RoomPlan& plan) {
    BuildRoomScenery(object, plan);
    BuildSolids(object, plan);

    auto& room = object.Add<Room>();
    room._enterDoor = &BuildDoor(object, plan, DoorType::Enter);
    room._exitDoor = &BuildDoor(object, plan, DoorType::Exit);
    room._enterGate = &BuildEnterGate(object);
    room._exitGate = &BuildExitGate(object, plan);
    plan.ForEachCell([&](int column, int row, char cell) { Furnish(room, cell, RoomPlan::CentreOf(column, row)); });
    return room;
}

}  // namespace

std::vector<Ref<Room>> BuildRooms(Object& chapter) {
    std::vector<Ref<Room>> rooms;
    bool reachedByGate = true;
    int doorRow = 0, freeRow = 0;
    for (int number = 1; number <= CHAPTER_ROOMS; ++number) {
        const RoomPlan plan(fmt::format("{:02}", number), reachedByGate);
        if (number > 1) doorRow = freeRow - plan.FirstRow();
        Room& room =
            BuildRoom(Art::Child(chapter, fmt::format("Room {}", number), RoomPlan::CentreOf(0, doorRow)), plan);
        room._roomID = number;
        rooms.emplace_back(&room);
        reachedByGate = plan.LeavesByGate();
        freeRow = doorRow + plan.LastRow() + 1;
    }
    return rooms;
}

}  // namespace drav
