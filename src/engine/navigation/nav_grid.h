#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/math.h"

namespace drav {

/// A rectangle of ground cut into square cells, each of which knows how far it is from the nearest obstacle.
/// One grid therefore serves walkers of every radius. Heights are ignored throughout.
class NavGrid {
public:
    static constexpr float CELL_SIZE = 0.5f;
    /// No walker is taken to be wider than this.
    static constexpr float MAX_CLEARANCE = 2;

    NavGrid() = default;
    /// Open ground between two corners.
    NavGrid(Vec3 min, Vec3 max);

    /// Sets each cell between two corners to `clearance(centre of the cell, its present clearance)`.
    template <class Function>
    void Paint(Vec3 min, Vec3 max, Function clearance) {
        const Cell first = CellAt(min), last = CellAt(max);
        for (int z = std::max(first.z, 0); z <= std::min(last.z, _depth - 1); ++z) {
            for (int x = std::max(first.x, 0); x <= std::min(last.x, _width - 1); ++x) {
                uint8_t& level = _levels[Index({x, z})];
                level = Level(clearance(Centre({x, z}), level * LEVEL_SIZE));
            }
        }
    }

    /// Fills `corners` with the points to walk through, the start left out. Returns false when the goal cannot be
    /// reached; the corners then lead as near to it as the search came. Off the grid the way is straight.
    bool FindPath(Vec3 from, Vec3 to, float radius, std::vector<Vec3>& corners);

    std::string Save() const;
    /// None for bytes that `Save` did not write.
    static std::optional<NavGrid> Load(std::string_view bytes);

private:
    static constexpr float LEVEL_SIZE = 1.0f / 32;

    struct Cell {
        int x = 0;
        int z = 0;
        bool operator==(const Cell&) const = default;
    };

    struct Visit {
        uint32_t search = 0;
        float cost = 0;
        int8_t fromX = 0;
        int8_t fromZ = 0;
        bool closed = false;
    };

    struct Candidate {
        float estimate;
        Cell cell;
    };

    static uint8_t Level(float clearance) {
        return static_cast<uint8_t>(std::clamp(clearance, 0.0f, MAX_CLEARANCE) / LEVEL_SIZE);
    }

    Cell CellAt(Vec3 point) const;
    Vec3 Centre(Cell cell) const;
    bool Contains(Cell cell) const { return cell.x >= 0 && cell.x < _width && cell.z >= 0 && cell.z < _depth; }
    size_t Index(Cell cell) const { return static_cast<size_t>(cell.z * _width + cell.x); }
    bool IsOpen(Cell cell, uint8_t needed) const { return Contains(cell) && _levels[Index(cell)] >= needed; }
    bool IsLineOpen(Cell from, Cell to, uint8_t needed) const;
    Cell NearestOpen(Vec3 point, uint8_t needed) const;
    /// Returns the cell nearest to the goal that it reached.
    Cell Search(Cell start, Cell goal, uint8_t needed);
    void TraceCorners(Cell start, Cell end, uint8_t needed, std::vector<Vec3>& corners);

    Vec3 _origin = ZERO;
    int _width = 0;
    int _depth = 0;
    std::vector<uint8_t> _levels;

    // Kept between searches so that a search allocates nothing.
    std::vector<Visit> _visits;
    std::vector<Candidate> _frontier;
    std::vector<Cell> _trail;
    uint32_t _search = 0;
};

}  // namespace drav
