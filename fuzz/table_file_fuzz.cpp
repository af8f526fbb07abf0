// The table file that the game server sends. What it reads must write back as it was read.

#include "harness.h"
#include "tables/data/table_file.h"

namespace drav::fuzz {
namespace {

std::vector<std::string> Seeds() {
    ReadSeverData tables;
    ReadShippedTables(tables);
    return {WriteTableFile(tables), "{}", R"({"Hero":[]})"};
}

}  // namespace
}  // namespace drav::fuzz

DRAV_FUZZ_SEEDS(drav::fuzz::Seeds)

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace drav;
    ReadSeverData tables;
    try {
        tables = ParseTableFile(fuzz::Text(data, size));
    } catch (const TableError&) {
        return 0;
    }
    const std::string written = WriteTableFile(tables);
    if (WriteTableFile(ParseTableFile(written)) != written) fuzz::Fail("the tables do not read back as written");
    return 0;
}
