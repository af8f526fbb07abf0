#pragma once

// A reply may come from a server that is wrong or hostile. Its amounts (currencies, stones, keys, counts, grades and
// levels) are read into 0 to `LARGEST_AMOUNT`, where the game's sums and differences cannot overflow. Ids, marks and
// times stay as they are: nothing adds them up, and times are counted in 64 bits. A reply that a sane server sends
// comes through unchanged.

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
