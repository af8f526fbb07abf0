/*
 * Writes each request as JSON, hands it to the server connector and copies the reply into
 * `GameUserData`. `OnStart` ties every protocol to a handler, which sees a reply only once it has
 * been parsed and brought into range. Requests name items by place and index, so they rely on the
 * server and the game holding identical lists. `_savedLists` is the text used to test that, and is
 * emptied whenever a request may have changed the server's side. `_heldLists` is a separate copy
 * of the last known lists, kept through failures so that they can be put back.
 */
#include "player/drav_network.h"

#include "online/client/game_server_connector.h"
#include "player/drav_data.h"
#include "player/game_user_data.h"
#include "player/global_timer.h"
#include "player/player_record_fields.h"
#include "player/reply_ranges.h"
#include "tables/data/item_rules.h"

namespace drav {
namespace {

Velmora::GameServerConnector& Server() {
    return *Velmora::GameServerConnector::Instance();
}

GameUserData& Player() {
    return *GameUserData::Instance();
}

/// An open object that begins with the user id.
JsonWriter Body() {
    // The object is left open so that callers can chain more members; `Post` closes it.
    JsonWriter body;
    body.BeginObject().Member("uid", Server().GetUID());
    return body;
}

void Post(const char* protocol, JsonWriter body, DravNetwork::Done callback, bool useToken = true) {
    Server().Post(protocol, body.EndObject().Text(), useToken, std::move(callback));
}

// An address with place `INVENTORY` and index 3 is sent as a two-element array, the place first
// and then 3.
std::vector<int> Pair(ItemAddress address) {
    return {address.place, address.index};
}

// Order counts: two swapped records give a different text. The sort setting is not part of it, so
// changing only that leaves the lists counted as saved.
std::string ListsText(const ResponseItem& item) {
    return ToJson(item.equip) + ToJson(item.inventory);
}

/// The records are shared with the cells, which change them in place, so the copy has its own.
ItemRecords CopyOf(const ItemRecords& records) {
    // Every entry is dereferenced, so the lists must hold no null records.
    ItemRecords copy;
    for (const ItemRecord& record : records) copy.push_back(std::make_shared<InventoryItemData>(*record));
    return copy;
}

}  // namespace

template <class Reply>
void DravNetwork::Handle(const char* protocol, void (DravNetwork::*handler)(const Reply&),
                         std::initializer_list<std::string_view> needed) {
    // `needed` is copied into a vector because the array behind an initializer list is gone once
    // `Handle` returns, while this function runs at each reply. The views inside stay valid
    // because they point at string literals.
    const auto read = [this, handler, needed = std::vector(needed)](const std::string& text) {
        // A reply without its records would be taken as zeros: no coins, no energy, an empty inventory.
        Reply reply = FromJson<Reply>(text, needed);
        // This comes before the handler, which stores the values without checking them itself.
        KeepInRange(reply);
        (this->*handler)(reply);
    };
    Server().AddResponseCallBack(protocol, {this, read});
}

// Each list names the records that its handler reads. A handler that starts to read another one
// needs it added here, or a reply without it would be accepted with default values.
void DravNetwork::OnStart() {
    Handle(Protocol::users, &DravNetwork::ResCheckUserInfo, {"user", "energy_info", "serverTime"});
    Handle(Protocol::setItemBox, &DravNetwork::ResSetItemBox, {"user", "item", "target", "serverTime"});
    Handle(Protocol::setFusion, &DravNetwork::ResSetFusion, {"user", "item", "target", "reward"});
    Handle(Protocol::setUpgrade, &DravNetwork::ResSetReinForce, {"user", "item"});
    Handle(Protocol::setDismantle, &DravNetwork::ResItemDismatle, {"user", "item", "reward"});
    Handle(Protocol::checkEnergy, &DravNetwork::ResCheckEnergy, {"energy_info", "serverTime"});
    Handle(Protocol::setEnergy, &DravNetwork::ResAddEnergy, {"energy_info", "serverTime"});
    Handle(Protocol::chapterStart, &DravNetwork::ResChapterStart, {"energy_info"});
    Handle(Protocol::chapterEnd, &DravNetwork::ResChapterEnd, {"energy_info", "reward_info", "inventory_info"});
    Handle(Protocol::chapterContinue, &DravNetwork::ResChapterContinue, {"user", "product_info"});
    Handle(Protocol::setInventory, &DravNetwork::ResInventoryMax, {"user", "item"});
    Handle(Protocol::item, &DravNetwork::ResCheckItemInfo, {"item", "serverTime"});
    Handle(Protocol::setProduct, &DravNetwork::ResCheckProductInfo,
           {"user", "product_info", "energy_info", "serverTime"});
    Handle(Protocol::setSurvey, &DravNetwork::ResSurvey, {"user", "product_info", "serverTime"});
}

// The user

void DravNetwork::ReqUserData(Done callback) {
    Server().ReqUserInfo(std::move(callback));
}

void DravNetwork::ResCheckUserInfo(const ResponseUserInfo& reply) {
    Player().SetUserData(reply.user);
    Player().SetEnergy(reply.energy_info);
    Player().SynchTime(reply.serverTime);
}

void DravNetwork::ReqSaveTutorialStep(Done callback) {
    JsonWriter body;
    // The step is read from the stored record, so the caller must set it there before asking for
    // the save.
    body.BeginObject().Member("tutorial_step", Player()._userData.tutorial_step).EndObject();
    Server().Put(Protocol::users, body.Text(), true, std::move(callback), true);
}

void DravNetwork::ReqProductItem(int product, Done callback) {
    Post(Protocol::setProduct, Body().Member("index", product), std::move(callback));
}

void DravNetwork::ResCheckProductInfo(const ResponseProductInfo& reply) {
    Player().SetUserData(reply.user);
    Player()._product = reply.product_info;
    // The empty braces leave the part before the energy record at its defaults, which is enough
    // because `ResCheckEnergy` reads only the energy and the time.
    ResCheckEnergy({{}, reply.energy_info, reply.serverTime});
}

void DravNetwork::ReqCheckEnergy(Done callback) {
    Post(Protocol::checkEnergy, Body(), std::move(callback));
}

void DravNetwork::ReqAddEnergy(int addEnergy, int type, Done callback) {
    Post(Protocol::setEnergy, Body().Member("add_energy", addEnergy).Member("type", type), std::move(callback));
}

void DravNetwork::ResCheckEnergy(const ResponseCheckEnergy& reply) {
    Player().SetEnergy(reply.energy_info);
    Player().SynchTime(reply.serverTime);
    // The timer reads its wait from the stored energy record, so this has to follow `SetEnergy`.
    // An `energy_refresh_time` of 60 gives a wait of 62 seconds with the timer's margin; 0 gives
    // no countdown.
    GlobalTimer::Instance()->ResetEnergyTime();
}

void DravNetwork::ResAddEnergy(const ResponseAddEnergy& reply) {
    ResCheckEnergy(reply);
}

void DravNetwork::ReqServey(const std::vector<int>& answers, Done callback) {
    Post(Protocol::setSurvey, Body().Member("question", answers), std::move(callback));
}

void DravNetwork::ResSurvey(const ResponseProductInfo& reply) {
    Player().SetUserData(reply.user);
    Player()._product = reply.product_info;
    Player().SynchTime(reply.serverTime);
    DravData::Instance()->UpdateJewel();
    DravData::Instance()->UpdateCoin();
    GlobalTimer::Instance()->ResetEnergyTime();
}

// Items

void DravNetwork::ReqItemInfo(Done callback) {
    Server().Get(Protocol::item, std::move(callback), false, true);
}

void DravNetwork::ResCheckItemInfo(const ResponseCheckItemInfo& reply) {
    // Held before `SetItemData`, because the player's lists will share their records with this
    // reply. A listener to the change event that marks an item would otherwise alter what is noted
    // as the server's.
    HoldLists(reply.item);
    Player().SetItemData(reply.item);
    Player().SynchTime(reply.serverTime);
}

void DravNetwork::ReqSaveItem(Done callback) {
    const ResponseItem& item = Player()._itemData;
    const std::string equip = ToJson(item.equip);
    const std::string inventory = ToJson(item.inventory);
    Log::Info("SaveEquipData :: equipJson :: {}", equip);
    Log::Info("SaveEquipData :: invenJson :: {}", inventory);

    JsonWriter body;
    // The two lists go in as strings that contain JSON, not as nested objects.
    body.BeginObject().Member("sort", item.sort).Member("equip", equip).Member("inventory", inventory).EndObject();
    // A snapshot of what is being sent. The player may move items before the answer comes, and
    // success proves only that the server has these lists, not the live ones.
    ResponseItem sent;
    sent.sort = item.sort;
    sent.equip.equip = CopyOf(item.equip.equip);
    sent.inventory.inventory = CopyOf(item.inventory.inventory);
    const auto finish = [this, sent = std::move(sent), callback](bool saved) {
        // The state is settled before the callback runs, so the callback can rely on
        // `AreItemsSaved`. On failure only the text is dropped; the held lists stay for
        // `RestoreHeldLists`.
        --_savesUnderWay;
        saved ? HoldLists(sent) : _savedLists.clear();
        callback(saved);
    };
    // Counted before sending, so that `finish` cannot lower the number first. With two saves under
    // way it is 2, and the first answer leaves it at 1, so the lists still do not count as saved.
    ++_savesUnderWay;
    Server().Put(Protocol::item, body.Text(), true, {this, finish}, true);
}

// Moving an item and then moving it back makes the texts equal again, with no new save. An emptied
// `_savedLists` never matches, since even empty lists have some JSON text.
bool DravNetwork::AreItemsSaved() const {
    return _savesUnderWay == 0 && _savedLists == ListsText(Player()._itemData);
}

// Makes the lists both known and restorable. `item` must not be the held record itself, which
// `emplace` destroys before it is read.
void DravNetwork::HoldLists(const ResponseItem& item) {
    _savedLists = ListsText(item);
    _heldLists.emplace();
    _heldLists->sort = item.sort;
    _heldLists->equip.equip = CopyOf(item.equip.equip);
    _heldLists->inventory.inventory = CopyOf(item.inventory.inventory);
}

// Copies again, so that later edits through the cells leave the held lists intact for another
// restore. No change event is raised, so the caller has to redraw. `_savedLists` is not refilled,
// so after a lost reply `AreItemsSaved` stays false.
void DravNetwork::RestoreHeldLists() {
    if (!_heldLists) return;
    ResponseItem& item = Player()._itemData;
    item.sort = _heldLists->sort;
    item.equip.equip = CopyOf(_heldLists->equip.equip);
    item.inventory.inventory = CopyOf(_heldLists->inventory.inventory);
    // The count is not among the held values, so it is taken from the list: 12 records give 12.
    // `inventory_max` keeps its current value.
    item.inventory_cnt = static_cast<int>(item.inventory.inventory.size());
}

void DravNetwork::PostItemChange(const char* protocol, JsonWriter& body, Done callback, bool useToken) {
    // If the reply is lost, the server may have changed its lists all the same.
    _savedLists.clear();
    Post(protocol, body, std::move(callback), useToken);
}

// The reply's lists are noted as the server's, but the live ones keep their old contents.
// `AreItemsSaved` turns true once the caller has made the same change there, with the same order
// and marks; any difference calls for a save first.
void DravNetwork::TakeItemCounts(const ResponseItem& item) {
    HoldLists(item);
    Player().SetItemCounts(item);
}

void DravNetwork::ReqSetItemBox(ChestPayment type, ChestKind boxType, Done callback) {
    // The enum numbers are sent unchanged: an epic chest paid with jewels has `type` 3 and
    // `box_type` 2.
    PostItemChange(Protocol::setItemBox,
                   Body().Member("type", static_cast<int>(type)).Member("box_type", static_cast<int>(boxType)),
                   std::move(callback));
}

void DravNetwork::ResSetItemBox(const ResponseGachaInfo& reply) {
    ResInventoryMax(reply);
    Player()._target = std::make_shared<InventoryItemData>(reply.target);
    Player().SynchTime(reply.serverTime);
}

void DravNetwork::ReqInventoryUpgrade(Done callback) {
    // Sent with plain `Post`, so the saved text stays valid while the reply is awaited, unlike
    // with the requests that add, remove or alter items.
    Post(Protocol::setInventory, Body(), std::move(callback));
}

void DravNetwork::ResInventoryMax(const ResponseUserInfo& reply) {
    Player().SetUserData(reply.user);
    TakeItemCounts(reply.item);
}

// The address must be worked out from lists that the server already holds, or it may name another
// item. The same goes for the level-up and the fusion.
void DravNetwork::ReqSetDismantle(ItemAddress target, Done callback) {
    PostItemChange(Protocol::setDismantle, Body().Member("target", Pair(target)), std::move(callback));
}

void DravNetwork::ResItemDismatle(const ResponseUserInfo& reply) {
    ResSetReinForce(reply);
    Player()._reward = reply.reward;
}

void DravNetwork::ReqSetItemLevelUp(ItemAddress target, Done callback) {
    PostItemChange(Protocol::setUpgrade, Body().Member("target", Pair(target)), std::move(callback));
}

void DravNetwork::ResSetReinForce(const ResponseUserInfo& reply) {
    TakeItemCounts(reply.item);
    Player().SetUserData(reply.user);
}

void DravNetwork::ReqSetFusion(ItemAddress target, ItemAddress mat1, ItemAddress mat2, Done callback) {
    // All three addresses refer to the lists before the fusion, so the caller must remove nothing
    // until the reply has come.
    PostItemChange(Protocol::setFusion,
                   Body().Member("target", Pair(target)).Member("mat1", Pair(mat1)).Member("mat2", Pair(mat2)),
                   std::move(callback), /*useToken=*/false);
}

void DravNetwork::ResSetFusion(const ResponseGachaInfo& reply) {
    ResInventoryMax(reply);
    Player()._target = std::make_shared<InventoryItemData>(reply.target);
    Player()._reward = reply.reward;
}

// Runs

void DravNetwork::ReqChapterStart(int chapterID, Done callback) {
    Post(Protocol::chapterStart, Body().Member("index", chapterID), std::move(callback));
}

void DravNetwork::ResChapterStart(const ResponseChapterStart& reply) {
    Player().SetEnergy(reply.energy_info);
}

void DravNetwork::ReqChapterEnd(int chapterID, int earningCoin, const std::vector<DropItemData>& dropItems,
                                const std::vector<DropStoneData>& dropStones, Done callback) {
    JsonWriter body = Body().Member("index", chapterID).Member("add_coin", earningCoin);
    WriteJson(body.Key("drop_item"), dropItems);
    WriteJson(body.Key("drop_estone"), dropStones);
    // Loot alters the inventory, so the saved text is dropped here. `ResChapterEnd` does not
    // refill it, so the lists must be saved or fetched before an item can be addressed again.
    PostItemChange(Protocol::chapterEnd, body, std::move(callback));
}

void DravNetwork::ResChapterEnd(const ResponseChapterEnd& reply) {
    GameUserData& player = Player();
    const RewardInfo& reward = reply.reward_info;
    player._addCoin = reward.add_coin;
    player.SetEnergy(reply.energy_info);
    player._itemData.inventory_cnt = reply.inventory_info.inventory_cnt;
    player._itemData.inventory_max = reply.inventory_info.inventory_max;
    player._dropItemData = reward.add_item;
    player._dropStoneData = reward.add_estone;

    // This reply carries no full user record, so the coins are added to the stored one: 500 and a
    // reward of 120 make 620, within the clamp's limit. `SetUserData` is not called, so its change
    // event is not raised.
    AddClamped(player._userData.coin, reward.add_coin);
    for (const ItemRecord& item : reward.add_item) {
        // The mark is set on the record that `_dropItemData` and the inventory share, and before
        // the held copy is made, so all of them carry it.
        item->isNew = true;
        player._itemData.inventory.inventory.push_back(item);
        // The server keeps the loot, so a lobby whose first save fails must not take it away again.
        if (_heldLists) _heldLists->inventory.inventory.push_back(std::make_shared<InventoryItemData>(*item));
    }
    for (const AddStone& stone : reward.add_estone) {
        // A stone whose index leads to no field of the user record adds nothing, though it stays
        // in `_dropStoneData`.
        if (const auto field = StoneField(ItemKindOfStone(stone.index)))
            AddClamped(player._userData.*field, stone.count);
    }
}

void DravNetwork::ReqChapterContinue(RevivalType revivalType, Done callback) {
    // `AD` is 0 in the enum and goes out as 1; `Jewel` goes out as 2.
    Post(Protocol::chapterContinue, Body().Member("type", static_cast<int>(revivalType) + 1), std::move(callback));
}

void DravNetwork::ResChapterContinue(const ResponseChapterContinue& reply) {
    Player().SetUserData(reply.user);
    Player()._product = reply.product_info;
}

}  // namespace drav
