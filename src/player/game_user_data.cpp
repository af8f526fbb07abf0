/*
 * Stores the records from the server's replies and raises the matching event after each change, so
 * listeners such as `GlobalTimer` read the new values.
 */
#include "player/game_user_data.h"

namespace drav {

GameUserData* GameUserData::Instance() {
    auto& instance = Engine::Local<std::unique_ptr<GameUserData>>();
    if (!instance) instance = std::make_unique<GameUserData>();
    return instance.get();
}

void GameUserData::SetInstance(std::unique_ptr<GameUserData> instance) {
    Engine::Local<std::unique_ptr<GameUserData>>() = std::move(instance);
}

void GameUserData::SetUserData(ResponseUser record) {
    _userData = std::move(record);
    UserDataChangeHandler();
}

void GameUserData::SetItemData(ResponseItem record) {
    _itemData = std::move(record);
    ItemDataChangeHandler();
}

void GameUserData::SetItemCounts(const ResponseItem& record) {
    _itemData.inventory_cnt = record.inventory_cnt;
    _itemData.inventory_max = record.inventory_max;
    ItemDataChangeHandler();
}

void GameUserData::SetEnergy(UserEnergy record) {
    _energy = record;
    EnergyChangeHandler();
}

// Keeps the difference, not the time: a server 100 seconds ahead gives a gap of +100 seconds,
// which `GetTime` adds to the local clock.
void GameUserData::SynchTime(int serverTime) {
    _timeGap = std::chrono::sys_seconds(std::chrono::seconds(serverTime)) - Time::UtcNow();
}

}  // namespace drav
