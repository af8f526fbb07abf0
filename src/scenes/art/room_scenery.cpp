/*
 * Turns a `RoomPlan` into models, band by band from the first row to the last. `BuildBand` moves a
 * cursor over the cells and the `Add...` methods choose pieces by what the plan says there, with
 * `Scatter` in place of random numbers; `Put` merges each piece into the band's one model. Light
 * comes from a function handed to that model, which reads a `Lighting` shared by all bands, and
 * the walls add their torches to it as they are built.
 */
#include "scenes/art/room_scenery.h"

#include "engine/render/world/model.h"
#include "scenes/art/art.h"

namespace drav {
namespace {

/// The land reaches this far to either side, which is more than the camera ever shows.
constexpr int LAND_COLUMNS = 8;
/// Scenery is drawn and culled in bands of this many rows.
constexpr int BAND_ROWS = 3;
constexpr int TORCH_SPACING = 6;
constexpr float WALL_HEIGHT = 1.65f, LOW_WALL_HEIGHT = 0.85f;
constexpr Vec3 CAMERA_DIRECTION{0, -0.75f, 0.66f};

constexpr float TORCH_REACH = 6.5f;
constexpr Color TORCH_LIGHT{0.27f, 0.13f, -0.06f, 0};
/// How much each wall that meets at a corner of the floor darkens it.
constexpr Color CORNER_SHADE{0.15f, 0.14f, 0.08f, 0};

/// A fixed number from 0 to 1 for a cell and a purpose, so that a room always looks the same.
float Scatter(const RoomPlan& plan, int column, int row, int purpose) {
    // The exit row takes part, so rooms of different length are strewn differently. Only the low
    // 16 bits are kept and divided by 65536, so 1 itself is never reached.
    auto bits = static_cast<std::uint32_t>(column * 7349 + row * 91573 + purpose * 130003 + plan.ExitDoorRow() * 613);
    bits = (bits ^ bits >> 15) * 0x2C1B3C6Du;
    bits = (bits ^ bits >> 12) * 0x297A2D39u;
    return static_cast<float>((bits ^ bits >> 15) & 0xFFFF) / 0x10000;
}

/// A wall that stands between the camera and the floor is kept low.
bool IsLowWall(const RoomPlan& plan, int column, int row) {
    const auto opens = [&](int at) {
        return plan.IsOpen(column - 1, at) || plan.IsOpen(column, at) || plan.IsOpen(column + 1, at);
    };
    // Floor lies only on the far side, since the camera looks towards higher rows. A side wall has
    // floor beside it in its own row and stays high.
    return opens(row + 1) && !opens(row) && !opens(row - 1);
}

bool HasTorch(const RoomPlan& plan, int column, int row) {
    if (!plan.IsWall(column, row)) return false;
    if (row == plan.ExitDoorRow() - 1) return std::abs(column) == 3;
    const int outward = column < 0 ? -1 : 1;
    // Open floor further out rules the torch out, so only the outermost side walls carry one.
    for (int beyond = column; std::abs(beyond) <= RoomPlan::MAX_COLUMN; beyond += outward) {
        if (plan.IsOpen(beyond, row)) return false;
    }
    // Side torches come in rows 5, 11, 17 and so on. In C++ the remainder of a negative row is
    // never 5, so there are none before the enter door.
    return plan.IsOpen(column - outward, row) && row % TORCH_SPACING == TORCH_SPACING - 1 &&
           row < plan.ExitDoorRow() - 2;
}

/// The torches' glow and the shade along the walls.
struct Lighting {
    Color At(Vec3 point) const {
        // Starting at the reach makes the glow 0 for a point further than that from every torch;
        // at 3.25 from the nearest it is half.
        float nearest = TORCH_REACH;
        for (const Vec3 torch : torches) nearest = std::min(nearest, Distance(point, torch));
        Color light = WHITE + TORCH_LIGHT * (1 - nearest / TORCH_REACH);
        if (point.y > 0.1f) return light;
        for (const Vec2 corner : {Vec2(-1, -1), Vec2(1, -1), Vec2(-1, 1), Vec2(1, 1)}) {
            // Looks at four points 0.2 of a cell away along each axis. A point 0.8 to the side of
            // a cell's centre lies at 0.4, and 0.4 + 0.2 = 0.6 rounds to the neighbour, so a
            // straight wall there is hit by two of the four and darkens the point twice.
            const Vec2 cell = Vec2(point.x, point.z) / RoomPlan::CELL + corner * 0.2f;
            const char what = plan.At(RoundToInt(cell.x), RoundToInt(cell.y));
            if (what == RoomPlan::WALL || what == RoomPlan::PILLAR) light = light - CORNER_SHADE;
        }
        return light;
    }

    // A copy, so that the light function held by the band models does not depend on the caller's
    // plan.
    RoomPlan plan;
    std::vector<Vec3> torches;
};

class SceneryBuilder {
public:
    SceneryBuilder(Object& room, const RoomPlan& plan)
        : _root(room.AddChild("Scenery")), _plan(plan), _lighting(std::make_shared<Lighting>(Lighting{plan, {}})) {}

