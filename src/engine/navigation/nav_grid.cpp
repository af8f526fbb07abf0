/*
 * Finds paths by a greedy A* search over cells that store their clearance. `FindPath` moves both
 * ends to open cells and searches only if the straight line between them is blocked. `Search`
 * leaves the step into each cell in `_visits`, and `TraceCorners` must follow it before another
 * search, since it walks those steps back and keeps only the turns. The working buffers belong to
 * the grid, so two searches must not run on one grid at the same time.
 */
#include "engine/navigation/nav_grid.h"

#include <fmt/core.h>

#include <limits>
#include <sstream>

namespace drav {
namespace {

/// About three rooms. A goal that cannot be reached must not cost a search of the whole grid.
constexpr int MAX_SEARCHED_CELLS = 10000;
/// Overestimating a little gives paths a few per cent longer for a fraction of the work.
constexpr float GREED = 1.2f;
constexpr float DIAGONAL = std::numbers::sqrt2_v<float>;
constexpr std::string_view FORMAT_MARK = "grid1";

// The length of the shortest way over open cells, with as many diagonal steps as possible. For 3
// by 1 it is 3 + 0.414, that is, one diagonal and two straight steps.
float StepsBetween(int acrossX, int acrossZ) {
    const int x = std::abs(acrossX), z = std::abs(acrossZ);
    return static_cast<float>(std::max(x, z)) + (DIAGONAL - 1) * static_cast<float>(std::min(x, z));
}

}  // namespace

// The cell that holds `max` is included: from 0 to 10 there are 21 cells of 0.5, not 20.
NavGrid::NavGrid(Vec3 min, Vec3 max) : _origin(WithY(min, 0)) {
    const Cell last = CellAt(max);
    _width = last.x + 1;
    _depth = last.z + 1;
    _levels.assign(static_cast<size_t>(_width * _depth), Level(MAX_CLEARANCE));
}

bool NavGrid::FindPath(Vec3 from, Vec3 to, float radius, std::vector<Vec3>& corners) {
    corners.clear();
    if (Contains(CellAt(from)) && Contains(CellAt(to))) {
        // At least 1, so that even a walker of radius 0 is kept out of cells with no clearance.
        const uint8_t needed = std::max<uint8_t>(Level(radius), 1);
        const Cell start = NearestOpen(from, needed), goal = NearestOpen(to, needed);
        if (!IsLineOpen(start, goal, needed)) {
            const Cell end = Search(start, goal, needed);
            TraceCorners(start, end, needed, corners);
            if (end != goal) return false;
            // The exact goal, added below, replaces the centre of its cell. If the goal had to be
            // moved to another cell, that cell's centre stays as a corner before it.
            if (goal == CellAt(to) && !corners.empty()) corners.pop_back();
        }
    }
    corners.push_back(WithY(to, 0));
    return true;
}

std::string NavGrid::Save() const {
    std::string bytes = fmt::format("{} {} {} {} {}\n", FORMAT_MARK, _origin.x, _origin.z, _width, _depth);
    // One line of text, then one raw byte for each cell, row by row. A level may itself equal
    // '\n', so only the first newline ends the header.
    bytes.append(_levels.begin(), _levels.end());
    return bytes;
}

std::optional<NavGrid> NavGrid::Load(std::string_view bytes) {
    const size_t headerEnd = bytes.find('\n');
    if (headerEnd == std::string_view::npos) return std::nullopt;
    std::istringstream header(std::string(bytes.substr(0, headerEnd)));
    const std::string_view levels = bytes.substr(headerEnd + 1);

    NavGrid grid;
    std::string mark;
    header >> mark >> grid._origin.x >> grid._origin.z >> grid._width >> grid._depth;
    // The product is taken in 64 bits so that large sizes in the header cannot overflow. A
    // negative depth fails as well, because no byte count can match it.
    if (!header || mark != FORMAT_MARK || grid._width <= 0 ||
        int64_t{grid._width} * grid._depth != std::ssize(levels)) {
        return std::nullopt;
    }
    grid._levels.assign(levels.begin(), levels.end());
    return grid;
}

NavGrid::Cell NavGrid::CellAt(Vec3 point) const {
    // Rounds down rather than towards zero: a point 0.3 before the origin belongs to cell -1,
    // outside the grid, and not to cell 0.
    return {FloorToInt((point.x - _origin.x) / CELL_SIZE), FloorToInt((point.z - _origin.z) / CELL_SIZE)};
}

Vec3 NavGrid::Centre(Cell cell) const {
    return _origin + OnGround(Vec2(cell.x, cell.z) + 0.5f) * CELL_SIZE;
}

// Steps along one axis at a time, so the line cannot slip diagonally between two blocked cells.
// From (0, 0) to (2, 1) the error runs 1, -1, 3 and the cells tested are (1, 0), (1, 1) and (2,
// 1). The first cell is not tested.
bool NavGrid::IsLineOpen(Cell from, Cell to, uint8_t needed) const {
    const int acrossX = std::abs(to.x - from.x), acrossZ = std::abs(to.z - from.z);
    const int stepX = to.x > from.x ? 1 : -1, stepZ = to.z > from.z ? 1 : -1;
    int error = acrossX - acrossZ;
    for (Cell cell = from; cell != to;) {
        if (error > 0) {
            cell.x += stepX;
            error -= 2 * acrossZ;
        } else {
            cell.z += stepZ;
            error += 2 * acrossX;
        }
        if (!IsOpen(cell, needed)) return false;
    }
    return true;
}

// Looks up to 8 cells away in growing square rings. If none of them is open it returns the point's
// own cell, so the result may still be blocked.
NavGrid::Cell NavGrid::NearestOpen(Vec3 point, uint8_t needed) const {
    constexpr int REACH = static_cast<int>(2 * MAX_CLEARANCE / CELL_SIZE);
    const Cell centre = CellAt(point);
    if (IsOpen(centre, needed)) return centre;

    Cell nearest = centre;
    float least = std::numeric_limits<float>::max();
    // The square grows until no cell outside it could be nearer.
    for (int reach = 1; reach <= REACH && static_cast<float>(reach - 1) * CELL_SIZE < least; ++reach) {
        for (int z = -reach; z <= reach; ++z) {
            // The top and bottom rows of the ring are walked in full, the rows between them only
            // at their two ends.
            for (int x = -reach; x <= reach; x += std::abs(z) == reach ? 1 : 2 * reach) {
                const Cell cell{centre.x + x, centre.z + z};
                if (!IsOpen(cell, needed)) continue;
                const float distance = Distance(Centre(cell), WithY(point, 0));
                if (distance < least) {
                    least = distance;
                    nearest = cell;
                }
            }
        }
    }
    return nearest;
}

// Takes the candidate with the lowest estimate each time, until the goal is taken, the frontier is
// empty or the limit is reached. A result other than `goal` means that no path was found.
NavGrid::Cell NavGrid::Search(Cell start, Cell goal, uint8_t needed) {
    const auto remaining = [goal](Cell cell) { return StepsBetween(goal.x - cell.x, goal.z - cell.z); };
    // The standard heap keeps its greatest element in front; the reversed comparison puts the
    // lowest estimate there.
    const auto later = [](const Candidate& a, const Candidate& b) { return a.estimate > b.estimate; };

    _visits.resize(_levels.size());
    // The new number makes the marks of all earlier searches stale, which saves clearing the whole
    // array.
    _visits[Index(start)] = {.search = ++_search};
    _frontier.assign(1, {0, start});
    Cell nearest = start;
    for (int searched = 0; !_frontier.empty() && nearest != goal && searched < MAX_SEARCHED_CELLS;) {
        std::ranges::pop_heap(_frontier, later);
        const Cell cell = _frontier.back().cell;
        _frontier.pop_back();
        Visit& visit = _visits[Index(cell)];
        // A cell is pushed again when a cheaper way to it turns up, and its older entries stay in
        // the heap. They are skipped here.
        if (visit.closed) continue;
        visit.closed = true;
        ++searched;
        if (remaining(cell) < remaining(nearest)) nearest = cell;

        for (int8_t z = -1; z <= 1; ++z) {
            for (int8_t x = -1; x <= 1; ++x) {
                const Cell next{cell.x + x, cell.z + z};
                const bool diagonal = x != 0 && z != 0;
                if (!IsOpen(next, needed)) continue;
                // A diagonal step needs both cells beside it open, or the walker would cut across
                // the corner of an obstacle.
                if (diagonal && !(IsOpen({next.x, cell.z}, needed) && IsOpen({cell.x, next.z}, needed))) continue;
                const float cost = visit.cost + (diagonal ? DIAGONAL : 1);
                Visit& nextVisit = _visits[Index(next)];
                // A mark from an earlier search counts as unvisited. Closed cells are not opened
                // again, which also rules out the step of (0, 0).
                if (nextVisit.search == _search && (nextVisit.closed || nextVisit.cost <= cost)) continue;
                // Keeps the step that led here, which `TraceCorners` subtracts to get back to the
                // cell before.
                nextVisit = {_search, cost, x, z};
                _frontier.push_back({cost + GREED * remaining(next), next});
                std::ranges::push_heap(_frontier, later);
            }
        }
    }
    return nearest;
}

void NavGrid::TraceCorners(Cell start, Cell end, uint8_t needed, std::vector<Vec3>& corners) {
    _trail.clear();
    for (Cell cell = end; cell != start;) {
        _trail.push_back(cell);
        const Visit& visit = _visits[Index(cell)];
        cell = {cell.x - visit.fromX, cell.z - visit.fromZ};
    }

    // A cell is a corner when the one after it is out of sight of the corner before.
    Cell corner = start;
    // The trail runs from the end to the start, so it is read from the back. At i = 0 no cell
    // follows, and the end itself becomes the last corner.
    for (size_t i = _trail.size(); i-- > 0;) {
        if (i > 0 && IsLineOpen(corner, _trail[i - 1], needed)) continue;
        corner = _trail[i];
        corners.push_back(Centre(corner));
    }
}

}  // namespace drav
