/*
 * Builds a new player's account, pays out of it and brings it up to date with the clock. Nothing
 * here runs on a timer: CatchUp works out from stored due moments what has been earned since the
 * last call, so it must run before balances, timers or derived fields are read. The Pay methods
 * share one check that refuses before it subtracts. All the work is on the Account in memory, and
 * saving it is left to the caller.
 */
#include "server/account.h"

#include <fmt/chrono.h>

#include "server/refusal.h"
#include "tables/data/item_rules.h"

namespace drav::server {
namespace {

constexpr int FIRST_COINS = 2000;
constexpr int FIRST_JEWELS = 400;
constexpr int FIRST_WEAPON_STONES = 5;
constexpr int FIRST_NORMAL_KEYS = 2;

PostData WelcomePost(int uid, int now) {
    constexpr int JEWEL_CURRENCY = 2;
    constexpr int DAYS_KEPT = 30;
    return {.id = 1,
            .uid = uid,
            .sender_name = "Velmora",
            .reward_type = JEWEL_CURRENCY,
            .reward_cnt = 50,
            .title = "Welcome to Drav",
            .message = "Here are 50 jewels for the road.",
            .expired = DateText(now + DAYS_KEPT * 24 * 60 * 60),
            .created = DateText(now)};
}

/// The seconds until `due`, which is first pulled in if the machine's clock has been set back.
int SecondsLeft(int& due, int period, int now) {
    // With a period of 300, a due of 5000 and a clock set back to 1000, due becomes 1300 and the
    // wait 300 seconds instead of 4000. A due of 0 stays 0 and counts as already reached.
    due = std::min(due, now + period);
    return std::max(0, due - now);
}

void Pay(int& balance, int amount, ErrorCode otherwise) {
    Require(balance >= amount, "the balance is too low", otherwise);
    balance -= amount;
}

}  // namespace

Account Account::Create(int uid, const ReadSeverData& tables, int now) {
    Account account;
    account.user.name = fmt::format("Knight{}", uid);
    account.user.coin = FIRST_COINS;
    account.user.jewel = FIRST_JEWELS;
    account.user.enhance_weapon = FIRST_WEAPON_STONES;
    account.user.key_uncommon = FIRST_NORMAL_KEYS;
    account.user.reg_timestamp = now;
    account.user.created = DateText(now);
    account.energy.energy = account.energy.energy_max = ENERGY_MAX;
    account.posts = {WelcomePost(uid, now)};

    account.item.uid = uid;
    account.item.inventory_max = FIRST_INVENTORY_SIZE;
    // The new player's weapon comes from the tables, so creation is refused when they hold no row
    // of that type. It goes straight into the worn list and takes no inventory place.
    const ItemList& weapon = Found(FindRow(tables.ItemList, &ItemList::Type, EquipPos::WEAPON), "no weapon exists");
    const InventoryItemData worn{.pos = EquipPos::WEAPON, .index = weapon.Index, .grade = 1};
    account.item.equip.equip = {std::make_shared<InventoryItemData>(worn)};
    return account;
}

void Account::CatchUp(const ReadSeverData& tables, int now) {
    // One unit is given for each whole period that has passed, and the remainder carries over.
    // With 15 of 20, a due of 1000 and now 1650, the energy reaches 18 and the next due is 1900,
    // 250 seconds away. The loop stops at the maximum, however long the player was away.
    for (; energy.energy < energy.energy_max && energy.energy_refresh_timestamp <= now; ++energy.energy) {
        energy.energy_refresh_timestamp += ENERGY_SECONDS;
    }
    if (energy.energy >= energy.energy_max) energy.energy_refresh_timestamp = 0;
    energy.energy_refresh_time = SecondsLeft(energy.energy_refresh_timestamp, ENERGY_SECONDS, now);

    if (SecondsLeft(energy.energy_ad_timestamp, AD_REFILL_SECONDS, now) == 0) {
        const Shop* offer = FindRow(tables.Shop, &Shop::Rno, ShopRow::AD_ENERGY);
        energy.energy_ad_count = offer ? offer->LimitedCount : 0;
        // The next refill falls on a multiple of a day, which is midnight UTC, not a day after
        // this call: at 100000 it is set to 172800.
        energy.energy_ad_timestamp = (now / AD_REFILL_SECONDS + 1) * AD_REFILL_SECONDS;
    }
    user.energy_ad_count = energy.energy_ad_count;

    user.key_uncommon_refresh_time = SecondsLeft(user.key_uncommon_refresh, NORMAL_CHEST_SECONDS, now);
    user.key_uncommon_free = user.key_uncommon_refresh_time == 0;
    user.key_rare_refresh_time = SecondsLeft(user.key_rare_refresh, EPIC_CHEST_SECONDS, now);
    user.key_rare_free = user.key_rare_refresh_time == 0;

    item.inventory_cnt = static_cast<int>(item.inventory.inventory.size());
    user.updated = DateText(now);
}

void Account::OpenRun(int chapter) {
    openRun = chapter;
    endedRun = {};
    revivals.clear();
}

ItemRecord Account::AddItem(const ReadSeverData& tables, int itemIdx, int grade) {
    // This lookup covers index and grade together, and KindOf then needs an item row too. Either
    // can refuse before the inventory is touched. inventory_cnt follows only at the next CatchUp.
    Require(FindItemInfo(tables.ItemInfo, itemIdx, grade), "there is no such item");
    const InventoryItemData added{.pos = KindOf(tables, itemIdx), .index = itemIdx, .grade = grade, .isNew = true};
    return item.inventory.inventory.emplace_back(std::make_shared<InventoryItemData>(added));
}

void Account::PayCoins(int amount) {
    Pay(user.coin, amount, ErrorCode::NotEnoughCoins);
}

void Account::PayJewels(int amount) {
    Pay(user.jewel, amount, ErrorCode::NotEnoughJewels);
}

void Account::PayEnergy(int amount, int now) {
    // Tested before paying, while the energy still shows as full: a full player has no timer
    // running, so the first spend starts one. Below the maximum the running timer is kept, so
    // spending does not delay the next unit.
    if (energy.energy >= energy.energy_max) energy.energy_refresh_timestamp = now + ENERGY_SECONDS;
    Pay(energy.energy, amount, ErrorCode::NotEnoughEnergy);
}

int KindOf(const ReadSeverData& tables, int itemIdx) {
    return Found(FindRow(tables.ItemList, &ItemList::Index, itemIdx), "there is no such item").Type;
}

std::string DateText(int unixSeconds) {
    return fmt::format("{:%Y-%m-%d %H:%M:%S}", fmt::gmtime(std::time_t{unixSeconds}));
}

}  // namespace drav::server
