/*
 * Clamps the numbers of a server reply in place. The overload for a whole reply passes its parts
 * to the overloads for the records inside, which end in `Bound`. A new amount field stays
 * unclamped until it is named in its record's overload.
 */
#include "player/reply_ranges.h"

#include "tables/data/item_rules.h"

namespace drav {
namespace {

// The fold clamps the arguments one after another: -5 becomes 0 and 7 stays 7. `std::clamp` takes
// a single type and the lower limit is an int, so only int fields compile.
template <class... Numbers>
void Bound(Numbers&... numbers) {
    ((numbers = std::clamp(numbers, 0, LARGEST_AMOUNT)), ...);
}

void KeepInRange(ItemRecords& items) {
    // The list overload hides the others from plain lookup here; the one for an item is found
    // through the namespace of its argument.
    for (const ItemRecord& item : items) KeepInRange(*item);
}

}  // namespace

void KeepInRange(ResponseUser& user) {
    Bound(user.coin, user.jewel, user.play_count, user.nru_impression, user.energy_ad_count, user.enhance_weapon,
          user.enhance_armor, user.enhance_helmet, user.enhance_shoes, user.enhance_ring, user.key_uncommon,
          user.key_uncommon_free, user.key_rare, user.key_rare_free);
}

void KeepInRange(ResponseItem& item) {
    Bound(item.inventory_cnt, item.inventory_max);
    KeepInRange(item.equip.equip);
    KeepInRange(item.inventory.inventory);
}

void KeepInRange(UserEnergy& energy) {
    Bound(energy.energy, energy.energy_max, energy.energy_ad_count);
}

void KeepInRange(UserProduct_info& product) {
    Bound(product.add_jewel, product.sub_jewel, product.add_coin, product.sub_coin, product.add_energy,
          product.add_key_uncommon, product.add_key_rare, product.add_enhance_weapon, product.add_enhance_helmet,
          product.add_enhance_armor, product.add_enhance_shoes, product.add_enhance_ring);
}

// The clamp does not make `type_enhance` a valid kind: 9 stays 9, and `StoneField` answers null
// for it.
void KeepInRange(ReponseReward& reward) {
    Bound(reward.add_coin, reward.type_enhance, reward.add_enhance);
}

void KeepInRange(RewardInfo& reward) {
    Bound(reward.add_coin);
    KeepInRange(reward.add_item);
    for (AddStone& stone : reward.add_estone) Bound(stone.index, stone.count);
}

void KeepInRange(InventoryCountInfo& counts) {
    Bound(counts.inventory_cnt, counts.inventory_max);
}

void KeepInRange(InventoryItemData& item) {
    Bound(item.pos, item.index, item.grade, item.level);
    for (int& option : item.ability) Bound(option);
}

void KeepInRange(ResponseUserInfo& reply) {
    KeepInRange(reply.user);
    KeepInRange(reply.item);
    KeepInRange(reply.reward);
    KeepInRange(reply.energy_info);
}

void KeepInRange(ResponseGachaInfo& reply) {
    // The cast selects the overload of the base. Without it this function would call itself for
    // ever.
    KeepInRange(static_cast<ResponseUserInfo&>(reply));
    KeepInRange(reply.target);
}

void KeepInRange(ResponseProductInfo& reply) {
    KeepInRange(reply.user);
    KeepInRange(reply.item);
    KeepInRange(reply.product_info);
    KeepInRange(reply.energy_info);
}

void KeepInRange(ResponseCheckItemInfo& reply) {
    KeepInRange(reply.item);
}

void KeepInRange(ResponseCheckEnergy& reply) {
    KeepInRange(reply.energy_info);
}

void KeepInRange(ResponseChapterStart& reply) {
    KeepInRange(reply.energy_info);
}

void KeepInRange(ResponseChapterEnd& reply) {
    KeepInRange(reply.energy_info);
    KeepInRange(reply.reward_info);
    KeepInRange(reply.inventory_info);
}

void KeepInRange(ResponseChapterContinue& reply) {
    KeepInRange(reply.user);
    KeepInRange(reply.product_info);
}

}  // namespace drav
