#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/math/math.h"

namespace drav {

/// A room's grid of cells, with the passages to its two doors. Column 0 runs through the doors and row 0 holds the
/// enter door; the room's object stands on that cell. The characters are listed in assets/README.md.
class RoomPlan {
public:
    static constexpr float CELL = 2;
    static constexpr char WALL = '#', POOL = '~', PILLAR = 'o', EMBLEM = '@', FLOOR = '.';
    /// No room reaches beyond this column on either side.
    static constexpr int MAX_COLUMN = 5;

    /// Reads "rooms/NAME.room"; throws `AssetError`. A room that is reached by a gate has its own porch.
    RoomPlan(std::string_view name, bool reachedByGate);

    static Vec3 CentreOf(int column, int row) { return Vec3(column, 0, row) * CELL; }

    /// `WALL` for everything outside the room.
    char At(int column, int row) const;
    bool IsOpen(int column, int row) const { return At(column, row) != WALL; }
    /// Whether a closed cell borders on an open one. The other closed cells are the land outside.
    bool IsWall(int column, int row) const;

    const std::string& Palette() const { return _palette; }
    bool LeavesByGate() const { return _leavesByGate; }
    int ExitDoorRow() const { return static_cast<int>(_rows.size()) + 3; }
    /// The row of the exit gate, in a room that has one of its own.
    int GateRow() const { return ExitDoorRow() + 3; }

    /// The rows that this room draws, the land beyond a porch included. The next room's first row follows the last.
    int FirstRow() const;
    int LastRow() const;

    /// Calls `visit(column, row, character)` for the cells that the file gives, from the enter door onwards.
    template <class Visit>
    void ForEachCell(Visit&& visit) const {
        for (int row = FIRST_FLOOR_ROW; row < ExitDoorRow() - 1; ++row) {
            for (int column = -MAX_COLUMN; column <= MAX_COLUMN; ++column) visit(column, row, At(column, row));
        }
    }

private:
    static constexpr int FIRST_FLOOR_ROW = 2;

    std::string _palette;
    bool _reachedByGate;
    bool _leavesByGate = false;
    /// The one nearest the enter door first.
    std::vector<std::string> _rows;
};

}  // namespace drav
