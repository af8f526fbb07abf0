// The game server's replies, played to the game itself: the first byte picks one of the game's requests, and the
// rest is the reply that it gets, through the client's one way in for replies and the game's own handlers. A reply
// that the game refuses must change none of the player's records. One that it takes must bring every number that the
// game keeps from it, and leave every amount in the range that the game's sums can take. A first byte past the game's
// requests picks one of the client's own records instead, which must read back as it is written.

#include <nlohmann/json.hpp>

#include <cstdlib>

#include "engine/core/engine.h"
#include "engine/core/scenes.h"
#include "engine/net/http.h"
#include "game_requests.h"
#include "harness.h"
#include "online/client/game_server_connector.h"
#include "online/records/sdk_reply_fields.h"
#include "player/drav_network.h"
#include "player/game_user_data.h"
#include "player/player_record_fields.h"
#include "scenes/all_scenes.h"
#include "support/worst_shapes.h"
#include "tables/data/item_rules.h"

namespace drav::fuzz {
namespace {

using nlohmann::json;

constexpr std::string_view SERVER = "http://127.0.0.1:9";
constexpr int MOST_FRAMES = 600;

GameUserData& Player() {
    return *GameUserData::Instance();
}

DravNetwork& Network() {
    return *DravNetwork::Instance();
}

/// Where a record that a reply replaces is kept: its key in the reply, and the record as the game now holds it.
using Kept = std::vector<std::pair<std::string, std::function<std::string()>>>;

std::string User() {
    return ToJson(Player()._userData);
}
std::string Items() {
    return ToJson(Player()._itemData);
}
std::string Energy() {
    return ToJson(Player()._energy);
}
std::string Product() {
    return ToJson(Player()._product);
}
std::string Target() {
    return Player()._target ? ToJson(*Player()._target) : "null";
}
std::string Reward() {
    return ToJson(Player()._reward);
}
/// Of the item record a reply takes only the counts: the lists are the game's own, and change with what it asks.
std::string ItemCounts() {
    const ResponseItem& item = Player()._itemData;
    return json{{"inventory_cnt", item.inventory_cnt}, {"inventory_max", item.inventory_max}}.dump();
}
/// What a run's end credited, as the reply brings it.
std::string EndReward() {
    const GameUserData& player = Player();
    return json{{"add_coin", player._addCoin},
                {"add_item", json::parse(ToJson(player._dropItemData))},
                {"add_estone", json::parse(ToJson(player._dropStoneData))}}
        .dump();
}

struct GameRequest {
    /// Where the local server takes it.
    std::string path;
    std::function<void(DravNetwork::Done)> send;
    Kept kept;
};

const std::vector<GameRequest>& Requests() {
    using Done = DravNetwork::Done;
    static const std::vector<GameRequest> requests = {
        {"/users/1",
         [](Done done) { Network().ReqUserData(std::move(done)); },
         {{"user", User}, {"energy_info", Energy}}},
        {"/item/1", [](Done done) { Network().ReqItemInfo(std::move(done)); }, {{"item", Items}}},
        {"/users/set_product",
         [](Done done) { Network().ReqProductItem(8, std::move(done)); },
         {{"user", User}, {"product_info", Product}, {"energy_info", Energy}}},
        {"/users/set_survey",
         [](Done done) {
             Network().ReqServey({1, 1, 1, 1, 1, 0, 0, 0, 0, 0}, std::move(done));
         },
         {{"user", User}, {"product_info", Product}}},
        {"/users/check_energy",
         [](Done done) { Network().ReqCheckEnergy(std::move(done)); },
         {{"energy_info", Energy}}},
        {"/users/set_energy",
         [](Done done) { Network().ReqAddEnergy(5, 1, std::move(done)); },
         {{"energy_info", Energy}}},
        {"/chapter/start", [](Done done) { Network().ReqChapterStart(1, std::move(done)); }, {{"energy_info", Energy}}},
        {"/chapter/continue",
         [](Done done) { Network().ReqChapterContinue(RevivalType::Jewel, std::move(done)); },
         {{"user", User}, {"product_info", Product}}},
        {"/chapter/end",
         [](Done done) {
             Network().ReqChapterEnd(1, 120, {{1, 1}}, {{31, 2}}, std::move(done));
         },
         {{"energy_info", Energy}, {"reward_info", EndReward}, {"inventory_info", ItemCounts}}},
        {"/item/set_itembox/",
         [](Done done) { Network().ReqSetItemBox(ChestPayment::Free, ChestKind::Normal, std::move(done)); },
         {{"user", User}, {"item", ItemCounts}, {"target", Target}}},
        {"/item/set_fusion",
         [](Done done) {
             Network().ReqSetFusion({1, 0}, {1, 1}, {1, 2}, std::move(done));
         },
         {{"user", User}, {"item", ItemCounts}, {"target", Target}, {"reward", Reward}}},
        {"/item/set_dismantle",
         [](Done done) {
             Network().ReqSetDismantle({1, 0}, std::move(done));
         },
         {{"user", User}, {"item", ItemCounts}, {"reward", Reward}}},
        {"/item/set_upgrade",
         [](Done done) {
             Network().ReqSetItemLevelUp({0, 0}, std::move(done));
         },
         {{"user", User}, {"item", ItemCounts}}},
        {"/item/set_inventory",
         [](Done done) { Network().ReqInventoryUpgrade(std::move(done)); },
         {{"user", User}, {"item", ItemCounts}}},
    };
    return requests;
}

/// The player's records that a reply may replace or add to, as one JSON array.
std::string KeptRecords() {
    const GameUserData& player = Player();
    return "[" + User() + "," + Items() + "," + Energy() + "," + Product() + "," + Target() + "," + Reward() + "," +
           ToJson(player._dropItemData) + "," + ToJson(player._dropStoneData) + "]";
}

/// Everything of the player that a reply may change.
std::string Records() {
    const GameUserData& player = Player();
    const auto gap = std::chrono::round<std::chrono::seconds>(player.GetTime() - Time::UtcNow());
    return KeptRecords() + std::to_string(player._addCoin) + " " + std::to_string(gap.count());
}

/// Numbers that are no amounts, and that the game keeps as the server sends them: ids, marks, the sort order, times.
bool IsNoAmount(std::string_view name) {
    for (std::string_view mark :
         {"uid", "survey", "tutorial_step", "sort", "reg_timestamp", "key_uncommon_refresh", "key_rare_refresh"}) {
        if (name == mark) return true;
    }
    return name.ends_with("_time") || name.ends_with("_timestamp");
}

/// Whether the record holds a number outside its lists.
bool HoldsNumbers(const json& record) {
    if (record.is_number()) return true;
    if (!record.is_object()) return false;
    for (const auto& [key, value] : record.items()) {
        if (HoldsNumbers(value)) return true;
    }
    return false;
}

/// Fails unless every number of `kept` is a number at the same place of `reply`.
void ExpectBrought(const json& kept, const json& reply, const std::string& path) {
    if (kept.is_number()) {
        if (!reply.is_number()) Fail("the game took " + path + ", which the reply lacks, as " + kept.dump());
    } else if (kept.is_object()) {
        for (const auto& [key, value] : kept.items()) {
            const json* given = reply.is_object() && reply.contains(key) ? &reply.at(key) : nullptr;
            // A list of nothing or a record without numbers may be left out.
            if (!given && (value.is_array() || (value.is_object() && !HoldsNumbers(value)))) continue;
            ExpectBrought(value, given ? *given : json(), path + "." + key);
        }
    } else if (kept.is_array()) {
        for (size_t i = 0; i < kept.size(); ++i) {
            ExpectBrought(kept[i], reply.is_array() && i < reply.size() ? reply[i] : json(),
                          path + "[" + std::to_string(i) + "]");
        }
    }
}

/// Fails unless every amount at or below `record` lies in 0 to `LARGEST_AMOUNT`.
void ExpectInRange(const json& record, const std::string& name) {
    if (record.is_number_integer()) {
        const int64_t value = record.get<int64_t>();
        if (!IsNoAmount(name) && (value < 0 || value > LARGEST_AMOUNT)) {
            Fail("the game keeps " + name + " as " + std::to_string(value));
        }
    } else if (record.is_object()) {
        for (const auto& [key, value] : record.items()) ExpectInRange(value, key);
    } else if (record.is_array()) {
        for (const json& element : record) ExpectInRange(element, name);
    }
}

template <class... Records>
struct RecordList {
    static constexpr size_t COUNT = sizeof...(Records);

