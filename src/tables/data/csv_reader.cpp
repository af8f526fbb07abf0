#include "tables/data/csv_reader.h"

#include <algorithm>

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

std::vector<Column> Columns(std::string_view header, const std::vector<CsvField>& fields) {
    std::vector<Column> columns;
    const auto cells = Cells(header);
    for (size_t cell = 0; cell < cells.size(); ++cell) {
        std::string name(cells[cell]);
        std::erase_if(name, IsBlank);
        if (name.starts_with('#')) continue;
        if (const auto earlier = std::ranges::find(columns, name, &Column::name); earlier != columns.end()) {
            earlier->cell = cell;
            continue;
        }
        const auto field = std::ranges::find_if(fields, [&](const auto& f) { return EqualsIgnoreCase(f.name, name); });
        columns.push_back({name, cell, field == fields.end() ? nullptr : &*field});
    }
    return columns;
}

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
    const auto columns = Columns(lines.front(), fields);
    for (size_t line = 1; line < lines.size(); ++line) {
        if (lines[line].empty()) continue;
        const auto cells = Cells(lines[line]);
        bool filled = false;
        for (const Column& column : columns) {
            if (column.cell >= cells.size()) {
                Log::Warning("{}, line {}: not enough fields for column {}", table, line + 1, column.name);
            } else if (column.field) {
                const std::string_view cell = cells[column.cell];
                filled = std::visit([&](auto* target) { return Store(cell, target); }, column.field->target);
                if (!filled) {
                    throw TableError(
                        fmt::format("{}, line {}, column {}: cannot read \"{}\"", table, line + 1, column.name, cell));
                }
            }
        }
        endLine(filled);
    }
}

}  // namespace drav::detail
