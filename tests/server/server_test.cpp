/*
 * Tests the game server's rules on accounts, items, runs and payments, and how its HTTP listener
 * copes with odd, oversized, slow and crowding clients. Rule tests hand requests straight to the
 * Backend, arrange an account with EditAccount and read it back with GetAccount. The OverHttp
 * tests send real requests to the listening port. A second Backend on the same data directory
 * plays the restarted server, so whatever it knows must have been stored. The last tests need no
 * running server: they feed RequestFrame byte by byte and compare the configured port.
 */
#include <SQLiteCpp/Database.h>

#include <fmt/format.h>

#include <future>
#include <set>

#include "online/client/game_server_info.h"
#include "player/game_protocol.h"
#include "player/player_record_fields.h"
#include "server/http_listener.h"
#include "server/request_frame.h"
#include "support/engine_test.h"
#include "support/game_test.h"
#include "support/slow_clients.h"
#include "tables/data/item_rules.h"

namespace drav::server {
namespace {

using enum ErrorCode;

constexpr int SWORD = 1, HELM = 5, RING = 11;

// Each test begins with the guest "first" signed in as account 1. The helpers speak for that
// account with `token`, which a test may swap to speak as somebody else.
class ServerTest : public GameTest {
protected:
    // The base class is built first, so the server is already there when the login asks it.
    ServerTest() : token(LogIn("first").token) {}

    // Asks the backend directly, without HTTP. The id is pasted into the JSON as it is, so it must
    // hold no double quote or backslash. Logging in again with the same id ends the token given
    // before.
    ResponseAuth LogIn(const std::string& id) {
        const std::string body = R"({"auth_type":"guest","auth_id":")" + id + R"("})";
        return FromJson<ResponseAuth>(server.Backend().Answer({"POST", "/auth/login", "", body}).body);
    }

    /// `line` is "METHOD path body".
    std::string Ask(const std::string& line) {
        // For "GET /users/1 " the path begins at 4 and the body at 13, which leaves "/users/1" and
        // an empty body. The trailing space is needed: without it the second find gives npos, npos
        // + 1 is 0, and the whole line would be taken for the body.
        const size_t path = line.find(' ') + 1;
        const size_t body = line.find(' ', path) + 1;
        return server.Backend()
            .Answer(
                {line.substr(0, path - 1), line.substr(path, body - path - 1), "Bearer " + token, line.substr(body)})
            .body;
    }

    // For requests that must succeed: a reply that carries an error code fails the test and is
    // printed. The default member is only filler, for protocols that need nothing but the uid.
    template <class Reply = ResponseGachaInfo>
    Reply Post(const std::string& protocol, const std::string& members = R"("x":0)") {
        const std::string reply = Ask(PostLine(protocol, members));
        EXPECT_EQ(FromJson<ResponseError>(reply).error.code, 0) << reply;
        return FromJson<Reply>(reply);
    }

    static std::string PostLine(const std::string& protocol, const std::string& members) {
        return "POST /" + protocol + " " + PostBody(members);
    }

    // The comma after the uid is fixed, so `members` must not be empty. The uid is always 1, also
    // when the token belongs to another account.
    static std::string PostBody(const std::string& members) { return R"({"uid":1,)" + members + "}"; }

    static std::string SaveLine(const ItemRecords& equip, const ItemRecords& inventory) {
        JsonWriter body;
        body.BeginObject().Member("sort", 1).Member("equip", ToJson(ReponseEquipStruct{equip}));
        return "PUT /item/1 " + body.Member("inventory", ToJson(ReponseInvenStruct{inventory})).EndObject().Text();
    }

    // The port follows the last colon, since the one after the scheme comes earlier.
    int Port() const { return std::stoi(options.serverUrl.substr(options.serverUrl.rfind(':') + 1)); }

    /// Asks over HTTP a moment after the clients have begun, calls `answered` as the reply comes, and gives its status.
    int AskForTheVersion(const std::function<void()>& answered) {
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        // Stays 0 when no reply comes, which no caller takes for a success.
        int status = 0;
        Http::Send({.url = options.serverUrl + "/version"}, nullptr, [&](const HttpResponse& response) {
            status = response.status;
            answered();
        });
        Settle();
        return status;
    }

    // A refusal must carry the right code and leave account 1 exactly as it was, whichever account
    // the token opens.
    void ExpectRefused(const std::string& line, ErrorCode code = Invalid) {
        const std::string before = Stored();
        EXPECT_EQ(FromJson<ResponseError>(Ask(line)).error.code, static_cast<int>(code)) << line;
        EXPECT_EQ(Stored(), before) << line;
    }

    // The parts of the account that a refused request could have changed, as one text, so that a
    // failed comparison prints them.
    std::string Stored() {
        const Account account = server.GetAccount(1);
        return ToJson(account.user) + ToJson(account.item) + ToJson(account.energy) + ToJson(account.posts) +
               ToJson(account.openRun);
    }

