/*
 * Keeps a clearance grid in step with the scenery and answers path searches from it. A scan paints
 * every blocker into a fresh grid. After that, scenery changes are only queued, and the queue is
 * worked off when a path or a saved graph is next asked for, so changes that nobody searches after
 * cost almost nothing.
 */
#include "engine/navigation/pathfinder.h"

#include "engine/core/engine.h"
#include "engine/physics/physics.h"

#include <glm/common.hpp>

namespace drav {
namespace {

/// More changes than this between two searches are cheaper to take as one new scan.
constexpr std::size_t MOST_SINGLE_CHANGES = 64;

struct ActiveSlot {
    Ref<Pathfinder> pathfinder;
};

/// The ground whose clearance a footprint can affect.
struct Area {
    // A blocker lowers the clearance up to `MAX_CLEARANCE` beyond its edge, so the box is widened
    // by that much on each side.
    explicit Area(const Footprint& footprint)
        : min(footprint.centre - footprint.Extent() - NavGrid::MAX_CLEARANCE),
          max(footprint.centre + footprint.Extent() + NavGrid::MAX_CLEARANCE) {}

    Vec3 min, max;
};

// Takes the minimum, so overlapping blockers may be stamped in any order. The clip to `min` and
// `max` confines a repair to the ground that was reset for it.
void Stamp(NavGrid& grid, const Footprint& footprint, Vec3 min, Vec3 max) {
    const Area area(footprint);
    grid.Paint(glm::max(area.min, min), glm::min(area.max, max),
               [&](Vec3 point, float clearance) { return std::min(clearance, footprint.GapTo(point).distance); });
}

}  // namespace

Pathfinder* Pathfinder::Active() {
    return Engine::Local<ActiveSlot>().pathfinder;
}

void Pathfinder::Scan() {
    _changed.clear();
    // Set before the early return, so that a scene without blockers also counts as scanned.
    _hasGrid = true;
    _grid = {};
    const std::vector<Footprint> blockers = Physics::PathBlockers(obstacleLayers);
    if (blockers.empty()) return;

    // Starts from a real blocker, as an area begun at zero would stretch the grid to the world's
    // origin.
    Area all(blockers.front());
    for (const Footprint& blocker : blockers) {
        all.min = glm::min(all.min, Area(blocker).min);
        all.max = glm::max(all.max, Area(blocker).max);
    }
    _grid = NavGrid(all.min, all.max);
    for (const Footprint& blocker : blockers) Stamp(_grid, blocker, all.min, all.max);
}

std::string Pathfinder::SaveGraph() {
    RescanChanged();
    return _grid.Save();
}

void Pathfinder::LoadGraph(std::string_view bytes) {
    std::optional<NavGrid> grid = NavGrid::Load(bytes);
    if (!grid) return Log::Error("The stored path-finding graph cannot be read.");
    _grid = std::move(*grid);
    _hasGrid = true;
    // Changes from before the load are dropped; only later ones are painted into the loaded grid.
    _changed.clear();
}

bool Pathfinder::FindPath(Vec3 from, Vec3 to, float radius, std::vector<Vec3>& corners) {
    RescanChanged();
    return _grid.FindPath(from, to, radius, corners);
}

void Pathfinder::OnEnable() {
    Engine::Local<ActiveSlot>().pathfinder = this;
    Physics::SceneryChanged().Add(this, &Pathfinder::OnSceneryChanged);
}

void Pathfinder::OnStart() {
    if (!_hasGrid) Scan();
}

void Pathfinder::OnDisable() {
    // Another pathfinder may have taken the slot since, and keeps it.
    if (Active() == this) Engine::Local<ActiveSlot>().pathfinder = nullptr;
    Physics::SceneryChanged().Remove(this);
}

void Pathfinder::OnSceneryChanged(int layer, const Footprint& footprint) {
    // The queue stops growing at 65 entries, one above the limit, which is what tells
    // `RescanChanged` to scan anew.
    if (HasLayer(obstacleLayers, layer) && _changed.size() <= MOST_SINGLE_CHANGES) _changed.push_back(footprint);
}

void Pathfinder::RescanChanged() {
    if (_changed.empty()) return;
    if (_changed.size() > MOST_SINGLE_CHANGES) return Scan();

    const std::vector<Footprint> blockers = Physics::PathBlockers(obstacleLayers);
    for (const Footprint& changed : _changed) {
        const Area area(changed);
        // A stamp can only lower clearance, so the area is first reset to the maximum. Then every
        // present blocker is stamped again, because others may reach into the same ground.
        _grid.Paint(area.min, area.max, [](Vec3, float) { return NavGrid::MAX_CLEARANCE; });
        for (const Footprint& blocker : blockers) Stamp(_grid, blocker, area.min, area.max);
    }
    _changed.clear();
}

}  // namespace drav