    void BuildBand(int firstRow, int lastRow) {
        _band = std::make_shared<Model>();
        _band->seenAlong = CAMERA_DIRECTION;
        _band->bakedLight = [lighting = _lighting](Vec3 point) { return lighting->At(point); };
        for (_row = firstRow; _row <= lastRow; ++_row) {
            for (_column = -LAND_COLUMNS; _column <= LAND_COLUMNS; ++_column) AddCell();
        }
        // Has to follow the last cell, as land pieces may be widened until then.
        _band->MeasureBounds();
        _root.AddChild("Band").Add<ModelRenderer>(_band);
    }

private:
    float Roll(int purpose) const { return Scatter(_plan, _column, _row, purpose); }

    void Put(const std::string& name, Vec3 offset = ZERO, float yaw = 0, float scale = 1) {
        const Vec3 position = RoomPlan::CentreOf(_column, _row) + offset;
        _band->Append(*Model::Load("scenery/" + name, _plan.Palette()), position, yaw, scale);
    }

    /// Somewhere on the cell, turned any way.
    void Strew(const std::string& name, float height = 0, float spread = 1) {
        const Vec3 offset((Roll(1) - 0.5f) * spread, height, (Roll(2) - 0.5f) * spread);
        Put(name, offset, Roll(3) * 360, 0.8f + 0.4f * Roll(4));
    }

    void AddCell() {
        const char cell = _plan.At(_column, _row);
        if (cell == RoomPlan::POOL) {
            AddPool();
        } else if (cell != RoomPlan::WALL) {
            AddFloor(cell);
        } else if (_plan.IsWall(_column, _row)) {
            AddWall();
        } else {
            AddLand();
        }
    }

    void AddPool() {
        Put("pool");
        // The side towards the camera gets no bank.
        if (_plan.At(_column, _row + 1) != RoomPlan::POOL) Put("bank");
        if (_plan.At(_column - 1, _row) != RoomPlan::POOL) Put("bank", ZERO, -90);
        if (_plan.At(_column + 1, _row) != RoomPlan::POOL) Put("bank", ZERO, 90);
        if (Roll(0) < 0.6f) Put("ripple", {Roll(1) - 0.5f, 0, Roll(2) - 0.5f});
    }

    void AddFloor(char cell) {
        Put((_column + _row) % 2 == 0 ? "tile" : "tile_alt");
        if (cell == RoomPlan::PILLAR) return Put("pillar");
        if (cell == RoomPlan::EMBLEM) return Put("emblem");

        const bool byWall = !_plan.IsOpen(_column - 1, _row) || !_plan.IsOpen(_column + 1, _row);
        const float roll = Roll(0);
        // Beside a wall about 9% of the cells get a crack, 31% a tuft and 12% pebbles; elsewhere
        // 9% get a crack and 5% a tuft.
        if (roll < 0.09f) {
            Strew("crack", 0, 0.6f);
        } else if (roll < (byWall ? 0.4f : 0.14f)) {
            Strew("tuft", 0, 1.6f);
        } else if (byWall && roll < 0.52f) {
            Strew("pebbles");
        }
    }

    void AddWall() {
        const bool low = IsLowWall(_plan, _column, _row);
        const float height = low ? LOW_WALL_HEIGHT : WALL_HEIGHT;
        Put(low ? "wall_low" : "wall");
        if (HasTorch(_plan, _column, _row)) {
            const Vec3 foot = RoomPlan::CentreOf(_column, _row) + UP * height;
            Put("torch", UP * height);
            // The flame hangs on the scenery's root, apart from the merged band and one unit above
            // the torch's foot. The glow is measured from the foot.
            Art::Effect(_root, "FX_Torch", foot + UP);
            _lighting->torches.push_back(foot);
        } else if (Roll(0) < 0.22f) {
            Strew("moss", height, 0.4f);
        }
        if (!low && _plan.IsOpen(_column, _row - 1) && _column % 2 == 0) Put("banner");
    }

    void AddLand() {
        // One piece of ground is stretched over each run of land.
        const bool continues =
            _column > -LAND_COLUMNS && !_plan.IsOpen(_column - 1, _row) && !_plan.IsWall(_column - 1, _row);
        if (continues) {
            // Shifting by half of what is added keeps the left edge in place: two more cells widen
            // the piece by 4 and move its centre by 2. The cells must come from left to right for
            // `_ground` to be the piece just beside this cell.
            _band->shapes[_ground].position.x += RoomPlan::CELL / 2;
            _band->shapes[_ground].size.x += RoomPlan::CELL;
        } else {
            _ground = _band->shapes.size();
            Put("ground");
        }
        const float roll = Roll(0);
        // Large growth is kept off the cells directly in front of a wall, where it would stand
        // before it in the picture, and off every second cell.
        const bool roomToGrow = !_plan.IsWall(_column, _row + 1) && (_column + _row) % 2 == 0;
        if (roll < 0.45f && roomToGrow) {
            Strew(_plan.Palette() + "_large", -0.1f);
        } else if (roll > 0.84f) {
            Strew(_plan.Palette() + "_small", -0.1f);
        }
    }

    Object& _root;
    const RoomPlan& _plan;
    std::shared_ptr<Lighting> _lighting;
    std::shared_ptr<Model> _band;
    int _column = 0, _row = 0;
    std::size_t _ground = 0;
};

}  // namespace

void BuildRoomScenery(Object& room, const RoomPlan& plan) {
    SceneryBuilder builder(room, plan);
    for (int row = plan.FirstRow(); row <= plan.LastRow(); row += BAND_ROWS) {
        // The last band may be shorter: rows 0 to 16 make five bands of 3 and one of 2.
        builder.BuildBand(row, std::min(row + BAND_ROWS - 1, plan.LastRow()));
    }
}

}  // namespace drav