    std::string token;
};

TEST_F(ServerTest, RefusalsCarryTheirCodeAndChangeNothing) {
    server.EditAccount(1, [&](Account& account) {
        // A whole new user is assigned, so every field not named returns to its default. The
        // registration time on the right is read before the old user is overwritten.
        account.user = {.enhance_helmet = 99, .key_uncommon_refresh = account.user.reg_timestamp + 60};
        // One energy is too little, since starting a chapter costs two. With no ad refills left,
        // product 11 is refused as well.
        account.energy.energy = 1;
        account.energy.energy_refresh_timestamp = account.user.key_uncommon_refresh;
        account.energy.energy_ad_count = 0;
        // MakeItem takes item, grade and level. In a target such as [1,2] the second number is the
        // position in this list, from 0: a sword, a helm of level 1, a helm of level 10 and three
        // rings of grade 5.
        account.item.inventory.inventory = {MakeItem(SWORD, 1, 1), MakeItem(HELM, 1, 1), MakeItem(HELM, 1, 10),
                                            MakeItem(RING, 5),     MakeItem(RING, 5),    MakeItem(RING, 5)};
    });
    // The valid beginning of a chapter end, so that only the loot added after it can be the reason
    // for the refusal.
    const std::string end = R"("index":1,"add_coin":1,)";
    // The upgrades show how the cases differ: the sword at 0 lacks stones, the helm at 1 has 99
    // helmet stones but no coins, and the helm at 2 is refused for its level of 10. The fusions
    // fail for a material used twice, for a sword among helms, and for rings that are already of
    // grade 5.
    const std::tuple<const char*, std::string, ErrorCode> cases[] = {
        {"users/set_product", R"("index":8)", NotEnoughJewels},
        {"users/set_product", R"("index":11)", NoAdsLeft},
        {"users/set_product", R"("index":13)", Invalid},
        {"users/set_product", R"("index":"8")", Invalid},
        {"users/set_energy", R"("type":1,"add_energy":2000000000)", Invalid},
        {"users/set_survey", R"("question":[1])", Invalid},
        {"item/set_itembox/", R"("type":1,"box_type":1)", NotEnoughKeys},
        {"item/set_itembox/", R"("type":2,"box_type":1)", NotEnoughUncommonKeys},
        {"item/set_itembox/", R"("type":2,"box_type":2)", NotEnoughRareKeys},
        {"item/set_itembox/", R"("type":3,"box_type":2)", NotEnoughJewels},
        {"item/set_itembox/", R"("type":4,"box_type":2)", InvalidBox},
        {"item/set_itembox/", R"("type":1,"box_type":0)", InvalidBox},
        {"item/set_inventory", R"("x":0)", NotEnoughJewels},
        {"item/set_upgrade", R"("target":[1,0])", NotEnoughStones},
        {"item/set_upgrade", R"("target":[1,1])", NotEnoughCoins},
        {"item/set_upgrade", R"("target":[1,2])", Invalid},
        {"item/set_dismantle", R"("target":[1,-1])", Invalid},
        {"item/set_dismantle", R"("target":[2,0])", Invalid},
        {"item/set_dismantle", R"("target":[1,3])", Invalid},
        {"item/set_fusion", R"("target":[1,1],"mat1":[1,2],"mat2":[1,2])", Invalid},
        {"item/set_fusion", R"("target":[1,1],"mat1":[1,2],"mat2":[1,0])", Invalid},
        {"item/set_fusion", R"("target":[1,3],"mat1":[1,4],"mat2":[1,5])", Invalid},
        {"chapter/start", R"("index":1)", NotEnoughEnergy},
        {"chapter/start", R"("index":2)", Invalid},
        {"chapter/continue", R"("type":2)", NotEnoughJewels},
        {"chapter/end", R"("index":1,"add_coin":-1,"drop_item":[],"drop_estone":[])", Invalid},
        {"chapter/end", end + R"("drop_item":[{"index":1,"grade":5}],"drop_estone":[])", Invalid},
        {"chapter/end", end + R"("drop_item":[{"index":99,"grade":1}],"drop_estone":[])", Invalid},
        {"chapter/end", end + R"("drop_item":[],"drop_estone":[{"index":36,"count":1}])", Invalid},
    };
    // No case changes the account, so one setup serves them all and their order does not matter.
    for (const auto& [protocol, members, code] : cases) ExpectRefused(PostLine(protocol, members), code);
    // Requests that are wrong in form: broken JSON, an array for an object, an unknown path, a
    // negative amount, the same post twice, an empty login id.
    for (const char* line : {"POST /chapter/start {", "POST /chapter/start []", "GET /users/x ", "GET /nothing ",
                             R"(PUT /users/1 {"coin":-1})", R"(PUT /postbox/open/1 {"post_id":[1,1]})",
                             R"(POST /auth/login {"auth_type":"guest","auth_id":""})"}) {
        ExpectRefused(line);
    }
}

TEST_F(ServerTest, ATokenOpensOnlyItsOwnAccountAndOnlyUntilTheNextLogin) {
    // Puts the second guest's token in place and keeps the first one's. The quotes in the id must
    // be taken as plain text: read as a condition, they would match the first account too.
    const std::string own = std::exchange(token, LogIn("second' OR '1'='1").token);
    ExpectRefused("GET /users/1 ");
    // Here the account is named by the uid in the body rather than in the path, and it must be
    // checked against the token just the same.
    ExpectRefused(PostLine("item/set_fusion", R"("x":0)"));
    token = "";
    ExpectRefused("GET /item/1 ");

    token = own;
    // The login of another guest has not ended this token.
    Post("users/check_energy");
    // The account is found again, not created, and its earlier token is now answered with a code
    // of its own, so the game can tell this from a plain refusal.
    EXPECT_EQ(LogIn("first").isNew, 0);
    ExpectRefused("GET /users/1 ", SignedInElsewhere);
}

TEST_F(ServerTest, AnItemSaveMayRearrangeButNotAlter) {
    // An item of grade 1 at a given position. The account wears a sword at position 1 from the
    // start.
    const auto at = [&](int item, int pos) { return std::make_shared<InventoryItemData>(pos, item, 1); };
    server.EditAccount(1, [&](Account& account) {
        account.item.inventory.inventory = {MakeItem(RING), MakeItem(RING)};
    });
    // Each save breaks one rule: a ring is missing, a ring is added, the sword's level is raised,
    // the sword sits in the wrong place, and two rings share position 5.
    ExpectRefused(SaveLine({at(SWORD, 1)}, {at(RING, 5)}));
    ExpectRefused(SaveLine({at(SWORD, 1)}, {at(RING, 5), at(RING, 5), at(RING, 5)}));
    ExpectRefused(SaveLine({MakeItem(SWORD, 1, 1)}, {at(RING, 5), at(RING, 5)}));
    ExpectRefused(SaveLine({at(SWORD, 2)}, {at(RING, 5), at(RING, 5)}));
    ExpectRefused(SaveLine({at(RING, 5), at(RING, 5)}, {at(SWORD, 1)}));
    // The same three items, rearranged: the rings go to 6 and 5, and the sword to the inventory.
    EXPECT_EQ(Ask(SaveLine({at(RING, 6), at(RING, 5)}, {at(SWORD, 1)})), "{}");
    EXPECT_EQ(server.GetAccount(1).item.equip.equip.size(), 2u);
}

TEST_F(ServerTest, AFullInventoryStopsChestsButNotARunsLoot) {
    server.EditAccount(1, [&](Account& account) {
        // One place is left free, which the first chest fills.
        account.item.inventory.inventory.assign(FIRST_INVENTORY_SIZE - 1, MakeItem(HELM));
    });
    const std::string chest = R"("type":2,"box_type":1)";
    Post("item/set_itembox/", chest);
    // The expected code is Invalid and not the one for missing keys, so it is the full inventory
    // that stops the second chest.
    ExpectRefused(PostLine("item/set_itembox/", chest));
    const auto end = Post<ResponseChapterEnd>(
        "chapter/end", R"("index":1,"add_coin":0,"drop_item":[{"index":1,"grade":1}],"drop_estone":[])");
    // The loot goes in beyond the limit: one item more than the size, while the size itself stays
    // the same.
    EXPECT_THAT(end.inventory_info, testing::FieldsAre(FIRST_INVENTORY_SIZE + 1, FIRST_INVENTORY_SIZE));
}

TEST_F(ServerTest, RunsSurveysAndPostsPayOnce) {
    const ResponseUser before = server.GetAccount(1).user;
    const std::string end = R"("index":1,"add_coin":10,"drop_item":[],"drop_estone":[])";
    Post("chapter/end", end);
    // The end asked for again reports the reward of the first, but pays nothing more, as the coins
    // at the end of the test show.
    EXPECT_EQ(Post<ResponseChapterEnd>("chapter/end", end).reward_info.add_coin, 10);
    // An end for another chapter is no repetition of the last one, and a run that has ended cannot
    // be continued.
    ExpectRefused(PostLine("chapter/end", R"("index":2,"add_coin":10,"drop_item":[],"drop_estone":[])"));
    ExpectRefused(PostLine("chapter/continue", R"("type":1)"));
    Post("chapter/start", R"("index":1)");
    // Of all these requests only the one start has cost energy.
    EXPECT_EQ(Post("chapter/end", end).energy_info.energy, ENERGY_MAX - 2);

    // A survey sent again is answered without an error but not paid, unlike the post below, which
    // is refused the second time.
    for (int i = 0; i < 2; ++i) Post("users/set_survey", R"("question":[1,1,1,1,1,0,0,0,0,0])");
    EXPECT_EQ(Ask(R"(PUT /postbox/open/1 {"post_id":[1]})"), "{}");
    ExpectRefused(R"(PUT /postbox/open/1 {"post_id":[1]})");
    // Two runs of 10 coins each, and the jewels of one survey and one post.
    EXPECT_EQ(server.GetAccount(1).user.coin, before.coin + 20);
    EXPECT_EQ(server.GetAccount(1).user.jewel, before.jewel + 500 + 50);
}

TEST_F(ServerTest, AnEndAskedForAgainGetsWhatTheFirstGaveAlsoAfterARestart) {
    const std::string end =
        R"("index":1,"add_coin":70,"drop_item":[{"index":5,"grade":1}],"drop_estone":[{"index":32,"count":2}])";
    const Account before = server.GetAccount(1);
    const RewardInfo first = Post<ResponseChapterEnd>("chapter/end", end).reward_info;

    // Shares nothing with the running server but the data directory, so it can know of the ended
    // run only from what was stored.
    Backend restarted({.dataDir = options.dataDir, .clock = [] { return 0; }});
    const auto again =
        FromJson<ResponseChapterEnd>(restarted.Answer({"POST", "/chapter/end", "Bearer " + token, PostBody(end)}).body);
    EXPECT_EQ(ToJson(again.reward_info), ToJson(first));
    // The repeated end adds no second copy of the loot.
    EXPECT_EQ(again.inventory_info.inventory_cnt, 1);

    const Account after = server.GetAccount(1);
    EXPECT_EQ(after.user.coin, before.user.coin + 70);
    // Loot stone 32 is the helmet's, so its count of 2 lands in enhance_helmet, once.
    EXPECT_EQ(after.user.enhance_helmet, before.user.enhance_helmet + 2);
    EXPECT_EQ(after.user.play_count, before.user.play_count + 1);
    EXPECT_EQ(after.item.inventory.inventory.size(), 1u);

    // The next run's end is that run's own.
    Post("chapter/start", R"("index":1)");
    // The same chapter with another amount: had it been taken for a repetition, the reply would
    // say 70 again.
    EXPECT_EQ(Post<ResponseChapterEnd>("chapter/end", R"("index":1,"add_coin":5,"drop_item":[],"drop_estone":[])")
                  .reward_info.add_coin,
              5);
    EXPECT_EQ(server.GetAccount(1).user.coin, before.user.coin + 75);
}

TEST_F(ServerTest, ARevivalAskedForAgainInOneRunIsPaidOnceAlsoAfterARestart) {
    // Must cover two revivals at the price below, as the test pays for one in each of two runs.
    server.EditAccount(1, [](Account& account) { account.user.jewel = 100; });
    // Taken from the server's own table, so a changed price does not break the test.
    const int price = static_cast<int>(FindRow(server.Backend().Tables().Shop, &Shop::Rno, ShopRow::REVIVAL)->Price);
    const std::string jewels = R"("type":2)";
    EXPECT_EQ(Post<ResponseChapterContinue>("chapter/continue", jewels).product_info.sub_jewel, price);

    Backend restarted({.dataDir = options.dataDir, .clock = [] { return 0; }});
    const auto again = FromJson<ResponseChapterContinue>(
        restarted.Answer({"POST", "/chapter/continue", "Bearer " + token, PostBody(jewels)}).body);
    // The repeated request still names the price, but the jewels have gone down only once.
    EXPECT_EQ(again.product_info.sub_jewel, price);
    EXPECT_EQ(again.user.jewel, 100 - price);
    // Revivals of type 1 cost no jewels and can be asked for repeatedly, in the same run as the
    // paid one.
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(Post<ResponseChapterContinue>("chapter/continue", R"("type":1)").product_info.sub_jewel, 0);
    }
    EXPECT_EQ(server.GetAccount(1).user.jewel, 100 - price);

