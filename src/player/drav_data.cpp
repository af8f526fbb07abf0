/*
 * Carries out the lobby's actions on the player's items and currencies, and tells the screens of
 * the results through handlers. An action first waits in WhenRecordsKnown, or in WhenItemsSaved if
 * its request names items by position, and Completion then splits the reply into success and
 * recovery. RequestError marks the records as in doubt, which makes the next action fetch them
 * first, and a successful fetch lifts the mark in FinishFetch. Changes of equipment are made
 * locally before they are saved, while dismantling, levelling and fusion touch the lists after the
 * server has agreed.
 */
#include "player/drav_data.h"

#include "online/client/game_server_connector.h"
#include "player/drav_network.h"
#include "player/game_user_data.h"
#include "player/global_timer.h"
#include "player/player_record_fields.h"
#include "screens/equipment/item_data.h"
#include "sdk/events/send_app_event.h"
#include "tables/local_data_reader.h"

namespace drav {
namespace {

// Bounds ReqInventoryUpgrade, whereas CheckInventoryMaxCount takes its limit from the table row's
// MaxCount.
constexpr int LARGEST_INVENTORY = 300;

GameUserData& Player() {
    return *GameUserData::Instance();
}

// Returns the live list of the player's record, so erasing or adding through the result changes
// what the next save sends.
ItemRecords& List(bool isEquip) {
    return isEquip ? DravData::Equipment() : DravData::Inventory();
}

// Keeps a record in one of the two lists: it leaves the opposite list and joins the target unless
// it is there already. A move within the same list therefore changes just the position and makes
// no second entry.
void MoveCell(ItemData& cell, bool isEquip, int pos) {
    std::erase(List(!isEquip), cell._invenData);
    cell._isEquip = isEquip;
    cell._invenData->pos = pos;
    if (std::ranges::count(List(isEquip), cell._invenData) == 0) List(isEquip).push_back(cell._invenData);
}

void TakeOff(ItemData& cell) {
    // A worn position above RING is lowered to RING; the others keep their value in the inventory.
    MoveCell(cell, false, std::min(cell._invenData->pos, EquipPos::RING));
}

}  // namespace

void DravData::OnStart() {
    initPlayerData();
    Velmora::GameServerConnector::Instance()->OnResponseErrorDelegate.Add(this, &DravData::RequestError);
}

void DravData::initPlayerData() {
    // Without a table row for the hero no entry is made, and GetUserData then returns null for
    // that index.
    if (const HeroSpec* hero = LocalDataReader::GetHeroSpec(_currentPlayerIdx))
        _dicUserSpecData[_currentPlayerIdx] = {*hero};
}

void DravData::RequestError(const ResponseError* record) {
    // A lost reply may have been acted on, and a refused request may have found the records other than they are here.
    _areRecordsInDoubt = true;
    _lastFailure = Velmora::GameServerConnector::Instance()->WasLastFailureAnswered() ? RequestFailure::Refused
                                                                                      : RequestFailure::NoAnswer;
    // The record may be null, and a code that ErrorText does not know yields null as well; in both
    // cases nothing is logged.
    if (const char* text = record ? ErrorText(static_cast<ErrorCode>(record->error.code)) : nullptr)
        Log::Info("{}", text);
}

// Queries

ItemRecords& DravData::Equipment() {
    return Player()._itemData.equip.equip;
}

ItemRecords& DravData::Inventory() {
    return Player()._itemData.inventory.inventory;
}

const UserStatus* DravData::GetUserData(int heroIndex) const {
    const auto found = _dicUserSpecData.find(heroIndex);
    return found == _dicUserSpecData.end() ? nullptr : &found->second;
}

ItemRecord DravData::GetEquipItemData(int pos) const {
    // The result shares the record with the equipment list rather than copying its contents, so a
    // change through it reaches the list. It is null if nothing is worn at the position.
    const ItemRecord* worn = FindRow(Equipment(), &InventoryItemData::pos, pos);
    return worn ? *worn : nullptr;
}

bool DravData::CheckCoin(int amount) const {
    return Player()._userData.coin >= amount;
}

bool DravData::CheckJewel(int amount) const {
    return Player()._userData.jewel >= amount;
}

// Returns true if the caller has to stop, after the fitting popup was shown. With a table limit of
// 300, 50 items in 50 places offer the expansion. At 300 places, 120 items pass for a chest but
// show the full popup if the player asked for an upgrade.
bool DravData::CheckInventoryMaxCount(bool IsClickUpgrade) {
    const ResponseItem& item = Player()._itemData;
    const ItemInventory* row = LocalDataReader::GetItemInventorySpec(1);
    // If the table has no such row, the inventory counts as one that cannot grow.
    const bool canGrow = row && item.inventory_max < row->MaxCount;
    const bool isFull = item.inventory_cnt >= item.inventory_max;

    if (canGrow && isFull) {
        Log::Error("인벤토리가 가득 찼습니다.");
        ShowInventoryExpansionPopup();
        return true;
    }
    if (!canGrow && (isFull || IsClickUpgrade)) {
        if (!IsClickUpgrade) Log::Error("인벤토리가 300개 넘습니다.");
        ShowInventoryFullPopup();
        return true;
    }
    return false;
}

int DravData::CheckEquipItem(const ItemRecord& record, bool isEquip) const {
    const ItemRecords& list = List(isEquip);
    const auto found = std::ranges::find(list, record);
    // The index is the item's address in requests, so it holds just as long as the list keeps its
    // order; -1 means that the record is not in the list.
    return found == list.end() ? -1 : static_cast<int>(found - list.begin());
}

ItemAddress DravData::AddressOf(const ItemRecord& record, bool isEquip) const {
    return {BoolEquipChangeInt(isEquip), CheckEquipItem(record, isEquip)};
}

// Lobby actions

/// Shows the panel now, and hides it again when the returned completion has run.
Callback<bool> DravData::Completion(Success success) {
    NetworkLoading(true);
    return {this, [this, success = std::move(success)](bool succeeded) {
                // Hidden before the success step runs, because that step may send a further
                // request whose own panel must stay up.
                NetworkLoading(false);
                if (succeeded) return success();
                OnRequestFailedHandler();
                RecoverFromFailedRequest();
            }};
}

void DravData::RecoverFromFailedRequest() {
    // Each request of a chain that fails may report it; the player hears of it once.
    if (std::exchange(_isRecovering, true)) return;
    ShowRequestFailedNotice();
    FetchRecords([this](bool /*fetched*/, bool itemsChanged) {
        // Lowered whether or not the fetch succeeded, or later failures would no longer start a
        // recovery.
        _isRecovering = false;
        if (itemsChanged) RedrawItems();
    });
}

void DravData::FetchRecords(std::function<void(bool fetched, bool itemsChanged)> then) {
    // No item may change while the records are fetched.
    NetworkLoading(true);
    // The copy of the items is taken before the request goes out, so that FinishFetch can compare
    // the outcome with what the screens were built from. The items are requested after the user's
    // data has arrived.
    Velmora::GameServerConnector::Instance()->ReqUserInfo(
        {this, [this, then, before = Player()._itemData](bool fetched) {
             // A failure here skips the second request but takes the same way out, so the panel is
             // hidden and `then` still runs.
             if (!fetched) return FinishFetch(false, before, then);
             DravNetwork::Instance()->ReqItemInfo(
                 {this, [this, before, then](bool fetched) { FinishFetch(fetched, before, then); }});
         }});
}

void DravData::FinishFetch(bool fetched, const ResponseItem& before,
                           const std::function<void(bool fetched, bool itemsChanged)>& then) {
    NetworkLoading(false);
    if (fetched) {
        // A failed fetch leaves the mark set, so the next action tries again.
        _areRecordsInDoubt = false;
    } else {
        // What the lobby changed for a save that failed must not stay on screen as if the server held it.
        DravNetwork::Instance()->RestoreHeldLists();
    }
    UpdateCoinAndJewel();
    UpdateEnergy();
    RedrawChestButtons();
    ResponseItem& items = Player()._itemData;
    // Compared as JSON texts because the lists hold shared records: a reply may bring new objects
    // with equal contents, and these count as unchanged.
    const bool changed =
        ToJson(items.equip) + ToJson(items.inventory) != ToJson(before.equip) + ToJson(before.inventory);
    if (!changed) {
        // The same items: the cells and the open popups keep the records they were made for.
        items.equip = before.equip;
        items.inventory = before.inventory;
    }
    // Runs last, since it may redraw from the lists that were settled above.
    then(fetched, changed);
}

void DravData::WhenRecordsKnown(Success action) {
    if (!_areRecordsInDoubt) return action();
    FetchRecords([this, action = std::move(action)](bool fetched, bool itemsChanged) {
        // The action goes on just when the fetch confirmed the items it was asked on; otherwise it
        // is dropped and the player has to ask again.
        if (fetched && !itemsChanged) return action();
        // The cells that the action was asked on have been made again, and the player may now see it differently.
        if (itemsChanged) RedrawItems();
        if (!fetched) ShowRequestFailedNotice();
        // The screens that wait for the action's answer take this as its failure.
        OnRequestFailedHandler();
    });
}

void DravData::WhenRecordsKnownAtEntry(Success showLobby) {
    if (!_areRecordsInDoubt) return showLobby();
    // Entry goes on whatever the fetch brings. After a failure the records stay in doubt, and the
    // next lobby action fetches them.
    FetchRecords([this, showLobby = std::move(showLobby)](bool fetched, bool /*itemsChanged*/) {
        if (!fetched) ShowRequestFailedNotice();
        showLobby();
    });
}

void DravData::SaveItems() {
    // The server would refuse lists that it does not hold; the next action fetches them first.
    if (_areRecordsInDoubt) return;
    // No screen waits for it, so none is told of its failure; the player is.
    DravNetwork::Instance()->ReqSaveItem({this, [this](bool saved) {
                                              if (!saved) RecoverFromFailedRequest();
                                          }});
}

/// A request names an item by its position, so the server must have the lists in their present order first.
void DravData::WhenItemsSaved(Success request) {
    WhenRecordsKnown([this, request = std::move(request)] {
        if (DravNetwork::Instance()->AreItemsSaved()) return request();
        // After a successful save the whole check runs again, because the lists may have changed
        // or fallen into doubt while it was under way. A failed save ends in Completion's
        // recovery, and the request is not sent.
        DravNetwork::Instance()->ReqSaveItem(Completion([this, request] { WhenItemsSaved(request); }));
    });
}

void DravData::ItemGacha(ChestPayment type, ChestKind boxType, int price) {
    WhenRecordsKnown([=, this] { OpenChest(type, boxType, price); });
}

void DravData::OpenChest(ChestPayment type, ChestKind boxType, int price) {
    // Tested after the records are known, since a fetch may have changed the count or the limit.
    if (CheckInventoryMaxCount(false)) return;
    const auto addItem = [=, this] {
        Inventory().push_back(Player()._target);
        AddInventoryItemData(Player()._target);
        UpdateCoinAndJewel();
        UpdateEnergy();
        SetItemSort();
        // The new item is already in the list and sorted when this save is sent; the timers and
        // the chest buttons follow in OnChestSaved.
        DravNetwork::Instance()->ReqSaveItem({this, [=, this] { OnChestSaved(type, boxType, price); }});
    };
    DravNetwork::Instance()->ReqSetItemBox(type, boxType, Completion(addItem));
}

void DravData::OnChestSaved(ChestPayment type, ChestKind boxType, int price) {
    const bool isEpic = boxType == ChestKind::Epic;
    isEpic ? GlobalTimer::Instance()->ResetEpicBoxTime() : GlobalTimer::Instance()->ResetNomalBoxTime();
    if (type == ChestPayment::Jewels) {
        // The price is added back to get the balance before the purchase: at a price of 30 with 70
        // jewels left, the event carries -30 and 100.
        SendAppEvent::Instance()->CURRENCY_SINK_JEWEL(-price, Player()._userData.jewel + price, "Jewel Consumed",
                                                      isEpic ? "2-2. Rare Chest" : "2-1. Uncommon Chest", "4. Shop");
    }
    RedrawChestButtons();
}

void DravData::AddProduct(int product, Template icon, int currencyKind, int iconCount) {
    const auto show = [=, this] {
        UpdateJewel();
        UpdateCoin();
        UpdateEnergy();
        // An empty template means no flight of icons; the balances have been refreshed either way.
        if (icon) FlyCurrencyIcons(icon, currencyKind, iconCount);
    };
    WhenRecordsKnown([=, this] { DravNetwork::Instance()->ReqProductItem(product, Completion(show)); });
}

void DravData::ReqInventoryUpgrade() {
    WhenRecordsKnown([this] {
        // Checked inside the wait, because a fetch may bring a new maximum. At the limit nothing
        // is sent and no handler is called.
        if (Player()._itemData.inventory_max >= LARGEST_INVENTORY) return;
        DravNetwork::Instance()->ReqInventoryUpgrade(Completion([this] {
            OnInventoryUpgradeHandler();
            UpdateCoinAndJewel();
            UpdateEnergy();
        }));
    });
}

void DravData::SaveEquipInventory(ItemData* previous, ItemData& cell, int pos, bool unequip) {
    // A fetch can rebuild the cells, so they are held as references that can be tested afterwards.
    // hadPrevious tells a swap whose old cell has gone from a change that had none; the former is
    // dropped, or the new item would be put on without the old one being taken off.
    WhenRecordsKnown([=, this, hadPrevious = previous != nullptr, previous = Ref(previous), cell = Ref(&cell)] {
        if (cell && (previous || !hadPrevious)) ChangeEquipment(previous, *cell, pos, unequip);
    });
}

void DravData::ChangeEquipment(ItemData* previous, ItemData& cell, int pos, bool unequip) {
    const bool isSwap = previous && !unequip;
    if (isSwap) TakeOff(*previous);
    unequip ? TakeOff(cell) : MoveCell(cell, true, pos);
    // The save has no reply that would bring the count.
    Player()._itemData.inventory_cnt = static_cast<int>(Inventory().size());
    // In a swap the slot stays filled, so its icon is switched just when an item is put on an
    // empty slot or taken off.
    if (!isSwap) UpdateEquipIcon(cell._invenData->pos, !unequip);

    cell.UpdateReinforceIcon();
    if (isSwap) previous->UpdateReinforceIcon();
    EquipmentItem(cell, unequip);
    SetItemSort();
    // After a fetch this comes later than the screen's own redraw.
    OnUpdatePlayerAbility();
    // The success step is empty because the lists and the screen have changed already. On failure
    // Completion starts the recovery, which brings back lists that the server holds.
    DravNetwork::Instance()->ReqSaveItem(Completion([] {}));
}

void DravData::Dismantle(const ItemRecord& record, bool isEquip, Success removeItem) {
    OnPreReinForceCountleHandler();
    const auto finish = [=, this] {
        removeItem();
        UpdateCoinAndJewel();
    };
    // The address is worked out when the request is sent, not when the player taps: if an earlier
    // entry goes meanwhile, an item at index 4 moves to 3.
    WhenItemsSaved(
        [=, this] { DravNetwork::Instance()->ReqSetDismantle(AddressOf(record, isEquip), Completion(finish)); });
}

// The record is taken by value, so it outlives both its cell and its list entry until the handlers
// have run.
void DravData::RamoveClickInventoryItemData(ItemRecord record, bool isEquip) {
    Dismantle(record, isEquip, [=, this] {
        OnItemRemovedHandler(record);
        OnClickItemDismatleHandler();
        std::erase(List(isEquip), record);
        OnUpdatePlayerAbility();
    });
}

void DravData::RamoveInventoryItemData(ItemRecord record, bool isEquip) {
    Dismantle(record, isEquip, [=, this] {
        OnItemDismatleHandler();
        OnItemRemovedHandler(record);
        std::erase(List(isEquip), record);
    });
}

void DravData::LevelUpInventoryData(ItemData& cell, const ItemEnhance& row) {
    // The table row is copied and the cell held as a testable reference, since both may be gone
    // when the reply comes.
    const auto finish = [this, cell = Ref(&cell), row] {
        OnItemLevelUpHandler(row);
        UpdateCoinAndJewel();
        if (cell && cell->_isEquip) cell->UpdateReinforceIcon();
    };
    // The record and its list are read from the cell now, as the cell may not last through a save
    // or a fetch.
    WhenItemsSaved([this, record = cell._invenData, isEquip = cell._isEquip, finish] {
        DravNetwork::Instance()->ReqSetItemLevelUp(AddressOf(record, isEquip), Completion(finish));
    });
}

void DravData::ChangeGradeInventoryData(ItemData& main, ItemData& material1, ItemData& material2) {
    // The cells may be gone by the time of the reply; the records are not.
    const std::array records = {main._invenData, material1._invenData, material2._invenData};
    // Remembered with the records, because these flags choose the list for the addresses and for
    // the later removal.
    const std::array worn = {main._isEquip, material1._isEquip, material2._isEquip};
    OnPreReinForceCountleHandler();

    const auto finish = [=, this, cell = Ref(&main)] {
        // The main item is upgraded in place: its grade rises by one and its ability comes from
        // the target record. No entry is added, and the two materials are removed.
        ++records[0]->grade;
        records[0]->ability = Player()._target->ability;
        // The screens hear of the materials while these are still in the lists; the entries are
        // erased after the fusion handler.
        for (const int material : {1, 2}) OnItemRemovedHandler(records[material]);
        if (cell) OnFusionHandler(*cell, worn[0] || worn[1] || worn[2]);
        for (const int material : {1, 2}) std::erase(List(worn[material]), records[material]);
        OnUpdatePlayerAbility();
        UpdateCoinAndJewel();
    };
    WhenItemsSaved([=, this] {
        // The three addresses are taken together from unaltered lists, so none is shifted by the
        // removal of another.
        const auto address = [&](int i) { return AddressOf(records[i], worn[i]); };
        DravNetwork::Instance()->ReqSetFusion(address(0), address(1), address(2), Completion(finish));
    });
}

void DravData::UpdateChangeInventoryItem(int index, ItemRecord record, bool isEquip) {
    // An index outside the list throws from at() and leaves the list unchanged.
    List(isEquip).at(index) = std::move(record);
}

void DravData::RemoveFuisonData(const ItemData& cell) {
    // Changes the local list alone and sends nothing; the removal reaches the server with a later
    // save of the items.
    std::erase(List(cell._isEquip), cell._invenData);
}

// Currencies

void DravData::UpdateCoin() {
    OnCoinUpdateHandler(Player()._userData.coin);
}

void DravData::UpdateJewel() {
    OnJewelUpdateHandler(Player()._userData.jewel);
}

void DravData::UpdateEnergy() {
    OnEnergyUpdateHandler(Player()._energy.energy);
}

void DravData::UpdateCoinAndJewel() {
    UpdateCoin();
    UpdateJewel();
}

}  // namespace drav
