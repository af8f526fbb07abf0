// The table file that the game server sends. It is read as the game reads it: numbers into range, fields derived,
// indexes built and every row that the game refers to found, or refused with the reader's own error. What it takes
// must write back as it was read, and a second reading must take it unchanged.

#include "harness.h"
#include "support/worst_shapes.h"
#include "tables/data/table_checks.h"

namespace drav::fuzz {
namespace {

std::vector<std::string> Seeds() {
    ReadSeverData tables;
    ReadShippedTables(tables);
    // And the shapes that cost the checks the most for their size, which a reader that grows faster than its input
    // would not finish within the time that the fuzz script gives an input.
    return {WriteTableFile(tables),
            "{}",
            R"({"Hero":[]})",
            shapes::EmptyRows(256 << 10),
            shapes::ManyItems(4000, false),
            shapes::ManyItems(1000, true),
            shapes::MissingBuffs(8000),
            shapes::HeroLevel(2147483647),
            shapes::RoomShrines(4000)};
}

}  // namespace
}  // namespace drav::fuzz

DRAV_FUZZ_SEEDS(drav::fuzz::Seeds)

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace drav;
    ReadSeverData tables;
    try {
        tables = ReadTableFile(fuzz::Text(data, size));
    } catch (const TableError&) {
        return 0;
    }
    const std::string written = WriteTableFile(tables);
    try {
        if (WriteTableFile(ReadTableFile(written)) != written) fuzz::Fail("the tables do not read back as written");
    } catch (const TableError& error) {
        fuzz::Fail(std::string("a file that was taken is refused when read again: ") + error.what());
    }
    return 0;
}
