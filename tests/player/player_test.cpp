/*
 * Exercises the player's records against a test server: the requests that change items, energy and
 * chapters, the countdowns, and the way replies are taken in. Most tests sign in with a chosen
 * inventory, send requests through the network object and settle, after which the client's lists
 * can be compared with the server's account. Items are addressed by a pair of numbers, the first
 * being 0 for the equipment and 1 for the inventory and the second the place in that list. Client
 * and server must therefore agree on the order before an item is named. The last two tests put
 * made-up replies in place of real ones to check limits and completeness.
 */
#include "player/drav_data.h"
#include "player/drav_network.h"
#include "player/game_user_data.h"
#include "player/global_timer.h"
#include "player/player_record_fields.h"
#include "support/game_test.h"
#include "tables/data/item_rules.h"
#include "tables/local_data_reader.h"

namespace drav {
namespace {

using namespace testing;

constexpr int SWORD = 1, AXE = 2, HELM = 5, RING = 11;

class PlayerTest : public GameTest {
protected:
    /// Signs in with these items in the inventory, and brings up what the touch on the title would.
    void Start(ItemRecords inventory = {}) {
        // The items are put into the server's account, so the client gets them through the
        // ordinary sign-in replies.
        SignIn([inventory](server::Account& account) { account.item.inventory.inventory = inventory; });
        ASSERT_TRUE(LocalDataReader::ReadLocalData());
        // Counts how often a failed request is announced; tests compare the total since the start,
        // not per step.
        DravData::Instance()->OnRequestFailedHandler.Add(nullptr, [this] { ++failures; });
        Step();
    }

    static DravNetwork& Network() { return *DravNetwork::Instance(); }
    static GameUserData& Player() { return *GameUserData::Instance(); }

    void ExpectSent(const std::string& line) {
        // Read before settling, because settling may send further requests and the last one would
        // then be another. It settles at the end, so the reply has been applied when the caller
        // checks the records.
        const HttpRequest request = Requests().back();
        EXPECT_EQ(request.method + " " + request.url.substr(options.serverUrl.size()) + " " + request.body, line);
        Settle();
    }

    void ExpectListsAgree() {
        const ResponseItem stored = ServerAccount().item;
        // Comparing the JSON texts covers the order and each written field of the items, not just
        // how many there are.
        EXPECT_EQ(ToJson(stored.equip), ToJson(Player()._itemData.equip));
        EXPECT_EQ(ToJson(stored.inventory), ToJson(Player()._itemData.inventory));
    }

