#include "tables/data/csv_reader.h"

#include <algorithm>
#include <unordered_map>

#include "engine/core/log.h"
#include "engine/serial/number_text.h"
#include "engine/serial/text.h"
#include "tables/data/table_file.h"

namespace drav::detail {
namespace {

constexpr size_t NONE = std::string_view::npos;

struct Column {
    std::string name;
    size_t cell;
    const CsvField* field;  ///< Null for a column that the rows do not have.
};

/// The position of the quote that closes a quoted cell at the start of `text`, or NONE.
size_t ClosingQuote(std::string_view text) {
    if (!text.starts_with('"')) return NONE;
    // A pair of quotes is part of the cell, unless nothing else is left to close it.
    size_t closing = NONE;
    for (size_t at = text.find('"', 1); at != NONE; at = text.find('"', at + 2)) {
        if (at > 1) closing = at;
        if (text.substr(at, 2) != "\"\"") break;
    }
    return closing;
}

std::vector<std::string_view> Cells(std::string_view line) {
    std::vector<std::string_view> cells;
    while (!line.empty()) {
        if (line.front() == '\r' || line.front() == '\n') {
            cells.emplace_back();
            line.remove_prefix(1);
            continue;
        }
        if (const size_t closing = ClosingQuote(line); closing != NONE) {
            cells.push_back(line.substr(1, closing - 1));
            line.remove_prefix(closing + 1);
        } else {
            cells.push_back(line.substr(0, line.find_first_of(",\r\n")));
            line.remove_prefix(cells.back().size());
        }
        if (line.starts_with(',')) line.remove_prefix(1);
    }
    return cells;
}

/// The header's columns in the order of their first appearance, and where each line's cells go. A header may hold
/// any number of columns, so a name is found by a lookup and a cell's column by its number.
class Header {
public:
    Header(std::string_view header, const std::vector<CsvField>& fields) {
        const auto cells = Cells(header);
        std::unordered_map<std::string, size_t> byName;
        for (size_t cell = 0; cell < cells.size(); ++cell) {
            std::string name(cells[cell]);
            std::erase_if(name, IsBlank);
            if (name.starts_with('#')) continue;
            if (const auto [earlier, isNew] = byName.emplace(name, _columns.size()); !isNew) {
                _columns[earlier->second].cell = cell;
                continue;
            }
            const auto field =
                std::ranges::find_if(fields, [&](const auto& f) { return EqualsIgnoreCase(f.name, name); });
            _columns.push_back({name, cell, field == fields.end() ? nullptr : &*field});
        }
        _ofCell.assign(cells.size(), NONE);
        for (size_t column = 0; column < _columns.size(); ++column) {
            _ofCell[_columns[column].cell] = column;
            _byCell.push_back(column);
        }
        std::ranges::sort(_byCell, {}, [&](size_t column) { return _columns[column].cell; });
        _shortest = cells.size();
    }

    /// The columns with a field that a line of that many cells gives a cell, in header order.
    std::vector<const Column*> Filled(size_t cells) const {
        std::vector<size_t> filled;
        for (size_t cell = 0; cell < std::min(cells, _ofCell.size()); ++cell) {
            if (_ofCell[cell] != NONE && _columns[_ofCell[cell]].field) filled.push_back(_ofCell[cell]);
        }
        std::ranges::sort(filled);
        std::vector<const Column*> columns;
        for (const size_t column : filled) columns.push_back(&_columns[column]);
        return columns;
    }

    /// The columns that a line of that many cells is the first to lack, in header order. A column that many lines
    /// lack is named once, at the first of them.
    std::vector<const Column*> NewlyLacked(size_t cells) {
        if (cells >= _shortest) return {};
        const auto cellOf = [&](size_t column) { return _columns[column].cell; };
        std::vector<size_t> lacked(std::ranges::lower_bound(_byCell, cells, {}, cellOf),
                                   std::ranges::lower_bound(_byCell, _shortest, {}, cellOf));
        _shortest = cells;
        std::ranges::sort(lacked);
        std::vector<const Column*> columns;
        for (const size_t column : lacked) columns.push_back(&_columns[column]);
        return columns;
    }

private:
    std::vector<Column> _columns;
    std::vector<size_t> _ofCell;  ///< Of each cell of the header, its column, or NONE.
    std::vector<size_t> _byCell;  ///< The columns in the order of their cells.
    size_t _shortest;             ///< The fewest cells of a line so far; the columns from there on were named.
};

bool Store(std::string_view cell, std::string* text) {
    *text = cell;
    return true;
}

bool Store(std::string_view cell, int* number) {
    const auto parsed = ParseInt(cell);
    *number = parsed.value_or(0);
    return parsed.has_value();
}

bool Store(std::string_view cell, float* number) {
    const auto parsed = ParseFloat(cell);
    *number = parsed.value_or(0);
    return parsed.has_value();
}

bool Store(std::string_view cell, bool* flag) {
    *flag = EqualsIgnoreCase(Trim(cell), "true");
    return *flag || EqualsIgnoreCase(Trim(cell), "false");
}

}  // namespace

void ReadCsvLines(std::string_view table, std::string_view text, const std::vector<CsvField>& fields,
                  const std::function<void(bool)>& endLine) {
    constexpr std::string_view BYTE_ORDER_MARK = "\xEF\xBB\xBF";
    if (text.starts_with(BYTE_ORDER_MARK)) text.remove_prefix(BYTE_ORDER_MARK.size());

    const auto lines = Split(text, "\r\n");
    Header header(lines.front(), fields);
    for (size_t line = 1; line < lines.size(); ++line) {
        if (lines[line].empty()) continue;
        const auto cells = Cells(lines[line]);
        for (const Column* column : header.NewlyLacked(cells.size())) {
            Log::Warning("{}, line {}: not enough fields for column {}", table, line + 1, column->name);
        }
        bool filled = false;
        for (const Column* column : header.Filled(cells.size())) {
            const std::string_view cell = cells[column->cell];
            filled = std::visit([&](auto* target) { return Store(cell, target); }, column->field->target);
            if (!filled) {
                throw TableError(
                    fmt::format("{}, line {}, column {}: cannot read \"{}\"", table, line + 1, column->name, cell));
            }
        }
        endLine(filled);
    }
}

}  // namespace drav::detail