    static void Read(size_t number, std::string_view text) {
        size_t at = 0;
        ((at++ == number ? ReadAs<Records>(text) : void()), ...);
    }

    template <class Record>
    static void ReadAs(std::string_view text) {
        const auto record = TryFromJson<Record>(text);
        if (!record) return;
        const std::string written = ToJson(*record);
        const auto again = TryFromJson<Record>(written);
        if (!again || ToJson(*again) != written) Fail("a reply does not read back as it is written");
    }
};

using ClientRecords =
    RecordList<ResponseError, ResponseVersion, ResponseTime, ResponseNotice, ResponsePostBox, ResponseAuth, ResultData>;

/// One game, signed in to the local server on the shipped tables, whose next reply is the fuzzer's input.
class SignedInGame {
public:
    SignedInGame() {
        setenv("ALSOFT_DRIVERS", "null", 0);
        _engine.emplace(
            EngineOptions{.dataDir = ScratchFolder() / "game",
                          .serverUrl = std::string(SERVER),
                          .wallClockStart = std::chrono::system_clock::time_point(std::chrono::hours(490'000))});
        Http::SetInterceptor([this](const HttpRequest& request) { return Answer(request); });
        RegisterScenes();
        Scenes::Instance().LoadNow("First");
        for (int frame = 0; frame < MOST_FRAMES && !(Player()._itemData.inventory_max > 0 && Http::IsIdle()); ++frame) {
            _engine->Step();
        }
        if (Player()._itemData.inventory_max == 0) Fail("the game does not sign in");
        _user = Player()._userData;
        _items = Player()._itemData;
        _energy = Player()._energy;
    }

    /// Plays the reply to the request and checks what the game made of it.
    void Play(const GameRequest& request, std::string_view reply) {
        Restore();
        const std::string before = Records();
        _reply = std::string(reply);
        std::optional<bool> taken;
        request.send({nullptr, [&](bool success) { taken = success; }});
        for (int frame = 0; frame < MOST_FRAMES && !taken; ++frame) _engine->Step();
        _reply.reset();
        if (!taken) Fail("the game never finished " + request.path);
        if (!*taken) {
            if (Records() != before) Fail("a refused reply to " + request.path + " changed the records");
            return;
        }
        const json given = json::parse(reply);
        for (const auto& [key, record] : request.kept)
            ExpectBrought(json::parse(record()), given.value(key, json()), key);
        ExpectInRange(json::parse(KeptRecords()), "");
    }

private:
    void Restore() {
        GameUserData& player = Player();
        player.SetUserData(_user);
        player.SetItemData(_items);
        player.SetEnergy(_energy);
        player._product = {};
        player._target = nullptr;
        player._reward = {};
        player._dropItemData.clear();
        player._dropStoneData.clear();
        player._addCoin = 0;
    }

    std::optional<HttpResponse> Answer(const HttpRequest& request) {
        if (_reply) return HttpResponse{200, *_reply, "OK"};
        std::string path = request.url.substr(SERVER.size());
        path = path.substr(0, path.find('?'));
        std::string authorization;
        for (const auto& [name, value] : request.headers) {
            if (name == "Authorization") authorization = value;
        }
        const server::Reply reply = _server.backend->Answer({request.method, path, authorization, request.body});
        return HttpResponse{reply.status, reply.body, "OK"};
    }

    SignedInServer _server;
    std::optional<Engine> _engine;
    std::optional<std::string> _reply;
    ResponseUser _user;
    ResponseItem _items;
    UserEnergy _energy;
};

SignedInGame& Game() {
    static SignedInGame game;
    return game;
}

/// What the local server answers to one sitting of the game, after the number of the request that it answers.
std::vector<std::string> Seeds() {
    SignedInServer server;
    std::vector<std::string> seeds;
    for (const server::Request& request : GameRequests()) {
        for (size_t number = 0; number < Requests().size(); ++number) {
            if (request.method != "PUT" && request.path == Requests()[number].path) {
                seeds.push_back(static_cast<char>(number) + server.Answer(request).body);
            }
        }
        const bool forTheClient = request.path == "/version" || request.path == "/notice" || request.path == "/time" ||
                                  request.path == "/auth/login" || request.path.starts_with("/policy") ||
                                  request.path.starts_with("/postbox/");
        if (!forTheClient) continue;
        const std::string reply = server.Answer(request).body;
        for (size_t number = 0; number < ClientRecords::COUNT; ++number) {
            seeds.push_back(static_cast<char>(Requests().size() + number) + reply);
        }
    }
    // Replies that cost the JSON reader the most for their size, to the first request.
    for (const auto& shape : {shapes::EmptyObjects, shapes::ManyKeys, shapes::DeepestNesting}) {
        seeds.push_back(static_cast<char>(0) + shape(256 << 10));
    }
    return seeds;
}

}  // namespace
}  // namespace drav::fuzz

DRAV_FUZZ_SEEDS(drav::fuzz::Seeds)

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace drav::fuzz;
    if (size == 0) return 0;
    const std::vector<GameRequest>& requests = Requests();
    const size_t number = data[0] % (requests.size() + ClientRecords::COUNT);
    if (number < requests.size()) {
        Game().Play(requests[number], Text(data + 1, size - 1));
    } else {
        ClientRecords::Read(number - requests.size(), Text(data + 1, size - 1));
    }
    return 0;
}
