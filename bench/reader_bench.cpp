// The readers of outside input on their worst shapes, each at N, 2N, 4N and 8N: a reader that is linear in its input
// doubles its cost with each step. Every reading runs in a process of its own, so that its peak memory is its own and
// a reader that never ends is cut off.

#include <fmt/format.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>

#include "benches.h"
#include "engine/core/log.h"
#include "engine/render/font.h"
#include "engine/render/text_layout.h"
#include "engine/serial/json_value.h"
#include "engine/serial/record.h"
#include "engine/storage/preferences.h"
#include "foundation/nrbf/nrbf_mapping.h"
#include "measure.h"
#include "player/player_record_fields.h"
#include "server/request_frame.h"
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

template <class Record>
void ReadReply(std::string_view text) {
    try {
        FromJson<Record>(text);
    } catch (const JsonError&) {
    }
}

/// The store's file, as the game finds it at start.
void ReadPreferences(std::string_view text) {
    const auto file = std::filesystem::temp_directory_path() / fmt::format("drav-bench-prefs-{}.json", getpid());
    std::ofstream(file, std::ios::binary) << text;
    { const Preferences store(file); }
    std::filesystem::remove(file);
}

void LayOut(std::string_view text) {
    Font font;
    TextLayout layout;
    layout.Build(font, text, {.fontSize = 24, .wrapWidth = 400});
}

/// A request as the server's reading thread takes it: in pieces of `piece` bytes, as a client that sends them one at
/// a time makes it arrive.
void Frame(std::string_view request, size_t piece) {
    server::RequestFrame frame;
    for (size_t at = 0;
         at < request.size() && frame.Take(request.substr(at, piece)) == server::RequestFrame::Progress::Reading;
         at += piece) {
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
    Bench({"json_escaped_text", 256 << 10,
           [](int bytes) {
               std::string text = "[\"";
               while (text.size() + 10 < static_cast<size_t>(bytes)) text += R"(\u00e9\n\")";
               return text + "\"]";
           },
           ParseJson});

    // Replies of the game server as the game reads them: sizes in list elements.
    Bench({"reply_items", 2500,
           [](int items) {
               return fmt::format(R"({{"uid":1,"inventory":{{"inventory":[{}]}}}})", shapes::Repeat(items, [](int i) {
                                      return fmt::format(R"({{"pos":{},"index":1,"grade":1,"ability":[1,2,3]}})", i);
                                  }));
           },
           ReadReply<ResponseItem>});

    // The preference store's file: sizes in keys.
    Bench({"preferences_keys", 5000,
           [](int keys) {
               return "{" + shapes::Repeat(keys, [](int i) { return fmt::format(R"("key{:07}":"{}")", i, i); }) + "}";
           },
           ReadPreferences});

    // Texts with colour tags, laid out in lines: sizes in tags.
    Bench({"rich_text_tags", 5000,
           [](int tags) {
               return shapes::Repeat(
                   tags, [](int) { return "<color=#ff0000>ab"; }, " ");
           },
           LayOut});
    Bench({"rich_text_one_word", 20000, [](int letters) { return std::string(static_cast<size_t>(letters), 'w'); },
           LayOut});

    // The server's request frame, taken a byte at a time: sizes in bytes of the head, and in chunks of the body.
    Bench({"server_head_by_bytes", 2 << 10,
           [](int bytes) {
               std::string head = "GET /version HTTP/1.1\r\n";
               while (head.size() + 8 < static_cast<size_t>(bytes)) head += "X: 1\r\n";
               return head + "\r\n";
           },
           [](std::string_view request) { Frame(request, 1); }});
    Bench({"server_chunks", 2500,
           [](int chunks) {
               return "POST /index.php HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n" +
                      shapes::Repeat(
                          chunks, [](int) { return "1\r\nx\r\n"; }, "") +
                      "0\r\n\r\n";
           },
           [](std::string_view request) { Frame(request, 1); }});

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
