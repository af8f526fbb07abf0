/*
 * Stages a player's values under the server's keys and sends them in one request. The Save methods
 * feed SaveCustomData, SaveCommit joins the staged texts with the coins and the play count, and
 * OnCompleteSave takes the answer and passes it to the caller's callback.
 */
#include "online/records/user_data.h"

#include "online/client/game_server_connector.h"
#include "online/client/idp_connector.h"

namespace drav::Velmora {

std::string UserData::PaltformID() const {
    IIdProvider* provider = IDPConnector::Instance()->IDP();
    return provider ? provider->GetUserID() : "";
}

int UserData::UID() const {
    return GameServerConnector::Instance()->GetUID();
}

UserData& UserData::SavePrimitiveItemData(int slot) {
    return SaveCustomData(fmt::format("item{}", slot), GetPrimitiveItemData(slot));
}

UserData& UserData::SavePrimitiveRecordData(int slot) {
    return SaveCustomData(fmt::format("record{}", slot), GetPrimitiveRecordData(slot));
}

UserData& UserData::SavePrimitiveIdleData(int slot) {
    return SaveCustomData(fmt::format("idle{}", slot), GetPrimitiveIdleData(slot));
}

UserData& UserData::SaveCustomData(std::string key, std::string value) {
    _reservedSaveData.Set(std::move(key), std::move(value));
    return *this;
}

void UserData::SaveCommit(Callback<bool> callback) {
    _resultCallback = std::move(callback);
    // The coins are written below from GetCoin, so a staged "coin" would put the same key into the
    // object twice.
    _reservedSaveData.Remove("coin");

    JsonWriter body;
    body.BeginObject().Member("coin", GetCoin()).Member("play_count", PlayCount);
    _reservedSaveData.WriteAndClear(body);
    GameServerConnector::Instance()->Put(Protocol::users, body.EndObject().Text(), true,
                                         {this, &UserData::OnCompleteSave});
}

void UserData::OnCompleteSave(bool success) {
    if (success) BuildData();
    // The member is emptied before the call, so a callback that starts another SaveCommit does not
    // have its new callback wiped afterwards.
    std::exchange(_resultCallback, {})(success);
}

void UserData::Slots::Set(int slot, std::string json) {
    // With five item slots, 0 and 6 are logged and leave the stored texts as they were.
    if (slot < 1 || slot > count) return Log::Error("Invalid {} data slot number. slot : {}", name, slot);
    texts[slot] = std::move(json);
}

std::string UserData::Slots::Get(int slot) const {
    if (const auto text = texts.find(slot); text != texts.end()) return text->second;
    Log::Error("{} primitive data is not exist. slot : {}", capitalName, slot);
    return {};
}

}  // namespace drav::Velmora