    int failures = 0;
};

TEST_F(PlayerTest, EveryRequestHasItsExactBodyAndIsAccepted) {
    Start({MakeItem(SWORD), MakeItem(SWORD)});
    Network().ReqSetItemLevelUp({0, 0});
    ExpectSent(R"(POST /item/set_upgrade {"uid":1,"target":[0,0]})");
    // The target is the second sword in the inventory, and the materials are the equipped one and
    // the first in the inventory. All three become one sword of grade 2, which is why the save
    // below sends an empty equipment list and a single item.
    Network().ReqSetFusion({1, 1}, {0, 0}, {1, 0});
    ExpectSent(R"(POST /item/set_fusion {"uid":1,"target":[1,1],"mat1":[0,0],"mat2":[1,0]})");
    EXPECT_EQ(Player()._target->grade, 2);
    Network().ReqItemInfo();
    ExpectSent("GET /item/1 ");
    Network().ReqSaveItem();
    // Both lists travel as JSON texts inside the JSON body, so their quotes are escaped.
    ExpectSent(R"(PUT /item/1 {"sort":0,"equip":"{\"equip\":[]}","inventory":"{\"inventory\":[)"
               R"({\"pos\":1,\"index\":1,\"grade\":2,\"level\":0,\"ability\":[],\"isNew\":false}]}"})");
    Network().ReqSetDismantle({1, 0});
    ExpectSent(R"(POST /item/set_dismantle {"uid":1,"target":[1,0]})");
    // The item dismantled is the fused one, so the reward is looked up for grade 2.
    EXPECT_EQ(Player()._reward.add_coin, LocalDataReader::GetItemDismantleSpec(2)->Coin);
    Network().ReqSetItemBox(ChestPayment::Jewels, ChestKind::Epic);
    ExpectSent(R"(POST /item/set_itembox/ {"uid":1,"type":3,"box_type":2})");
    Network().ReqInventoryUpgrade();
    ExpectSent(R"(POST /item/set_inventory {"uid":1})");
    EXPECT_EQ(Player()._itemData.inventory_max, 60);

    Network().ReqChapterStart(1);
    ExpectSent(R"(POST /chapter/start {"uid":1,"index":1})");
    Network().ReqChapterContinue(RevivalType::Jewel);
    ExpectSent(R"(POST /chapter/continue {"uid":1,"type":2})");
    EXPECT_EQ(Player()._product.sub_jewel, 30);
    // Items are given as index and grade, stones as index and count. The two lists look alike but
    // become different fields in the body.
    Network().ReqChapterEnd(1, 5, {{AXE, 1}}, {{31, 2}, {35, 1}});
    ExpectSent(R"(POST /chapter/end {"uid":1,"index":1,"add_coin":5,"drop_item":[{"index":2,"grade":1}],)"
               R"("drop_estone":[{"index":31,"count":2},{"index":35,"count":1}]})");
    EXPECT_EQ(Player()._userData.coin, ServerAccount().user.coin);
    EXPECT_EQ(Player()._userData.enhance_weapon, ServerAccount().user.enhance_weapon);
    EXPECT_EQ(Player()._userData.enhance_ring, 1);

    Network().ReqCheckEnergy();
    ExpectSent(R"(POST /users/check_energy {"uid":1})");
    Network().AddEnergyTest();
    ExpectSent(R"(POST /users/set_energy {"uid":1,"add_energy":1,"type":1})");
    Network().ReqProductItem(11);
    ExpectSent(R"(POST /users/set_product {"uid":1,"index":11})");
    // The 1 is what AddEnergyTest asked for and the last term is what the product brought. A gain
    // that was applied twice, or lost to a later reply, would break this sum.
    EXPECT_EQ(Player()._energy.energy, server::ENERGY_MAX - 2 + 1 + Player()._product.add_energy);
    Network().ReqServey({1, 0, 1, 1, 1, 1, 1, 1, 1, 0});
    ExpectSent(R"(POST /users/set_survey {"uid":1,"question":[1,0,1,1,1,1,1,1,1,0]})");
    // The step is changed in the local record first; the save then sends that one field and leaves
    // the rest of the account alone.
    Player()._userData.tutorial_step = 3;
    Network().ReqSaveTutorialStep();
    ExpectSent(R"(PUT /users/1 {"tutorial_step":3})");
    EXPECT_EQ(Player()._userData.jewel, ServerAccount().user.jewel);
    EXPECT_EQ(ServerAccount().user.tutorial_step, 3);
}

TEST_F(PlayerTest, EnhancingSwappingAndFinishingARunLosesAndDoublesNothing) {
    Start({MakeItem(AXE)});
    // These are the client's own records, held from before the requests, so the checks at the end
    // also show that the replies leave them in place.
    const ItemRecord sword = DravData::Equipment().at(0);
    const ItemRecord axe = DravData::Inventory().at(0);
    Network().ReqSetItemLevelUp({0, 0});
    Settle();
    // The level is raised here on the client to match the one the server has just raised; the
    // comparison of both lists at the end would fail without it.
    ++sword->level;
    // The sword goes to the inventory and the axe into its place. The save and the end of the run
    // are then sent without settling in between, so the run's reply must fit the new order.
    std::swap(DravData::Equipment().at(0), DravData::Inventory().at(0));
    Network().ReqSaveItem();
    Network().ReqChapterEnd(1, 0, {{HELM, 1}}, {});
    Settle();

    EXPECT_EQ(DravData::Instance()->GetEquipItemData(EquipPos::WEAPON), axe);
    // The found helmet is added behind the sword with grade 1 and level 0 and is marked as new.
    EXPECT_THAT(DravData::Inventory(), ElementsAre(sword, Pointee(FieldsAre(EquipPos::HEAD, HELM, 1, 0, _, true))));
    ExpectListsAgree();
}

TEST_F(PlayerTest, AnItemIsAddressedOnlyOnceItsOrderIsSaved) {
    Start({MakeItem(AXE), MakeItem(HELM), MakeItem(RING)});
    const auto dismantleFirst = [&] {
        DravData::Instance()->RamoveClickInventoryItemData(DravData::Inventory().front(), false);
        Settle();
    };
    // The client's order now differs from the server's. Place 0 holds the ring here but the axe
    // there, so dismantling by place before a save would destroy the wrong item.
    std::ranges::reverse(DravData::Inventory());
    // The save that must come first fails, so no dismantling request may follow it, and the
    // failure is announced once.
    FailRequests("/item/1");
    dismantleFirst();
    EXPECT_THAT(Requests("set_dismantle"), IsEmpty());
    EXPECT_EQ(failures, 1);
    EXPECT_THAT(TakeErrors(), Not(IsEmpty()));

    // This time the save succeeds and the ring goes. Of the reversed list, the helmet is then
    // first and the axe behind it.
    dismantleFirst();
    EXPECT_EQ(DravData::Inventory().front()->index, HELM);
    ExpectListsAgree();

    const size_t before = Requests().size();
    dismantleFirst();
    // One new request means the dismantling alone was sent.
    EXPECT_EQ(Requests().size(), before + 1) << "Lists that are saved need no second save.";
    ExpectListsAgree();
}

TEST_F(PlayerTest, AfterALostReplyNoOtherItemIsDismantled) {
    Start({MakeItem(AXE), MakeItem(HELM)});
    const ItemRecord axe = DravData::Inventory().front();
    FailRequests("set_dismantle");
    DravData::Instance()->RamoveClickInventoryItemData(axe, false);
    // Stands for a server that did dismantle the axe although its reply was lost. The client still
    // lists the axe at place 0, where the server now has the helmet.
    server.EditAccount(1, [](server::Account& account) {
        account.item.inventory.inventory.erase(account.item.inventory.inventory.begin());
    });
    Settle();
    // The second try names an item the server no longer has. It must fail as well, and the helmet
    // must be the one item left.
    DravData::Instance()->RamoveClickInventoryItemData(axe, false);
    Settle();

    EXPECT_EQ(failures, 2);
    EXPECT_EQ(ServerAccount().item.inventory.inventory.size(), 1u);
    EXPECT_THAT(TakeErrors(), Contains("Protocol name : item/set_dismantle"));
    EXPECT_THAT(logLines, Contains("서버 검증 오류"));
}

TEST_F(PlayerTest, TheInventoryCheckKnowsFullFromFullGrown) {
    Start();
    const struct {
        int count, size;
        bool expanding, refused;
        size_t errors;
    } cases[] = {{49, 50, false, false, 0},  {50, 50, false, true, 1},   {49, 50, true, false, 0},
                 {50, 50, true, true, 1},    {20, 300, false, false, 0}, {20, 300, true, true, 0},
                 {300, 300, false, true, 1}, {300, 300, true, true, 0}};
    // A full inventory is refused with an error, as at 50 of 50, whether or not it is to be
    // expanded. At a size of 300 it can grow no further, so expanding is refused without an error
    // even with 20 items, and that test has to come before the one for fullness: 300 of 300 gives
    // no error when expanding but one when not.
    for (const auto& c : cases) {
        Player().SetItemCounts({.inventory_cnt = c.count, .inventory_max = c.size});
        EXPECT_EQ(DravData::Instance()->CheckInventoryMaxCount(c.expanding), c.refused) << c.count << "/" << c.size;
        EXPECT_EQ(TakeErrors().size(), c.errors) << c.count << "/" << c.size;
    }
}

TEST_F(PlayerTest, TheCountdownsRunOutAndAskTheServerOnce) {
    SignIn([](server::Account& account) {
        // Energy is one short, with its refill due 3 seconds after registration and the rare key
        // due after 8, so the two countdowns end at different moments.
        account.energy.energy = server::ENERGY_MAX - 1;
        account.energy.energy_refresh_timestamp = account.user.reg_timestamp + 3;
        account.user.key_rare_refresh = account.user.reg_timestamp + 8;
    });
    std::vector<int64_t> shown;
    int refilled = 0;
    GlobalTimer::Instance()->EnergyTimeChangeHandler.Add(
        nullptr, [&](std::chrono::seconds left) { shown.push_back(left.count()); });
    GlobalTimer::Instance()->EnergeyChangeHandler.Add(nullptr, [&](int energy) { refilled = energy; });
    Time::SetScale(0);
    RunFor(0.5f);
    // With the clock stopped the value is announced once; repeating it on each step would add
    // entries.
    EXPECT_THAT(shown, ElementsAre(5));

    Time::SetScale(1);
    // Twenty seconds run well past both ends. The request counts below would be higher if a
    // countdown that had run out went on asking.
    RunFor(20);
    EXPECT_EQ(Player()._userData.key_rare_free, 1);
    EXPECT_EQ(Player()._energy.energy, server::ENERGY_MAX);
    EXPECT_EQ(refilled, server::ENERGY_MAX);
    EXPECT_EQ(Requests("/users/1").size(), 2u);
    EXPECT_EQ(Requests("check_energy").size(), 1u);
}

/// A reply that holds every field, each 0 or empty but those that `edit` sets.
template <class Reply>
std::string Whole(const std::function<void(Reply&)>& edit) {
    // Starting from a value-initialized record and writing all of it out means the reply lacks
    // nothing, so the edited field is the one thing under test.
    Reply reply{};
    edit(reply);
    return ToJson(reply);
}

TEST_F(PlayerTest, RepliesAreReadIntoRangesThatTheSumsCanTakeAndSaneOnesAsTheyStand) {
    Start({MakeItem(SWORD)});
    using Request = std::function<void()>;
    const Request user = [] { Network().ReqUserData(); }, items = [] { Network().ReqItemInfo(); },
                  start = [] { Network().ReqChapterStart(1); }, end = [] { Network().ReqChapterEnd(1, 0, {}, {}); },
                  chest = [] { Network().ReqSetItemBox(ChestPayment::Free, ChestKind::Normal); };
    using Items = ResponseCheckItemInfo;
    using Users = ResponseUserInfo;
    using End = ResponseChapterEnd;
    const GameUserData& player = Player();
    // Each case sends a request, answers it with the reply and reads one value back. Amounts below
    // 0 become 0, and those too large become LARGEST_AMOUNT, which leaves room to add to them.
    // Account ids and times are not amounts and keep values up to INT_MAX. The values are held in
    // 64 bits because the last case goes beyond an int.
    const struct {
        Request send;
        std::string reply;
        std::function<int64_t()> read;
        int64_t read_as;
    } cases[] = {
        {items, Whole<Items>([](Items& r) { r.item.inventory_max = INT_MIN; }),
         [&] { return player._itemData.inventory_max; }, 0},
        {items, Whole<Items>([this](Items& r) { r.item.inventory.inventory = {MakeItem(SWORD, INT_MAX)}; }),
         [&] { return player._itemData.inventory.inventory.at(0)->grade; }, LARGEST_AMOUNT},
        {items, Whole<Items>([this](Items& r) { r.item.equip.equip = {MakeItem(SWORD, 1, INT_MIN)}; }),
         [&] { return player._itemData.equip.equip.at(0)->level; }, 0},
        {start, Whole<ResponseChapterStart>([](auto& r) { r.energy_info.energy = INT_MIN; }),
         [&] { return player._energy.energy; }, 0},
        {user, Whole<Users>([](Users& r) { r.user.coin = INT_MAX; }), [&] { return player._userData.coin; },
         LARGEST_AMOUNT},
        {user, Whole<Users>([](Users& r) { r.user.enhance_ring = -1; }), [&] { return player._userData.enhance_ring; },
         0},
        {chest, Whole<ResponseGachaInfo>([](auto& r) { r.target.grade = INT_MIN; }),
         [&] { return player._target->grade; }, 0},
        {[] {
             Network().ReqSetDismantle({1, 0});
         },
         Whole<Users>([](Users& r) { r.reward.add_coin = INT_MIN; }), [&] { return player._reward.add_coin; }, 0},
        {[] { Network().ReqProductItem(11); },
         Whole<ResponseProductInfo>([](auto& r) { r.product_info.sub_jewel = INT_MAX; }),
         [&] { return player._product.sub_jewel; }, LARGEST_AMOUNT},
        {end, Whole<End>([](End& r) { r.reward_info.add_coin = INT_MAX; }), [&] { return player._addCoin; },
         LARGEST_AMOUNT},
        {end, Whole<End>([](End& r) { r.inventory_info.inventory_cnt = -7; }),
         [&] { return player._itemData.inventory_cnt; }, 0},
        {end, Whole<End>([](End& r) {
             // An index is held to the same lower limit as an amount, so INT_MIN reads as 0.
             r.reward_info.add_estone = {{INT_MIN, 1}};
         }),
         [&] { return player._dropStoneData.at(0).index; }, 0},
        // Sane ones
        {user, Whole<Users>([](Users& r) { r.user.coin = 999'999'999; }), [&] { return player._userData.coin; },
         999'999'999},
        {user, Whole<Users>([](Users& r) { r.user.reg_timestamp = 2'100'000'000; }),
         [&] { return player._userData.reg_timestamp; }, 2'100'000'000},
        {start, Whole<ResponseChapterStart>([](auto& r) { r.energy_info.energy_refresh_time = INT_MAX; }),
         [&] { return player._energy.energy_refresh_time; }, INT_MAX},
        {items, Whole<Items>([this](Items& r) {
             // Checks two fields with one number: the largest uid plus item index 12. The sum is
             // taken in 64 bits, as it would overflow an int.
             r.item.uid = INT_MAX;
             r.item.equip.equip = {MakeItem(12)};
         }),
         [&] { return int64_t{player._itemData.uid} + player._itemData.equip.equip.at(0)->index; }, INT_MAX + 12LL},
    };
    for (const auto& c : cases) {
        // The pattern "/" fits whichever request comes next, and the count of 1 uses the reply up.
        // The cases share one player, so what a reply wrote is still there when the next one
        // arrives.
        FailRequests("/", 1, {200, c.reply});
        c.send();
        Settle();
        EXPECT_EQ(c.read(), c.read_as) << c.reply;
    }
}

TEST_F(PlayerTest, AReplyThatLacksWhatItMustBringFailsAndChangesNothing) {
    Start({MakeItem(SWORD)});
    using Request = std::function<void(DravNetwork::Done)>;
    // These take the callback as a parameter, because each case has to see its own request report
    // failure.
    const Request user = [](DravNetwork::Done done) { Network().ReqUserData(std::move(done)); },
                  items = [](DravNetwork::Done done) { Network().ReqItemInfo(std::move(done)); },
                  product = [](DravNetwork::Done done) { Network().ReqProductItem(11, std::move(done)); },
                  end = [](DravNetwork::Done done) { Network().ReqChapterEnd(1, 0, {}, {}, std::move(done)); };
    /// The whole reply of a sane server, with one of its texts cut out.
    const auto without = [](std::string reply, const std::string& cut) {
        // If the text to cut is not in the reply, find returns npos and replace throws, so a
        // misspelt cut cannot pass for a reply with a gap.
        return reply.replace(reply.find(cut), cut.size(), "");
    };
    const std::string wholeUser = Whole<ResponseUserInfo>([](auto&) {});
    // The equipped axe is there so that a field can be cut from an item deep inside the reply, not
    // just from its top level.
    const std::string wholeItems =
        Whole<ResponseCheckItemInfo>([this](auto& r) { r.item.equip.equip = {MakeItem(AXE)}; });
    // The gaps range from an empty object over nulls and empty inner records to a single missing
    // field. A null must count as missing, and so must a lost serverTime at the very end of an
    // otherwise whole reply.
    const std::pair<Request, std::string> cases[] = {
        {user, "{}"},
        {user, R"({"user":null,"item":null,"reward":null,"energy_info":null,"serverTime":null})"},
        {user, R"({"user":{},"energy_info":{},"serverTime":1})"},
        {user, without(wholeUser, R"("coin":0,)")},
        {user, without(wholeUser, R"(,"serverTime":0)")},
        {items, "{}"},
        {items, R"({"item":null,"serverTime":null})"},
        {items, without(wholeItems, R"("grade":1,)")},
        {product, "{}"},
        {product, R"({"user":null,"item":null,"product_info":null,"energy_info":null,"serverTime":null})"},
        {end, "{}"},
    };
    // Puts the records that a reply could touch into one text. The last part is the distance
    // between the server's clock and the local one, since a reply's serverTime of 0 or 1 would
    // shift it by decades; rounding to seconds hides the small drift between two readings.
    const auto records = [] {
        return ToJson(Player()._userData) + ToJson(Player()._itemData) + ToJson(Player()._energy) +
               ToJson(Player()._product) +
               std::to_string(std::chrono::round<std::chrono::seconds>(Player().GetTime() - Time::UtcNow()).count());
    };
    // Taken once before the loop, so a change that slips in with one case also shows in those
    // after it.
    const std::string before = records();
    for (const auto& [send, reply] : cases) {
        FailRequests("/", 1, {200, reply});
        // Stays empty if the callback does not run, and an empty optional is not equal to false,
        // so silence fails the check too.
        std::optional<bool> result;
        send({nullptr, [&](bool success) { result = success; }});
        Settle();
        EXPECT_EQ(result, false) << reply;
        EXPECT_EQ(records(), before) << reply;
        EXPECT_THAT(TakeErrors(), Contains(HasSubstr("the reply lacks "))) << reply;
    }

    // Whole, and more: far more values than any record holds, which would cost the reader many times their bytes.
    std::string pad = R"("pad":[{})";
    // Together with the first one this makes 200,001 empty objects of about three bytes each, a
    // text of some 600 kB.
    for (int i = 0; i < 200'000; ++i) pad += ",{}";
    // The padding goes in right after the opening brace, with all the needed fields still behind
    // it. The refusal must therefore come from the number of values and not from a gap.
    const std::string padded = wholeItems.substr(0, 1) + pad + "]," + wholeItems.substr(1);
    FailRequests("/", 1, {200, padded});
    std::optional<bool> result;
    items({nullptr, [&](bool success) { result = success; }});
    Settle();
    EXPECT_EQ(result, false);
    EXPECT_EQ(records(), before);
    EXPECT_THAT(TakeErrors(), Contains(HasSubstr("fewer values")));
}

}  // namespace
}  // namespace drav