    // The next run's revivals are that run's own.
    Post("chapter/start", R"("index":1)");
    EXPECT_EQ(Post<ResponseChapterContinue>("chapter/continue", jewels).user.jewel, 100 - 2 * price);
}

TEST_F(ServerTest, AnAccountStoredByAnEarlierOrALaterServerStillPlays) {
    const std::string end = R"("index":1,"add_coin":10,"drop_item":[],"drop_estone":[])";
    const int coins = server.GetAccount(1).user.coin;
    // `account` is an SQL expression, applied to every stored user behind the server's back. The
    // connection closes when the lambda returns, before the server is asked again.
    const auto rewrite = [&](const char* account) {
        SQLite::Database file(options.dataDir + "/server.sqlite", SQLite::OPEN_READWRITE);
        file.exec(std::string("UPDATE users SET account = ") + account);
    };
    // Leaves a revival in the record, so that there is something for the next step to remove.
    Post("chapter/continue", R"("type":1)");
    // A record without these members is one from before the server knew them. The end that follows
    // must be accepted and paid.
    rewrite("json_remove(account, '$.endedRun', '$.revivals')");
    Post("chapter/end", end);
    // Members this server does not know are added, also inside endedRun. They must not cost it the
    // memory of that run: the second end would then pay again, and the coins would rise by 20
    // instead of 10.
    rewrite("json_set(account, '$.endedRun.later', 1, '$.later', 'x')");
    Post("chapter/end", end);
    EXPECT_EQ(server.GetAccount(1).user.coin, coins + 10);
}

TEST_F(ServerTest, ACapOnWhatIsAddedNeverTakesAway) {
    // With the coins already at the top of int, adding 5 would overflow. The sum has to stay at
    // the top, neither wrapping round nor falling back to a lower cap.
    constexpr int MOST = std::numeric_limits<int>::max();
    EXPECT_EQ(Ask("PUT /users/1 {\"coin\":" + std::to_string(MOST) + "}"), "{}");
    Post("chapter/start", R"("index":1)");
    Post("chapter/end", R"("index":1,"add_coin":5,"drop_item":[],"drop_estone":[])");
    EXPECT_EQ(server.GetAccount(1).user.coin, MOST);
}

TEST_F(ServerTest, TheClockBringsBackEnergyChestsAndAdRefills) {
    // Asks the server afresh each time, since energy and waiting times depend on its clock at the
    // moment of the request.
    const auto user = [&] { return FromJson<ResponseUserInfo>(Ask("GET /users/1 ")); };
    const int refills = user().user.energy_ad_count;
    // Five starts at 2 energy each take 10.
    for (int i = 0; i < 5; ++i) Post("chapter/start", R"("index":1)");
    // Adds 1 energy and uses up one ad refill, hence refills - 1 below.
    Post("users/set_energy", R"("type":1,"add_energy":1)");
    // Opening the free chest starts its full waiting time.
    EXPECT_EQ(Post("item/set_itembox/", R"("type":1,"box_type":1)").user.key_uncommon_refresh_time,
              NORMAL_CHEST_SECONDS);

    // Two full periods and 10 seconds: two energy come back, and the next one is 10 seconds
    // nearer. The total is the maximum - 10 + 1 + 2.
    server.AdvanceClock(2 * ENERGY_SECONDS + 10);
    EXPECT_EQ(user().energy_info.energy, ENERGY_MAX - 10 + 1 + 2);
    EXPECT_EQ(user().energy_info.energy_refresh_time, ENERGY_SECONDS - 10);
    EXPECT_EQ(user().user.energy_ad_count, refills - 1);
    // A clock set back must not make the player wait a million seconds longer. The wait starts
    // over at one period.
    server.AdvanceClock(-1'000'000);
    EXPECT_EQ(user().energy_info.energy_refresh_time, ENERGY_SECONDS);

    server.AdvanceClock(AD_REFILL_SECONDS);
    // Energy is full and nothing is being waited for, so both times are 0, and the ad refills are
    // back at their first count.
    EXPECT_THAT(user().energy_info, testing::FieldsAre(ENERGY_MAX, ENERGY_MAX, 0, 0, refills, testing::_));
    EXPECT_EQ(user().user.key_uncommon_free, 1);
}

TEST_F(ServerTest, ChestsAndFusionsGiveTheSubOptionsOfTheirGrade) {
    server.EditAccount(1, [&](Account& account) {
        // The rare keys pay for the 40 chests further down.
        account.user.key_rare = 40;
        // Three helms of grade 2 with levels 7, 3 and 0: the target and its two materials.
        account.item.inventory.inventory = {MakeItem(HELM, 2, 7), MakeItem(HELM, 2, 3), MakeItem(HELM, 2, 0)};
    });
    // What it costs to reach level 3. The fusion gives this back for the second helm, and the
    // third, at level 0, adds nothing to it.
    const Refund spent = EnhancementCost(server.Backend().Tables(), 3);
    const auto fused = Post("item/set_fusion", R"("target":[1,0],"mat1":[1,1],"mat2":[1,2])");
    // The result is one grade higher, keeps the target's level of 7 and has one sub-option.
    EXPECT_THAT(fused.target, testing::FieldsAre(2, HELM, 3, 7, testing::SizeIs(1), false));
    EXPECT_THAT(fused.reward, testing::FieldsAre(spent.coins, 2, spent.stones));
    // The refunded stones are also the whole stock, as the account had none before.
    EXPECT_EQ(fused.user.enhance_helmet, spent.stones);
    EXPECT_EQ(fused.item.inventory_cnt, 1);

    std::set<int> grades;
    for (int i = 0; i < 40; ++i) {
        const InventoryItemData item = Post("item/set_itembox/", R"("type":2,"box_type":2)").target;
        // Grade 2 has no sub-option and grade 3 has one. The signed size keeps a grade below 2
        // from passing as a huge number.
        EXPECT_EQ(std::ssize(item.ability), item.grade - 2);
        grades.insert(item.grade);
    }
    // Both grades have to turn up among the 40 chests, or the check on sub-options would have seen
    // one case only. Higher grades are allowed.
    EXPECT_THAT(grades, testing::IsSupersetOf({2, 3}));
}

TEST_F(ServerTest, RecordsAndTheTableVersionOutliveTheServer) {
    Post("chapter/start", R"("index":1)");
    Backend restarted({.dataDir = options.dataDir, .clock = [] { return 0; }});
    const auto ask = [&](const char* path) { return restarted.Answer({"GET", path, "Bearer " + token}).body; };
    // The start was paid for at the first server, and the second one knows of it.
    EXPECT_EQ(FromJson<ResponseUserInfo>(ask("/users/1")).energy_info.energy, ENERGY_MAX - 2);
    EXPECT_EQ(ask("/version"), Ask("GET /version "));

    // The same tables keep their version over a restart, while different ones get the next number.
    const int version = FromJson<ResponseVersion>(ask("/version")).spec_version;
    restarted.GetDatabase().Transact(
        [&] { EXPECT_EQ(restarted.GetDatabase().TableVersion("other tables"), version + 1); });
}

// However large an account has grown, the server reads what it has stored itself.
TEST_F(ServerTest, AnAccountOfManyItemsIsStillReadBack) {
    server.EditAccount(1, [&](Account& account) {
        account.item.inventory.inventory.assign(20'000, MakeItem(HELM, 2, 3));
        account.item.inventory_cnt = 20'000;
    });
    const auto items = FromJson<ResponseCheckItemInfo>(Ask("GET /item/1 "));
    EXPECT_EQ(items.item.inventory.inventory.size(), 20'000u);
}

TEST_F(ServerTest, OverHttpItServesThePagesAndRefusesWhatIsTooLong) {
    std::vector<HttpResponse> responses;
    // The first two are pages, one of them with a trailing slash. The others are a path that is
    // too long, a path that climbs out of the content directory to the database, and a body that
    // is too long.
    for (const HttpRequest& request :
         std::vector<HttpRequest>{{.url = "/pp.html"},
                                  {.url = "/ts.html/"},
                                  {.url = "/" + std::string(7000, 'a')},
                                  {.url = "/content/drav/../../server.sqlite"},
                                  {"POST", "/auth/login", {}, std::string(300'000, ' ')}}) {
        Http::Send({request.method, options.serverUrl + request.url, {}, request.body}, nullptr,
                   [&](const HttpResponse& response) { responses.push_back(response); });
    }
    Settle();
    const auto body = [](const char* part) { return testing::Field(&HttpResponse::body, testing::HasSubstr(part)); };
    // This 200 is the error code inside the JSON body, not the HTTP status.
    const auto refusal = body(R"({"error":{"code":200)");
    // The list is in order, so the replies must also come in the order of the requests.
    EXPECT_THAT(responses, testing::ElementsAre(body("Privacy"), body("Terms"), refusal, refusal, refusal));
}

TEST_F(ServerTest, OverHttpARangeHeaderNeverMultipliesAReply) {
    const int version = FromJson<ResponseVersion>(Ask("GET /version ")).spec_version;
    // Each "0-" asks for the whole file, so a server that honoured them would send some 2,700
    // copies in one reply.
    std::string ranges = "bytes=0-";
    for (int i = 0; i < 2700; ++i) ranges += ",0-";
    std::vector<HttpResponse> responses;
    for (const std::string& path : {fmt::format("/content/drav/drav-spec-{}.json", version), std::string("/nothing")}) {
        Http::Send({"GET", options.serverUrl + path, {{"Range", ranges}}}, nullptr,
                   [&](const HttpResponse& response) { responses.push_back(response); });
    }
    Settle();
    const std::string table = Ask(fmt::format("GET /content/drav/drav-spec-{}.json ", version));
    ASSERT_EQ(responses.size(), 2u);
    EXPECT_EQ(responses[0].status, 200);
    // Exactly one copy, as long as the table that the backend gives without HTTP.
    EXPECT_EQ(responses[0].body.size(), table.size());
    // An error reply must not be multiplied by the ranges either.
    EXPECT_EQ(responses[1].status, 404);
    EXPECT_LT(responses[1].body.size(), 1000u);
}

TEST_F(ServerTest, OverHttpEveryRequestIsRefusedAtItsLimitWhateverItsMethod) {
    const int port = Port();
    // Every header passed in has to bring its own line end. The last one in the format is the
    // empty line that closes the head.
    const auto head = [](const char* method, const char* path, const std::string& headers) {
        return fmt::format("{} {} HTTP/1.1\r\nHost: 127.0.0.1\r\n{}\r\n", method, path, headers);
    };
    // Ten chunks of 60 KiB. No length is announced, so the server can notice the excess only while
    // reading.
    std::string chunks;
    for (int i = 0; i < 10; ++i) chunks += fmt::format("{:x}\r\n{}\r\n", 60 << 10, std::string(60 << 10, 'a'));
    chunks += "0\r\n\r\n";
    std::string flood;
    while (flood.size() < 600 << 10) flood += "X-Flood: " + std::string(50, 'b') + "\r\n";
    const std::string chunked = "Transfer-Encoding: chunked\r\n";
    const std::string login = R"({"auth_type":"guest","auth_id":"chunked"})";
    // The login cut after its third byte into two chunks, each with its size in hexadecimal, and
    // the closing empty chunk.
    const std::string smallChunks =
        fmt::format("3\r\n{}\r\n{:x}\r\n{}\r\n0\r\n\r\n", login.substr(0, 3), login.size() - 3, login.substr(3));

    // The limits hold whatever the method: those not served get 405 even with a huge body behind
    // them. A length too big for any integer counts as too long, an unknown transfer encoding gets
    // 501, and a GET with a body 400, even if the body is an empty chunked one.
    const std::pair<std::string, const char*> cases[] = {
        {head("PATCH", "/users/1", chunked) + chunks, "HTTP/1.1 405 "},
        {head("PRI", "/users/1", chunked) + chunks, "HTTP/1.1 405 "},
        {head("OPTIONS", "/version", ""), "HTTP/1.1 405 "},
        {head("POST", "/auth/login", chunked) + chunks, "HTTP/1.1 413 "},
        {head("POST", "/auth/login", "Content-Length: 99999999999999999999999\r\n"), "HTTP/1.1 413 "},
        {head("PUT", "/users/1", "Transfer-Encoding: gzip\r\n") + chunks, "HTTP/1.1 501 "},
        {head("GET", "/version", "Content-Length: 4\r\nContent-Encoding: gzip\r\n") + "abcd", "HTTP/1.1 400 "},
        {head("GET", "/version", chunked) + "0\r\n\r\n", "HTTP/1.1 400 "},
        {head("GET", "/version", flood), "HTTP/1.1 431 "},
        {head("POST", ("/" + std::string(300, 'a')).c_str(), chunked) + smallChunks, "HTTP/1.1 404 "},
        // Within the limits, whatever the framing, the request is served.
        {head("POST", "/auth/login", chunked) + smallChunks, "HTTP/1.1 200 "},
        {head("GET", "/version", std::string(200, 'x') + ": y\r\n"), "HTTP/1.1 200 "},
    };
    for (const auto& [request, status] : cases) {
        // Sends the bytes just as they stand, which an HTTP client would not do with such
        // requests.
        const std::string reply = Exchange(port, request);
        EXPECT_TRUE(reply.starts_with(status)) << request.substr(0, 80) << "\n" << reply.substr(0, 200);
        if (!reply.starts_with("HTTP/1.1 200 ")) {
            // Refusals by the listener carry the same JSON error as those of the backend, so the
            // game reads both alike.
            EXPECT_THAT(reply, testing::HasSubstr(R"({"error":{"code":200)"));
        }
    }
}

TEST_F(ServerTest, OverHttpSlowClientsLeaveRoomForTheGameAndAreCutOff) {
    using namespace std::chrono_literals;
    // Many more than the server has threads.
    SlowClients slow(Port(), 128, 500ms, 12s);
    // If some clients had not got through, the rest of the test would show nothing about a crowded
    // server.
    ASSERT_TRUE(slow.AllDribble());
    bool whileTheyDribble = false;
    // The clients are looked at the moment the reply arrives. Asked afterwards, they might have
    // been cut off already, and the game served only because of that.
    EXPECT_EQ(AskForTheVersion([&] { whileTheyDribble = slow.AllDribble(); }), 200);
    EXPECT_TRUE(whileTheyDribble);
    // Long before they would stop by themselves.
    slow.Join();
    // All of them were closed by the server, none ran to its own end.
    EXPECT_EQ(slow.Closed(), 128);
}

TEST_F(ServerTest, OverHttpMoreSlowClientsThanItHoldsMakeRoomForTheGame) {
    using namespace std::chrono_literals;
    constexpr int COUNT = 300;
    // They would go on for longer than the game waits.
    SlowClients slow(Port(), COUNT, 500ms, 20s);
    // Starts at the full count, so that the last check fails if no reply ever comes.
    int closedBefore = COUNT;
    EXPECT_EQ(AskForTheVersion([&] { closedBefore = slow.Closed(); }), 200);
    // Only the first of them made room; the rest were still dribbling.
    EXPECT_LT(closedBefore, COUNT / 2);
}

TEST_F(ServerTest, OverHttpOneAccountsRequestsAreAnsweredInTheOrderTheyArrived) {
    using namespace std::chrono_literals;
    const std::string other = LogIn("second").token;
    std::promise<void> release;
    std::atomic<bool> held = false;
    // Runs before each request is answered. It stops the chest request until the test lets go, and
    // `held` tells that the request has got this far. The future is shared because a handler that
    // is kept and called for many requests needs a copyable one.
    server.Backend().BeforeEach([&, released = release.get_future().share()](const Request& request) {
        // Everything else passes, or the other account would be held up by the test itself.
        if (request.path != "/" + std::string(Protocol::setItemBox)) return;
        held = true;
        released.wait();
    });
    const auto ask = [&](const std::string& method, const std::string& path, const std::string& with,
                         const std::string& body = "") {
        return Exchange(Port(), fmt::format("{} {} HTTP/1.1\r\nHost: 127.0.0.1\r\nAuthorization: Bearer {}\r\n"
                                            "Content-Length: {}\r\n\r\n{}",
                                            method, path, with, body.size(), body));
    };
    // The body begins after the empty line, whose two line ends are the 4 characters skipped.
    const auto inventory = [](const std::string& reply) {
        const auto item = FromJson<ResponseCheckItemInfo>(reply.substr(reply.find("\r\n\r\n") + 4)).item;
        return item.inventory.inventory.size();
    };
    const size_t before = inventory(ask("GET", "/item/1", token));

    // Runs on a thread of its own, as the reply comes only after the release below.
    auto chest = std::async(std::launch::async, [&] {
        return ask("POST", "/item/set_itembox/", token, PostBody(R"("type":2,"box_type":1)"));
    });
    while (!held) std::this_thread::yield();
    // Sent only once the chest request is being held, so the order of arrival is certain.
    auto fetch = std::async(std::launch::async, [&] { return ask("GET", "/item/1", token); });
    // Another account's requests go on meanwhile.
    EXPECT_EQ(inventory(ask("GET", "/item/2", other)), 0u);
    // Still waiting after 300 ms: the fetch is not answered ahead of the chest.
    EXPECT_EQ(fetch.wait_for(300ms), std::future_status::timeout);
    release.set_value();
    EXPECT_THAT(chest.get(), testing::StartsWith("HTTP/1.1 200"));
    // The fetch sees the new item, so it was answered after the chest and not merely held up.
    EXPECT_EQ(inventory(fetch.get()), before + 1);
}

TEST_F(ServerTest, OverHttpAccountsThatNeverStopAskingLeaveTurnsForTheOthers) {
    using namespace std::chrono_literals;
    // More accounts than the server has threads, each with a request always waiting behind the one being answered.
    std::vector<std::pair<int, std::string>> accounts;
    for (int i = 0; i < 20; ++i) {
        // An account of its own for each, since it is the requests of one account that wait for
        // one another.
        const ResponseAuth auth = LogIn(fmt::format("busy {}", i));
        accounts.emplace_back(auth.uid, auth.token);
    }
    // Makes each answer take at least 5 ms, so that the 60 askers keep the queues filled.
    server.Backend().BeforeEach([](const Request&) { std::this_thread::sleep_for(5ms); });
    std::atomic<bool> stopping = false;
    std::vector<std::future<void>> askers;
    for (const auto& [uid, with] : accounts) {
        for (int i = 0; i < 3; ++i) {
            // Account and token are copied because they change with the loop. `stopping` is shared
            // by reference, which holds as all askers are waited for before the test ends.
            askers.push_back(std::async(std::launch::async, [&, uid, with] {
                const std::string request = fmt::format(
                    "GET /item/{} HTTP/1.1\r\nHost: 127.0.0.1\r\nAuthorization: Bearer {}\r\n\r\n", uid, with);
                while (!stopping) Exchange(Port(), request);
            }));
        }
    }
    // Gives the queues time to fill before the one request that matters.
    std::this_thread::sleep_for(300ms);
    auto version = std::async(std::launch::async,
                              [&] { return Exchange(Port(), "GET /version HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n"); });
    // Long before they stop.
    const bool answered = version.wait_for(5s) == std::future_status::ready;
    // Has to come before the askers are waited for, since they loop until they see it. The result
    // is only checked afterwards, so a failure leaves no thread running.
    stopping = true;
    for (auto& asker : askers) asker.get();
    EXPECT_TRUE(answered);
    EXPECT_THAT(version.get(), testing::StartsWith("HTTP/1.1 200"));
}

TEST_F(ServerTest, OverHttpARequestThatArrivedWholeIsNeverClosedForANewcomer) {
    using namespace std::chrono_literals;
    // Many more than it holds and than the system keeps waiting for it, each back as soon as it is cut off.
    for (const std::string& opening : {HalfAHead(), AChunkedBody(250 << 10)}) {
        // Lives for one round of the loop, so each kind of opening meets a crowd of its own.
        const Crowd crowd(Port(), 600, opening);
        std::this_thread::sleep_for(500ms);
        // Counts two per round, the version and the long post, hence 40 in the end. A connection
        // closed early gives neither status and leaves the sum short.
        int answered = 0;
        constexpr int ASKED = 20;
        for (int i = 0; i < ASKED; ++i, std::this_thread::sleep_for(50ms)) {
            answered +=
                Exchange(Port(), "GET /version HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n").starts_with("HTTP/1.1 200");
            // As long as the item save of a full inventory, or longer: it takes the listener several reads. An event
            // this long is refused, which is an answer too.
            const std::string body(200 << 10, ' ');
            answered += Exchange(Port(), fmt::format("POST /index.php HTTP/1.1\r\nHost: 127.0.0.1\r\n"
                                                     "Content-Length: {}\r\n\r\n{}",
                                                     body.size(), body))
                            .starts_with("HTTP/1.1 400");
        }
        EXPECT_EQ(answered, 2 * ASKED) << opening.substr(0, 40);
        // Shows that the server really had to cut clients off. Without that, the answers above
        // would prove nothing.
        EXPECT_GT(crowd.Cut(), 0);
    }
}

TEST(RequestFrameTest, ARequestThatComesAByteAtATimeIsWholeAtItsLastByte) {
    // The space after the token is deliberate: it must not become part of it.
    const std::string head = "POST /auth/login HTTP/1.1\r\nAuthorization: Bearer abc \r\n";
    // The body of four bytes holds a line end itself, which must not be taken for part of the
    // framing.
    const std::string cases[] = {
        "GET /version HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n",
        // A bare line feed before the empty line still ends the head.
        "GET /version HTTP/1.1\nHost: 127.0.0.1\n\r\n",
        head + "Content-Length: 4\r\n\r\n{\r\n}",
        head + "Transfer-Encoding: chunked\r\n\r\n2\r\n{}\r\n0\r\n\r\n",
    };
    for (const std::string& request : cases) {
        RequestFrame frame;
        size_t whole = 0;
        // Notes the position of the first byte at which the frame reports itself whole, and leaves
        // 0 if that never happens. Being whole too early is thus caught as well as too late.
        for (size_t at = 0; at < request.size() && whole == 0; ++at) {
            if (frame.Take(request.substr(at, 1)) == RequestFrame::Progress::Whole) whole = at + 1;
        }
        EXPECT_EQ(whole, request.size()) << request;
        EXPECT_EQ(frame.Token(), request.starts_with("POST") ? "abc" : "") << request;
        // The bytes come back unchanged, chunk sizes included, ready to be read again by whoever
        // handles the request.
        EXPECT_EQ(frame.Release(), request);
    }
}

using ServerConfigTest = EngineTest;

// The game's default address and the server's default port are set in different places, and a game
// without any settings finds its server only while the two agree.
TEST_F(ServerConfigTest, GivenNoPortTheServerTakesTheOneThatTheGameLooksFor) {
    EXPECT_EQ(Velmora::GameServerInfo().GetServerAddress(), fmt::format("http://127.0.0.1:{}", ConfiguredPort()));
}

}  // namespace
}  // namespace drav::server
