#pragma once

// A reply may come from a server that is wrong or hostile. Its amounts (currencies, stones, keys, counts, grades and
// levels) and the ids that name rows of the tables (items, options, stones, positions) are read into 0 to
// `LARGEST_AMOUNT`, where the game's sums, differences and offsets cannot overflow. The user id, marks whose 0 means
// something (the survey, the tutorial step), the sort order and times stay as they are: nothing reckons with them in
// 32 bits. A reply that a sane server sends comes through unchanged.

#include "player/player_records.h"

namespace drav {

void KeepInRange(ResponseUser& user);
void KeepInRange(ResponseItem& item);
void KeepInRange(UserEnergy& energy);
void KeepInRange(UserProduct_info& product);
void KeepInRange(ReponseReward& reward);
void KeepInRange(RewardInfo& reward);
void KeepInRange(InventoryCountInfo& counts);
void KeepInRange(InventoryItemData& item);

void KeepInRange(ResponseUserInfo& reply);
void KeepInRange(ResponseGachaInfo& reply);
void KeepInRange(ResponseProductInfo& reply);
void KeepInRange(ResponseCheckItemInfo& reply);
void KeepInRange(ResponseCheckEnergy& reply);
void KeepInRange(ResponseChapterStart& reply);
void KeepInRange(ResponseChapterEnd& reply);
void KeepInRange(ResponseChapterContinue& reply);

}  // namespace drav
