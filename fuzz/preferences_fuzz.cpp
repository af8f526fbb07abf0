// The preferences file as the game reads it when it starts: the store itself, the local posts that it keeps as
// objects, and the cached table file that the last download left. A file that the store takes is written back as the
// game writes it at start, and that file must read back to the same values, posts and tables.

#include <fmt/core.h>

#include <fstream>

#include "engine/core/engine.h"
#include "engine/serial/json_value.h"
#include "engine/serial/text.h"
#include "engine/storage/files.h"
#include "foundation/player_pref_ex.h"
#include "game_requests.h"
#include "harness.h"
#include "online/features/stored_post.h"
#include "online/features/util.h"
#include "support/worst_shapes.h"
#include "tables/data/table_checks.h"

namespace drav::fuzz {
namespace {

using Posts = std::vector<PostData>;

constexpr std::string_view LAST_FILE_KEY = "LastSpecDataName";
constexpr std::string_view FILE_NAME = "preferences.json";

/// What the game takes from the store at start: the posts and the tables as it reads them, or none where it refuses
/// them. A cached table file that the game cannot read is deleted, as the download does on finding it.
struct Taken {
    std::optional<std::string> posts;
    std::optional<std::string> tables;

    bool operator==(const Taken&) const = default;

    static Taken Read() {
        Taken taken;
        try {
            if (auto posts = PlayerPrefEx::getList<PostData>(Velmora::Util::LOCAL_POST_LIST_DATA_KEY)) {
                // The post box saves its list again whenever a post is received.
                PlayerPrefEx::setList(Velmora::Util::LOCAL_POST_LIST_DATA_KEY, *posts);
                taken.posts = ToJson(*posts);
            }
        } catch (const nrbf::StreamError&) {
        }
        const std::string cached = Prefs().GetString(LAST_FILE_KEY);
        if (Prefs().Has(cached)) {
            try {
                taken.tables = WriteTableFile(ReadTableFile(Prefs().GetString(cached)));
            } catch (const TableError&) {
                Prefs().Delete(cached);
            }
        }
        return taken;
    }
};

/// A start of the game on a data folder that holds `file` as its preferences. Gives what it took and the file as it
/// was written back, or none when the store refused the file.
std::optional<std::pair<Taken, std::string>> Start(std::string_view file) {
    const std::filesystem::path folder = ScratchFolder() / "data";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    std::ofstream(folder / FILE_NAME, std::ios::binary) << file;

    Engine engine({.dataDir = folder.string()});
    Prefs();
    // A damaged file is set aside, and the game starts afresh.
    if (!std::filesystem::exists(folder / FILE_NAME)) return std::nullopt;
    // Every start counts itself, and saves the store.
    Velmora::Util::CountAppLaunch();
    Taken taken = Taken::Read();
    Prefs().Save();
    std::optional<std::string> written = ReadFile(folder / FILE_NAME);
    if (!written) Fail("the store that was read is not written back");
    return std::pair{std::move(taken), *std::move(written)};
}

/// The stores of a new player after a sitting, as the game writes them.
std::vector<std::string> Seeds() {
    SignedInServer server;
    const std::string bearer = std::string("Bearer ") + TOKEN.data();
    const int version = FromJson<ResponseVersion>(server.Answer({"GET", "/version"}).body).spec_version;
    const std::string name = fmt::format("drav-spec-{}.json", version);
    const std::string tables = server.Answer({"GET", "/content/drav/" + name}).body;
    const auto posts = FromJson<ResponsePostBox>(server.Answer({"GET", "/postbox/1", bearer}).body).userPosts;

    std::vector<std::string> seeds;
    const auto store = [&](const std::function<void()>& write) {
        const std::filesystem::path folder = ScratchFolder() / "seed";
        std::filesystem::remove_all(folder);
        {
            Engine engine({.dataDir = folder.string()});
            Velmora::Util::CountAppLaunch();
            write();
            Prefs().Save();
        }
        seeds.push_back(ReadFile(folder / FILE_NAME).value_or(""));
    };
    store([] {});
    store([&] {
        Prefs().SetString("L_SelectLanguage", "English");
        Prefs().SetInt("soundOnOff", 0);
        Prefs().SetInt("bgmOnOff", 1);
        Prefs().SetInt("google_fam_user_age", 20);
        Prefs().SetInt("AdKey_1", 3);
        Prefs().SetString(LAST_FILE_KEY, name);
        Prefs().SetString(name, tables);
        PlayerPrefEx::setList(Velmora::Util::LOCAL_POST_LIST_DATA_KEY, posts);
    });
    // The shapes that cost the readers the most for their size: a list of posts that a run of nulls makes long, and a
    // cached table file of empty rows.
    store([&] {
        Prefs().SetString(std::string(Velmora::Util::LOCAL_POST_LIST_DATA_KEY),
                          ToBase64(shapes::NullRunOfPosts(4 << 10)));
        Prefs().SetString(LAST_FILE_KEY, name);
        Prefs().SetString(name, shapes::EmptyRows(256 << 10));
    });
    store([&] {
        Prefs().SetString(LAST_FILE_KEY, name);
        Prefs().SetString(name, R"({"Hero":[]})");
        PlayerPrefEx::setList(Velmora::Util::LOCAL_POST_LIST_DATA_KEY, Posts{});
    });
    return seeds;
}

}  // namespace
}  // namespace drav::fuzz

DRAV_FUZZ_SEEDS(drav::fuzz::Seeds)

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace drav;
    const auto first = fuzz::Start(fuzz::Text(data, size));
    if (!first) return 0;
    const auto second = fuzz::Start(first->second);
    if (!second) fuzz::Fail("the store refuses the file that it wrote");
    if (second->first != first->first) fuzz::Fail("the posts or tables do not read back as they were written");
    // Only the count of starts may differ.
    const auto counted = [](const std::string& file) {
        std::vector<std::pair<std::string, std::string>> members;
        for (const auto& [key, value] : JsonValue::Parse(file).Members()) {
            if (key != Velmora::Util::PREFABS_KEY_LAUNCH_COUNT) members.emplace_back(key, value.Json());
        }
        return members;
    };
    if (counted(second->second) != counted(first->second)) fuzz::Fail("the store does not read back as it was written");
    return 0;
}
