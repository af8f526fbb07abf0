// The CSV reader, on each table's rows. The first byte picks the table.

#include <fmt/core.h>

#include "engine/storage/assets.h"
#include "harness.h"
#include "support/worst_shapes.h"
#include "tables/data/csv_reader.h"
#include "tables/data/spec_fields.h"
#include "tables/data/table_file.h"

namespace drav::fuzz {
namespace {

/// Calls `visit` with each table's index, key and rows.
template <class Visit>
void ForEachTable(Visit&& visit) {
    ReadSeverData tables;
    int index = 0;
    ForEachField(tables, [&](std::string_view key, auto& rows) { visit(index++, key, rows); });
}

/// The shipped file of each table, after the byte that picks it.
std::vector<std::string> Seeds() {
    std::vector<std::string> seeds;
    ForEachTable([&](int index, std::string_view key, auto&) {
        for (const char* suffix : {"Spec", ""}) {
            if (const auto text = Assets::TryRead(fmt::format("LocalSpec/{}{}.csv", key, suffix))) {
                return seeds.push_back(static_cast<char>(index) + *text);
            }
        }
    });
    // Headers that cost the reader the most for their size.
    seeds.push_back(static_cast<char>(0) + shapes::DistinctHeaders(20'000));
    seeds.push_back(static_cast<char>(0) + shapes::HeadersAndShortLines(4000));
    return seeds;
}

}  // namespace
}  // namespace drav::fuzz

DRAV_FUZZ_SEEDS(drav::fuzz::Seeds)

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const std::string_view text = drav::fuzz::Text(data + 1, size - 1);
    drav::fuzz::ForEachTable([&](int index, std::string_view, auto& rows) {
        if (index != data[0]) return;
        try {
            rows = drav::ReadCsv<typename std::decay_t<decltype(rows)>::value_type>("fuzz", text);
        } catch (const drav::TableError&) {
        }
    });
    return 0;
}
