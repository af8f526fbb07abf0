/*
 * Answers the player's item requests: listing, rearranging, opening chests, enlarging the
 * inventory, enhancing, dismantling and fusing. A handler reads its arguments from the call's
 * body, checks them with Require, changes the account in place and returns the reply as JSON. Item
 * records are shared handles, so a change made through one that ItemAt or AddItem returned shows
 * in the account's lists. Replies that carry user info build it after the changes, so that the
 * balances in it are the new ones.
 */
#include <array>
#include <ranges>
#include <set>

#include "player/game_protocol.h"
#include "player/player_record_fields.h"
#include "server/actions.h"
#include "tables/data/item_rules.h"

namespace drav::server {
namespace {

// Sort orders from 0 to this are accepted.
constexpr int HIGHEST_SORT = 2;
constexpr int FIRST_GRADE_WITH_SUB_OPTION = 3;

// What differs between the chests. The member pointers name the account's key count and
// free-opening time, so PayForChest needs no branch for the kind of chest.
struct Chest {
    int shopRow;
    int freeEvery;
    int ResponseUser::*keys;
    int ResponseUser::*freeAt;
    ErrorCode noKey;
    std::array<double, 4> gradePercent;  ///< From grade 1 up.
};

// The last weight is 0, so this chest does not give grade 4.
constexpr Chest NORMAL_CHEST = {ShopRow::NORMAL_CHEST,
                                NORMAL_CHEST_SECONDS,
                                &ResponseUser::key_uncommon,
                                &ResponseUser::key_uncommon_refresh,
                                ErrorCode::NotEnoughUncommonKeys,
                                {70, 27, 3, 0}};
// The first weight is 0, so the lowest grade here is 2.
constexpr Chest EPIC_CHEST = {ShopRow::EPIC_CHEST,          EPIC_CHEST_SECONDS,
                              &ResponseUser::key_rare,      &ResponseUser::key_rare_refresh,
                              ErrorCode::NotEnoughRareKeys, {0, 55, 38, 7}};

template <class T>
const T& PickOne(Call& call, const std::vector<T>& choices) {
    // Both bounds of the distribution are inclusive, hence the minus one. An empty list ends in
    // the exception that at() throws, so a caller for whom empty is normal checks first, as
    // DrawSubOptions does.
    return choices.at(std::uniform_int_distribution<size_t>(0, choices.size() - 1)(call.random));
}

const ItemInfo& InfoOf(const Call& call, const InventoryItemData& item) {
    return Found(FindItemInfo(call.tables.ItemInfo, item.index, item.grade), "there is no such item");
}

/// Draws the sub options that the item's grade allows and that it does not have yet.
void DrawSubOptions(Call& call, InventoryItemData& item) {
    const ItemInfo& info = InfoOf(call, item);
    const std::array lists = {info.subOption1, info.subOption2, info.subOption3};
    // Grade 3 allows one option, grade 4 two and grade 5 three, capped by the number of lists.
    // Lower grades give zero or less, which the signed comparison below turns into no draws.
    const int count = std::min<int>(item.grade - FIRST_GRADE_WITH_SUB_OPTION + 1, lists.size());
    while (std::ssize(item.ability) < count) {
        const auto choices = StringToTable(lists[item.ability.size()]);
        // The nth option comes from the nth list, so options already drawn stay as they are. An
        // empty list stores 0, which keeps later options in their places and lets the loop end.
        item.ability.push_back(choices.empty() ? 0 : PickOne(call, choices));
    }
}

/// The item that an address in the body names.
ItemRecord ItemAt(const Call& call, std::string_view field) {
    // An address is a pair of place and index into the list as it stands now. The handle is
    // returned by value, so it stays usable after the lists shrink.
    const auto address = call.body.At(field).Elements();
    Require(address.size() == 2, "an item's address has two numbers");
    const int place = address[0].AsInt();
    const int index = address[1].AsInt();
    const ResponseItem& owned = call.account.item;
    const ItemRecords& list = place == ItemAddress::EQUIPPED ? owned.equip.equip : owned.inventory.inventory;
    // An unknown place has selected the inventory list above, but is refused here before anything
    // is read from it.
    Require(
        (place == ItemAddress::EQUIPPED || place == ItemAddress::INVENTORY) && index >= 0 && index < std::ssize(list),
        "there is no item at that address");
    return list[index];
}

// Returns a reference into the account, so that the caller can both check the balance and change
// it.
int& StonesFor(const Call& call, const InventoryItemData& item) {
    const auto field = StoneField(KindOf(call.tables, item.index));
    Require(field != nullptr, "no stone fits that item");
    return call.account.user.*field;
}

/// Takes the item away and adds its refund to the account and to `reward`.
void Consume(Call& call, const ItemRecord& item, Refund refund, ReponseReward& reward) {
    // The item may be in either list, so both are searched. The caller must pass its own handle
    // and not a reference to a list element, since erasing shifts the elements and the item is
    // still read afterwards.
    std::erase(call.account.item.equip.equip, item);
    std::erase(call.account.item.inventory.inventory, item);
    AddClamped(call.account.user.coin, refund.coins);
    AddClamped(StonesFor(call, *item), refund.stones);
    reward.add_coin += refund.coins;
    reward.add_enhance += refund.stones;
    // The amounts add up over several calls but the kind is overwritten, which suits Fuse because
    // its materials share one index and so one kind.
    reward.type_enhance = KindOf(call.tables, item->index);
}

/// What the items are, whatever their order, places and marks.
auto Possessions(const ResponseItem& record) {
    // A multiset counts duplicates: of two identical items, leaving one out makes the result
    // differ. Level, grade and options are part of the comparison, so a client cannot alter them
    // by saving.
    std::multiset<std::tuple<int, int, int, std::vector<int>>> items;
    for (const ItemRecords* list : {&record.equip.equip, &record.inventory.inventory}) {
        for (const ItemRecord& item : *list) items.emplace(item->index, item->grade, item->level, item->ability);
    }
    return items;
}

void PayForChest(Call& call, const Chest& chest, ChestPayment payment) {
    ResponseUser& user = call.account.user;
    switch (payment) {
        case ChestPayment::Free:
            Require(user.*chest.freeAt <= call.now, "the free chest is not due yet", ErrorCode::NotEnoughKeys);
            // The next free opening counts from now, not from when this one fell due, so unclaimed
            // ones do not pile up.
            user.*chest.freeAt = call.now + chest.freeEvery;
            return;
        // The count before the decrement is compared, so the last key can be spent: 1 passes and
        // leaves 0.
        case ChestPayment::Key: return Require((user.*chest.keys)-- > 0, "there is no key", chest.noKey);
        case ChestPayment::Jewels: return call.account.PayJewels(static_cast<int>(call.Offer(chest.shopRow).Price));
    }
    // The payment is cast directly from the client's number, so a value that no case names arrives
    // here.
    throw Refusal(ErrorCode::InvalidBox, "there is no such way to pay");
}

}  // namespace

std::string GetItems(Call& call) {
    return ToJson(ResponseCheckItemInfo{.item = call.account.item, .serverTime = call.now});
}

std::string SaveItems(Call& call) {
    // The changes go into a copy, which keeps the account's other fields. It replaces the original
    // only after the last check, so a refused arrangement leaves the account's items as they were.
    ResponseItem saved = call.account.item;
    saved.sort = call.body.At("sort").AsInt();
    // Both lists arrive as JSON text inside the JSON body, so they are parsed a second time.
    saved.equip = FromJson<ReponseEquipStruct>(call.body.At("equip").AsText());
    saved.inventory = FromJson<ReponseInvenStruct>(call.body.At("inventory").AsText());
    Require(saved.sort >= 0 && saved.sort <= HIGHEST_SORT, "there is no such order");
    Require(Possessions(saved) == Possessions(call.account.item), "these are not the items that the player owns");

    // An item that the tables have dropped must not keep its owner from ever saving again.
    const auto isListed = std::views::filter([&](const ItemRecord& item) {
        return FindRow(call.tables.ItemList, &ItemList::Index, item->index) != nullptr;
    });
    std::set<int> taken;
    for (const ItemRecord& item : saved.equip.equip | isListed) {
        // The second ring place takes the ring kind, but the place itself is what goes into the
        // set. Two rings can thus be worn in the two places, while two items in one place are
        // refused.
        const int kind = item->pos == EquipPos::SECOND_RING ? EquipPos::RING : item->pos;
        Require(kind == KindOf(call.tables, item->index) && taken.insert(item->pos).second,
                "an item cannot be worn there");
    }
    for (const ItemRecord& item : saved.inventory.inventory | isListed) {
        // Unworn items carry their plain kind, so a ring taken off the second place must be saved
        // with the first ring position.
        Require(item->pos == KindOf(call.tables, item->index), "an item has the position of another kind");
    }
    call.account.item = std::move(saved);
    return DONE;
}

std::string OpenChest(Call& call) {
    const auto kind = static_cast<ChestKind>(call.body.At("box_type").AsInt());
    Require(kind == ChestKind::Normal || kind == ChestKind::Epic, "there is no such chest", ErrorCode::InvalidBox);
    // Checked before payment, so that nothing is charged for an item without room.
    Require(call.account.item.inventory_cnt < call.account.item.inventory_max, "the inventory is full");
    const Chest& chest = kind == ChestKind::Epic ? EPIC_CHEST : NORMAL_CHEST;
    PayForChest(call, chest, static_cast<ChestPayment>(call.body.At("type").AsInt()));

    // The distribution yields an index from 0, so 1 is added: for the epic chest, index 3 has
    // weight 7 and means grade 4.
    const int grade = 1 + std::discrete_distribution(chest.gradePercent.begin(), chest.gradePercent.end())(call.random);
    // The item is drawn evenly from the whole list, whatever the chest or grade. The options drawn
    // next land on the stored item, because the handle is shared.
    const ItemRecord item = call.account.AddItem(call.tables, PickOne(call, call.tables.ItemList).Index, grade);
    DrawSubOptions(call, *item);
    return ToJson(ResponseGachaInfo{call.UserInfo(), *item});
}

std::string ExpandInventory(Call& call) {
    const ItemInventory& row =
        Found(FindRow(call.tables.ItemInventory, &ItemInventory::Index, 1), "that is not for sale");
    // A reference, so the assignment below enlarges the account's own inventory.
    int& size = call.account.item.inventory_max;
    Require(size < row.MaxCount, "the inventory is as large as it gets");

    // The price depends on the present size, so it is worked out before the size grows.
    call.account.PayJewels(InventoryExpansionCost(row, size));
    // The last step may be shorter: from 95, with steps of 10 and a maximum of 100, the size
    // becomes 100.
    size = std::min(size + row.AddCount, row.MaxCount);
    return ToJson(call.UserInfo());
}

std::string Enhance(Call& call) {
    const ItemRecord item = ItemAt(call, "target");
    Require(item->level < InfoOf(call, *item).maxLv, "the item is at its highest level");
    // The cost row is that of the level being reached: going from 4 to 5 reads row 5.
    const ItemEnhance& cost =
        Found(FindRow(call.tables.ItemEnhance, &ItemEnhance::EnhanLv, item->level + 1), "there is no such level");
    int& stones = StonesFor(call, *item);
    // The subtraction below has no check of its own, so this keeps the balance from going
    // negative.
    Require(stones >= cost.EStone, "there are too few stones", ErrorCode::NotEnoughStones);

    call.account.PayCoins(cost.Coin);
    stones -= cost.EStone;
    ++item->level;
    return ToJson(call.UserInfo());
}

std::string Dismantle(Call& call) {
    const ItemRecord item = ItemAt(call, "target");
    Require(item->grade < TopGrade(call.tables), "an item of the top grade cannot be dismantled");

    ReponseReward reward;
    // The refund is worked out from the grade and level before the item leaves the lists.
    Consume(call, item, DismantleRefund(call.tables, item->grade, item->level), reward);
    ResponseUserInfo reply = call.UserInfo();
    reply.reward = reward;
    return ToJson(reply);
}

std::string Fuse(Call& call) {
    const ItemRecord main = ItemAt(call, "target");
    // All three addresses are resolved before anything is removed, since removing an item would
    // shift the indexes after it.
    const std::array materials = {ItemAt(call, "mat1"), ItemAt(call, "mat2")};
    // The set compares handles, so naming one item twice gives fewer than three entries, while
    // separate items that look alike still count separately.
    Require(std::set{main, materials[0], materials[1]}.size() == 3, "a fusion takes three items");
    Require(main->grade < TopGrade(call.tables), "the item is of the top grade");
    for (const ItemRecord& material : materials) {
        // Levels may differ. What enhancing each material cost is refunded below, and the main
        // item keeps its own level.
        Require(material->index == main->index && material->grade == main->grade, "the items are not alike");
    }

    ReponseReward reward;
    for (const ItemRecord& material : materials)
        Consume(call, material, EnhancementCost(call.tables, material->level), reward);
    // The grade rises first because it decides how many options are allowed. From grade 3 to 4 the
    // count goes from one to two, so the old option stays and one is drawn from the second list.
    ++main->grade;
    DrawSubOptions(call, *main);
    ResponseGachaInfo reply{call.UserInfo(), *main};
    reply.reward = reward;
    return ToJson(reply);
}

}  // namespace drav::server
