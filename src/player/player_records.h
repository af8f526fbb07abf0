#pragma once

// The game's own records, as the server sends them. The fields are named as the JSON keys are.

#include <memory>

#include "online/records/sdk_replies.h"

namespace drav {

/// The values of `InventoryItemData::pos`. An item that is not worn has that of its kind, so never `SECOND_RING`.
namespace EquipPos {
constexpr int WEAPON = 1;
constexpr int HEAD = 2;
constexpr int ARMOR = 3;
constexpr int SHOES = 4;
constexpr int RING = 5;
constexpr int SECOND_RING = 6;
}  // namespace EquipPos

/// One item that the player owns.
struct InventoryItemData {
    int pos = 0;
    int index = 0;  ///< The `Index` of its `ItemList` row.
    int grade = 0;
    int level = 0;
    std::vector<int> ability;  ///< Its sub options, as rows of `ItemOption`.
    bool isNew = false;
};

/// Two items may be equal in every field, so they are told apart by this pointer.
using ItemRecord = std::shared_ptr<InventoryItemData>;
using ItemRecords = std::vector<ItemRecord>;

/// How a request names an item.
struct ItemAddress {
    static constexpr int EQUIPPED = 0;
    static constexpr int INVENTORY = 1;

    int place = EQUIPPED;
    int index = 0;  ///< Its position in that list.
};

struct ReponseEquipStruct {
    ItemRecords equip;
};

struct ReponseInvenStruct {
    ItemRecords inventory;
};

struct ResponseItem : ProtocolModel {
    int uid = 0;
    int inventory_cnt = 0;
    int inventory_max = 0;
    int sort = 0;  ///< 1 is by level, anything else by grade.
    ReponseEquipStruct equip;
    ReponseInvenStruct inventory;
};

struct UserEnergy {
    int energy = 0;
    int energy_max = 0;
    int energy_refresh_timestamp = 0;
    int energy_refresh_time = 0;  ///< Seconds until the next refill, or 0 when full.
    int energy_ad_count = 0;
    int energy_ad_timestamp = 0;
};

/// What one request gave and took.
struct UserProduct_info {
    int add_jewel = 0;
    int sub_jewel = 0;
    int add_coin = 0;
    int sub_coin = 0;
    int add_energy = 0;
    int add_key_uncommon = 0;
    int add_key_rare = 0;
    int add_enhance_weapon = 0;
    int add_enhance_helmet = 0;
    int add_enhance_armor = 0;
    int add_enhance_shoes = 0;
    int add_enhance_ring = 0;
};

/// What a dismantle or a fusion returned.
struct ReponseReward {
    int add_coin = 0;
    int type_enhance = 0;  ///< The item kind whose stones came back.
    int add_enhance = 0;
};

/// A piece of equipment collected in a run.
struct DropItemData {
    int index = 0;
    int grade = 0;
};

/// The stones of one id collected in a run.
struct DropStoneData {
    int index = 0;
    int count = 0;
};

using AddStone = DropStoneData;

struct RewardInfo {
    int add_coin = 0;
    ItemRecords add_item;
    std::vector<AddStone> add_estone;
};

struct InventoryCountInfo {
    int inventory_cnt = 0;
    int inventory_max = 0;
};

// Whole replies. `serverTime` is in Unix seconds.

struct ResponseUserInfo : ProtocolModel {
    ResponseUser user;
    ResponseItem item;
    ReponseReward reward;
    UserEnergy energy_info;
    int serverTime = 0;
};

struct ResponseGachaInfo : ResponseUserInfo {
    InventoryItemData target;
};

struct ResponseProductInfo : ProtocolModel {
    ResponseUser user;
    ResponseItem item;
    UserProduct_info product_info;
    UserEnergy energy_info;
    int serverTime = 0;
};

struct ResponseCheckItemInfo : ProtocolModel {
    ResponseItem item;
    int serverTime = 0;
};

struct ResponseCheckEnergy : ProtocolModel {
    UserEnergy energy_info;
    int serverTime = 0;
};

using ResponseAddEnergy = ResponseCheckEnergy;

struct ResponseChapterStart : ProtocolModel {
    UserEnergy energy_info;
};

struct ResponseChapterEnd : ProtocolModel {
    UserEnergy energy_info;
    RewardInfo reward_info;
    InventoryCountInfo inventory_info;
    int serverTime = 0;
};

struct ResponseChapterContinue : ProtocolModel {
    ResponseUser user;
    UserProduct_info product_info;
};

/// The field of the user record that counts the stones of an item kind (1 to 5); null for any other number.
inline int ResponseUser::*StoneField(int itemKind) {
    constexpr int ResponseUser::*FIELDS[] = {&ResponseUser::enhance_weapon, &ResponseUser::enhance_helmet,
                                             &ResponseUser::enhance_armor, &ResponseUser::enhance_shoes,
                                             &ResponseUser::enhance_ring};
    return itemKind >= EquipPos::WEAPON && itemKind <= EquipPos::RING ? FIELDS[itemKind - 1] : nullptr;
}

inline int StoneCount(const ResponseUser& user, int itemKind) {
    return StoneField(itemKind) ? user.*StoneField(itemKind) : 0;
}

}  // namespace drav
