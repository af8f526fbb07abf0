#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/serial/fields.h"

namespace drav {
namespace detail {

struct CsvField {
    std::string_view name;
    std::variant<int*, float*, bool*, std::string*> target;
};

/// Stores each line into `fields`, and calls `endLine` with whether any of them was set.
void ReadCsvLines(std::string_view table, std::string_view text, const std::vector<CsvField>& fields,
                  const std::function<void(bool)>& endLine);

}  // namespace detail

/// Reads comma-separated lines, ended by CR LF, into rows. The first line names the columns: their order, blanks and
/// letter case are free, and one that begins with "#" is a comment. Quotes protect commas; doubled quotes stay doubled.
/// A column that lines lack a cell for is logged once, at the first of them. Throws `TableError`, naming `table`, for a
/// cell that does not convert.
template <class Row>
std::vector<Row> ReadCsv(std::string_view table, std::string_view text) {
    std::vector<Row> rows;
    Row row;
    std::vector<detail::CsvField> fields;
    ForEachField(row, [&](std::string_view name, auto& field) { fields.push_back({name, &field}); });
    detail::ReadCsvLines(table, text, fields, [&](bool filled) {
        if (filled) rows.push_back(row);
        row = {};
    });
    return rows;
}

}  // namespace drav
