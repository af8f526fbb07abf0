/*
 * Describes the player records to Boost.Describe, so that generic code can walk their members by
 * name at compile time. The macro turns the member names into strings, which is why the C++ names
 * must match the JSON keys. A record made of other records relies on their descriptions too, as
 * `ResponseChapterEnd` does on that of `RewardInfo`.
 */
#pragma once

#include "online/records/sdk_reply_fields.h"
#include "player/player_records.h"

namespace drav {

// The two lists are the bases and the members. A member left out still compiles but is invisible
// to code that walks the description, so a new field has to be added here too.
BOOST_DESCRIBE_STRUCT(InventoryItemData, (), (pos, index, grade, level, ability, isNew))
BOOST_DESCRIBE_STRUCT(ReponseEquipStruct, (), (equip))
BOOST_DESCRIBE_STRUCT(ReponseInvenStruct, (), (inventory))
BOOST_DESCRIBE_STRUCT(ResponseItem, (), (uid, inventory_cnt, inventory_max, sort, equip, inventory))
BOOST_DESCRIBE_STRUCT(UserEnergy, (),
                      (energy, energy_max, energy_refresh_timestamp, energy_refresh_time, energy_ad_count,
                       energy_ad_timestamp))
BOOST_DESCRIBE_STRUCT(UserProduct_info, (),
                      (add_jewel, sub_jewel, add_coin, sub_coin, add_energy, add_key_uncommon, add_key_rare,
                       add_enhance_weapon, add_enhance_helmet, add_enhance_armor, add_enhance_shoes, add_enhance_ring))
BOOST_DESCRIBE_STRUCT(ReponseReward, (), (add_coin, type_enhance, add_enhance))
BOOST_DESCRIBE_STRUCT(DropItemData, (), (index, grade))
BOOST_DESCRIBE_STRUCT(DropStoneData, (), (index, count))
BOOST_DESCRIBE_STRUCT(RewardInfo, (), (add_coin, add_item, add_estone))
BOOST_DESCRIBE_STRUCT(InventoryCountInfo, (), (inventory_cnt, inventory_max))
BOOST_DESCRIBE_STRUCT(ResponseUserInfo, (), (user, item, reward, energy_info, serverTime))
BOOST_DESCRIBE_STRUCT(ResponseGachaInfo, (ResponseUserInfo), (target))
BOOST_DESCRIBE_STRUCT(ResponseProductInfo, (), (user, item, product_info, energy_info, serverTime))
BOOST_DESCRIBE_STRUCT(ResponseCheckItemInfo, (), (item, serverTime))
BOOST_DESCRIBE_STRUCT(ResponseCheckEnergy, (), (energy_info, serverTime))
BOOST_DESCRIBE_STRUCT(ResponseChapterStart, (), (energy_info))
BOOST_DESCRIBE_STRUCT(ResponseChapterEnd, (), (energy_info, reward_info, inventory_info, serverTime))
BOOST_DESCRIBE_STRUCT(ResponseChapterContinue, (), (user, product_info))

}  // namespace drav
