// The readers of outside input on their worst shapes, each at N, 2N, 4N and 8N: a reader that is linear in its input
// doubles its cost with each step. Every reading runs in a process of its own, so that its peak memory is its own and
// a reader that never ends is cut off.

#include <fmt/format.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <functional>

#include "benches.h"
#include "engine/core/log.h"
#include "engine/serial/json_value.h"
#include "engine/serial/record.h"
#include "foundation/nrbf/nrbf_mapping.h"
#include "measure.h"
#include "support/worst_shapes.h"
#include "tables/data/csv_reader.h"
#include "tables/data/spec_fields.h"
#include "tables/data/table_checks.h"

namespace drav::bench {
namespace {

constexpr int STEPS = 4;
constexpr int CUT_OFF_SECONDS = 60;

/// Makes the input of one size; `read` reads it, refused or taken.
struct Shape {
    std::string name;
    int first;
    std::function<std::string(int)> make;
    std::function<void(std::string_view)> read;
};

/// The milliseconds and the peak resident megabytes of one reading, in a child process; a negative time when it was
/// cut off.
std::pair<double, double> ReadAside(const Shape& shape, const std::string& input) {
    int pipe[2];
    if (::pipe(pipe) != 0) throw std::runtime_error("no pipe");
    const pid_t child = fork();
    if (child == 0) {
        close(pipe[0]);
        const double ms = Milliseconds([&] { shape.read(input); });
        (void)!write(pipe[1], &ms, sizeof ms);
        _exit(0);
    }
    close(pipe[1]);
    const auto start = std::chrono::steady_clock::now();
    int status = 0;
    rusage usage{};
    while (wait4(child, &status, WNOHANG, &usage) == 0) {
        if (std::chrono::steady_clock::now() - start > std::chrono::seconds(CUT_OFF_SECONDS)) {
            kill(child, SIGKILL);
            wait4(child, &status, 0, &usage);
            break;
        }
        usleep(1000);
    }
    double ms = -1;
    if (read(pipe[0], &ms, sizeof ms) != sizeof ms) ms = -1;
    close(pipe[0]);
    return {ms, static_cast<double>(usage.ru_maxrss) / 1024};
}

void Bench(const Shape& shape) {
    for (int step = 0, n = shape.first; step < STEPS; ++step, n *= 2) {
        const std::string input = shape.make(n);
        const auto [ms, peakMb] = ReadAside(shape, input);
        const std::string name = fmt::format("reader_{}_{}", shape.name, n);
        Report(name + "_kb", static_cast<double>(input.size()) / 1024);
        if (ms < 0) {
            fmt::print("{}_ms >{}\n", name, CUT_OFF_SECONDS * 1000);
        } else {
            Report(name + "_ms", ms);
        }
        Report(name + "_peak_mb", peakMb);
    }
}

void ParseJson(std::string_view text) {
    try {
        JsonValue::Parse(text);
    } catch (const JsonError&) {
    }
}

void ReadTables(std::string_view text) {
    try {
        ReadTableFile(text);
    } catch (const TableError&) {
    }
}

using Posts = std::vector<PostData>;

void ReadPosts(std::string_view bytes) {
    try {
        nrbf::Graph graph(bytes);
        Posts posts;
        nrbf::Load(graph, graph.Root(), posts);
    } catch (const nrbf::StreamError&) {
    }
}

void ReadItemLists(std::string_view text) {
    try {
        ReadCsv<ItemList>("bench", text);
    } catch (const TableError&) {
    }
}

}  // namespace

void BenchReaders() {
    int warnings = 0;
    Log::SetSink([&](Log::Level level, std::string_view) { warnings += level == Log::Level::Warning; });

    // JSON, as every reply and the table file are read: sizes in bytes.
    Bench({"json_empty_objects", 256 << 10, shapes::EmptyObjects, ParseJson});
    Bench({"json_keys", 256 << 10, shapes::ManyKeys, ParseJson});
    Bench({"json_deepest", 256 << 10, shapes::DeepestNesting, ParseJson});
    Bench({"json_records_of_empty_rows", 256 << 10, shapes::EmptyRows, ReadTables});

    // The table file's checks: sizes in rows, ids or levels.
    Bench({"table_items_without_infos", 2000, [](int items) { return shapes::ManyItems(items, false); }, ReadTables});
    Bench({"table_items_valid", 1000, [](int items) { return shapes::ManyItems(items, true); }, ReadTables});
    Bench({"table_missing_buffs", 2000, shapes::MissingBuffs, ReadTables});
    Bench({"table_hero_level", 4000, shapes::HeroLevel, ReadTables});
    Bench({"table_room_shrines", 2000, shapes::RoomShrines, ReadTables});

    // The stored-object stream of the local posts: sizes in bytes, and in posts.
    Bench({"stored_null_run", 512, shapes::NullRunOfPosts, ReadPosts});
    Bench({"stored_posts", 250,
           [](int count) {
               Posts posts(count);
               for (int i = 0; i < count; ++i) posts[i].title = fmt::format("post {}", i);
               return nrbf::Write(nrbf::Mapping<Posts>::Store(posts));
           },
           ReadPosts});

    // The CSV reader: sizes in columns.
    Bench({"csv_distinct_headers", 2500, shapes::DistinctHeaders, ReadItemLists});
    Bench({"csv_headers_and_short_lines", 1000, shapes::HeadersAndShortLines, ReadItemLists});
    Log::SetSink({});
}

}  // namespace drav::bench
