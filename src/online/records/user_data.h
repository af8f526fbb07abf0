#pragma once

#include <map>

#include "foundation/singleton.h"
#include "online/records/pending_saves.h"
#include "online/records/sdk_replies.h"

namespace drav::Velmora {

/// What the SDK keeps of a player. A game derives its own record from it for the authentication to fill; the plain
/// instance carries the posts, the notices and the server's time text.
class UserData : public Singleton<UserData> {
public:
    static constexpr int MAX_ITEM_DATA_SLOT = 5;
    static constexpr int MAX_RECORD_DATA_SLOT = 3;
    static constexpr int MAX_IDLE_DATA_SLOT = 3;

    std::string NickName;
    bool IsNewUser = false;
    int NruAdImplemetationCnt = 0;
    int PlayCount = 0;
    float BestScore = 0;
    std::vector<PostData> _userPostDataList;
    std::vector<NotiData> _notiData;
    std::string _serverTime;

    /// The identity provider's id of the player.
    std::string PaltformID() const;
    /// The game server's id of the player.
    int UID() const;

    virtual void SetCoin(int coin) { _coin = coin; }
    virtual int GetCoin() const { return _coin; }

    /// Slots count from 1 and hold a game's own JSON. A slot that is out of range, or read before it was set, is
    /// logged.
    virtual void SetPrimitiveItemData(int slot, std::string json) { _itemPrimitiveData.Set(slot, std::move(json)); }
    virtual void SetPrimitiveRecordData(int slot, std::string json) { _recordPrimitiveData.Set(slot, std::move(json)); }
    virtual void SetPrimitiveIdleData(int slot, std::string json) { _idlePrimitiveData.Set(slot, std::move(json)); }
    virtual std::string GetPrimitiveItemData(int slot) const { return _itemPrimitiveData.Get(slot); }
    virtual std::string GetPrimitiveRecordData(int slot) const { return _recordPrimitiveData.Get(slot); }
    virtual std::string GetPrimitiveIdleData(int slot) const { return _idlePrimitiveData.Get(slot); }

    /// Runs after the authentication has filled the record, and after each successful save.
    virtual void BuildData() {}

    /// Each stages a value as it is now, for the next `SaveCommit`.
    UserData& SaveNickname() { return SaveCustomData("name", NickName); }
    UserData& SavePrimitiveItemData(int slot);
    UserData& SavePrimitiveRecordData(int slot);
    UserData& SavePrimitiveIdleData(int slot);
    UserData& SaveCustomData(std::string key, std::string value);

    PendingSaves& GetReservedSaveData() { return _reservedSaveData; }
    void ClearReservedSaveData() { _reservedSaveData.Clear(); }

    /// Sends the coins, the play count and what was staged. What was staged is gone even if the save fails.
    void SaveCommit(Callback<bool> callback = {});

protected:
    virtual void OnCompleteSave(bool success);

private:
    struct Slots {
        void Set(int slot, std::string json);
        std::string Get(int slot) const;

        const char* name;
        const char* capitalName;
        int count;
        std::map<int, std::string> texts;
    };

    int _coin = 0;
    Slots _itemPrimitiveData{"item", "Item", MAX_ITEM_DATA_SLOT};
    Slots _recordPrimitiveData{"record", "Record", MAX_RECORD_DATA_SLOT};
    Slots _idlePrimitiveData{"idle", "Idle", MAX_IDLE_DATA_SLOT};
    PendingSaves _reservedSaveData;
    Callback<bool> _resultCallback;
};

}  // namespace drav::Velmora
