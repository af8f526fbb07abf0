#pragma once

#include <chrono>

#include "online/records/user_data.h"
#include "player/player_records.h"

namespace drav {

/// The player's records, as the server's replies left them. The screens keep none of their own.
class GameUserData : public Velmora::UserData {
public:
    static GameUserData* Instance();
    static void SetInstance(std::unique_ptr<GameUserData> instance);

    /// Each is raised after its setter has replaced the record.
    Event<> UserDataChangeHandler;
    Event<> ItemDataChangeHandler;
    Event<> EnergyChangeHandler;

    ResponseUser _userData;
    /// Holds the one pair of item lists that the manager, the screens and the hero share.
    ResponseItem _itemData;
    UserEnergy _energy;

    /// What the last chest or fusion produced.
    ItemRecord _target;
    /// What the last dismantle or fusion returned.
    ReponseReward _reward;
    /// What the last product, revival or survey gave and took.
    UserProduct_info _product;

    // What the last chapter end credited.
    ItemRecords _dropItemData;
    std::vector<AddStone> _dropStoneData;
    int _addCoin = 0;

    void SetUserData(ResponseUser record);
    void SetItemData(ResponseItem record);
    /// Takes the record's counts but keeps the lists, whose items the screens hold and `DravData` edits.
    void SetItemCounts(const ResponseItem& record);
    void SetEnergy(UserEnergy record);

    void SynchTime(int serverTime);
    /// The server's clock now.
    std::chrono::system_clock::time_point GetTime() const { return Time::UtcNow() + _timeGap; }

private:
    std::chrono::system_clock::duration _timeGap{};
};

}  // namespace drav
