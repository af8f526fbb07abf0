/*
 * Reads a room's floor from its word file and answers what lies at a given column and row. The
 * floor starts at row 2, and the exit door, the gate and the last drawn row are counted from the
 * number of rows read. So 9 rows fill 2 to 10, with the exit door at row 12 and a gate at 15.
 */
#include "scenes/art/room_plan.h"

#include <fmt/core.h>

#include "engine/storage/assets.h"
#include "engine/storage/word_file.h"

namespace drav {
namespace {

/// Enough land beyond a porch to fill the picture.
constexpr int LAND_ROWS_BEFORE = 8, LAND_ROWS_AFTER = 13;
/// The passage between two rooms that are joined by doors.
constexpr int PASSAGE_ROWS = 4;

}  // namespace

RoomPlan::RoomPlan(std::string_view name, bool reachedByGate) : _reachedByGate(reachedByGate) {
    const std::string path = fmt::format("rooms/{}.room", name);
    ReadWordFile(path, [&](WordLine& line) {
        if (line.Take("palette")) {
            _palette = line.Word();
        } else if (line.Take("exit")) {
            _leavesByGate = line.Take("gate");
            if (!_leavesByGate && !line.Take("door")) line.Fail("a room is left by a door or a gate");
        } else {
            // Each new line goes in front, so the file's last line ends up nearest the enter door.
            // `back()` is then the first line read, and the others are measured against it.
            const std::size_t width = _rows.emplace(_rows.begin(), line.Word())->size();
            if (width % 2 == 0 || width > 2 * MAX_COLUMN + 1 || width != _rows.back().size()) {
                line.Fail(fmt::format("the rows need one odd width of at most {}", 2 * MAX_COLUMN + 1));
            }
        }
    });
    if (_palette.empty() || _rows.empty()) throw AssetError(path + ": a room needs a palette and a floor");
}

char RoomPlan::At(int column, int row) const {
    if (const int index = row - FIRST_FLOOR_ROW; index >= 0 && index < std::ssize(_rows)) {
        const std::string& cells = _rows[index];
        const int half = static_cast<int>(cells.size()) / 2;
        // In a row 7 wide, columns -3 to 3 map to characters 0 to 6.
        return std::abs(column) <= half ? cells[column + half] : WALL;
    }
    const bool beyondPorch = (_reachedByGate && row < -1) || (_leavesByGate && row > GateRow() + 1);
    // Outside the floor rows only a passage three cells wide is open, and a porch closes it one
    // row past its gate.
    return std::abs(column) <= 1 && !beyondPorch ? FLOOR : WALL;
}

bool RoomPlan::IsWall(int column, int row) const {
    if (IsOpen(column, row)) return false;
    // Diagonal neighbours count, so the wall also closes around the floor's corners.
    for (int across = -1; across <= 1; ++across) {
        for (int along = -1; along <= 1; ++along) {
            if (IsOpen(column + across, row + along)) return true;
        }
    }
    return false;
}

int RoomPlan::FirstRow() const {
    return _reachedByGate ? -LAND_ROWS_BEFORE : 0;
}

int RoomPlan::LastRow() const {
    return _leavesByGate ? GateRow() + LAND_ROWS_AFTER : ExitDoorRow() + PASSAGE_ROWS;
}

}  // namespace drav
