#include <algorithm>

#include "player/game_protocol.h"
#include "player/player_record_fields.h"
#include "server/actions.h"
#include "tables/data/item_rules.h"

namespace drav::server {
namespace {

// Far more than a run can yield.
constexpr int MOST_COINS = 1'000'000;
constexpr size_t MOST_ITEMS = 200;
constexpr int MOST_STONES = 1000;

template <class Entry>
std::vector<Entry> ListIn(const Call& call, std::string_view field) {
    std::vector<Entry> entries;
    ReadJson(call.body.At(field), entries);
    return entries;
}

ResponseChapterEnd EndReply(const Call& call, const RewardInfo& reward) {
    const ResponseUserInfo info = call.UserInfo();
    return {{}, info.energy_info, reward, {info.item.inventory_cnt, info.item.inventory_max}, call.now};
}

}  // namespace

/// A run that was left open is given up.
std::string StartChapter(Call& call) {
    const ChapterSpec& chapter = Found(FindRow(call.tables.Chapter, &ChapterSpec::Index, call.body.At("index").AsInt()),
                                       "there is no such chapter");
    call.account.PayEnergy(chapter.EnergyCost, call.now);
    call.account.OpenRun(chapter.Index);
    return ToJson(ResponseChapterStart{.energy_info = call.UserInfo().energy_info});
}

/// Loot is never lost to a full inventory: the lobby refuses the next run instead.
///
/// A run ends once. A client whose reply was lost asks again with the same request, and is given the first end's
/// reward, with the account as it is now.
std::string EndChapter(Call& call) {
    Account& account = call.account;
    const int chapter = call.body.At("index").AsInt();
    if (account.openRun == 0 && account.endedRun.chapter != 0 && account.endedRun.chapter == chapter) {
        return ToJson(EndReply(call, account.endedRun.reward));
    }
    Require(account.openRun != 0 && account.openRun == chapter, "no run of that chapter is open");
    account.openRun = 0;
    AddClamped(account.user.play_count, 1);

    RewardInfo reward{.add_coin = call.body.At("add_coin").AsInt(),
                      .add_estone = ListIn<AddStone>(call, "drop_estone")};
    Require(reward.add_coin >= 0 && reward.add_coin <= MOST_COINS, "the coins are out of range");
    AddClamped(account.user.coin, reward.add_coin);

    int stones = 0;
    for (const AddStone& stone : reward.add_estone) {
        const auto field = StoneField(ItemKindOfStone(stone.index));
        Require(field && stone.count >= 0 && stone.count <= MOST_STONES - stones, "the stones are out of range");
        stones += stone.count;
        AddClamped(account.user.*field, stone.count);
    }

    for (const DropItemData& drop : ListIn<DropItemData>(call, "drop_item")) {
        Require(drop.grade == 1 && reward.add_item.size() < MOST_ITEMS, "no run drops that");
        reward.add_item.push_back(account.AddItem(call.tables, drop.index, drop.grade));
    }

    account.endedRun = {chapter, reward};
    return ToJson(EndReply(call, reward));
}

/// A run offers each kind of revival once. A client whose reply was lost asks again with the same request, and is given
/// the first one's reply, with the account as it is now.
std::string ContinueChapter(Call& call) {
    Account& account = call.account;
    const int type = call.body.At("type").AsInt();
    Require(type == 1 || type == 2, "there is no such kind of revival");
    Require(account.openRun != 0, "no run is open");

    auto given = std::ranges::find(account.revivals, type, &GivenRevival::type);
    if (given == account.revivals.end()) {
        const bool withJewels = static_cast<RevivalType>(type - 1) == RevivalType::Jewel;
        const int price = withJewels ? static_cast<int>(call.Offer(ShopRow::REVIVAL).Price) : 0;
        account.PayJewels(price);
        given = account.revivals.insert(given, {type, {.sub_jewel = price}});
    }
    return ToJson(ResponseChapterContinue{.user = call.UserInfo().user, .product_info = given->product});
}

}  // namespace drav::server
