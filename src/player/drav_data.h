#pragma once

#include <map>

#include "foundation/singleton.h"
#include "foundation/ui_request_notice.h"
#include "player/game_protocol.h"
#include "player/player_records.h"
#include "player/user_status.h"

namespace drav {

class ItemData;
class ReinForceData;

/// Turns each lobby action into a request behind the network-loading panel. On success it makes the same change in the
/// item lists and tells the screens; on failure it hides the panel, raises `OnRequestFailedHandler` and recovers.
class DravData : public DontMonoSingleton<DravData> {
public:
    using Success = std::function<void()>;

    Event<const ItemRecord&> OnItemRemovedHandler;
    Event<const ItemRecord&> OnItemAddHandler;
    /// The item whose stones they are, their count, and whether a fusion returned them.
    Event<ItemData&, int, bool> OnReinforceItemAddHandler;
    /// The flag is true for an item taken off.
    Event<ItemData&, bool> OnEquipmenetHandler;
    Event<ItemData&> OnChangeEquipImg;
    Event<ItemData&> OnUnlockItem;
    /// Its listener raises the record's level.
    Event<const ItemEnhance&> OnItemLevelUpHandler;
    Event<> OnItemDismatleHandler;
    Event<> OnClickItemDismatleHandler;
    Event<> OnPreReinForceCountleHandler;
    /// The main item, and whether any of the three was worn.
    Event<ItemData&, bool> OnFusionHandler;
    Event<ItemData&> OnGachaHanlder;
    Event<int> OnEnergyUpdateHandler;
    Event<int> OnCoinUpdateHandler;
    Event<int> OnJewelUpdateHandler;
    Event<> OnItemGradeSortHandler;
    Event<> OnInventoryUpgradeHandler;
    Event<ItemData&, ReinForceData*> OnItemResultHandler;
    Event<> OnCheckeNewItemHandler;
    Event<> OnValueChangeNewItemHandler;
    Event<> OnUpdatePlayerAbility;
    Event<> OnRequestFailedHandler;

    // Shared between scenes.
    int _selectedChapter = 1;
    std::string _lastScene;
    int _lastClearChapter = 0;
    int _currentWType = 0;

    /// The item lists, which are those of `GameUserData`.
    static ItemRecords& Equipment();
    static ItemRecords& Inventory();

    /// Null until the manager has started, and for any hero but the first.
    const UserStatus* GetUserData(int heroIndex) const;
    /// The item worn at an `EquipPos`, or null.
    ItemRecord GetEquipItemData(int pos) const;
    bool CheckCoin(int amount) const;
    bool CheckJewel(int amount) const;
    /// True, after opening the expansion popup or the full notice, when the inventory cannot take the action.
    bool CheckInventoryMaxCount(bool IsClickUpgrade);
    /// The record's position in the equipment or the inventory; -1 when it is not there.
    int CheckEquipItem(const ItemRecord& record, bool isEquip) const;
    static int BoolEquipChangeInt(bool isEquip) { return isEquip ? ItemAddress::EQUIPPED : ItemAddress::INVENTORY; }

    /// Opens a chest. `price` is reported as spent when it is paid with jewels.
    void ItemGacha(ChestPayment type, ChestKind boxType, int price = 0);
    /// Buys a product of the shop table. Unless `icon` is empty, that many icons then fly to the currency's counter.
    void AddProduct(int product, Template icon, int currencyKind, int iconCount);
    void ReqInventoryUpgrade();
    /// Takes `cell` off, or puts it on at `pos` in place of `previous`, which may be null.
    void SaveEquipInventory(ItemData* previous, ItemData& cell, int pos, bool unequip);
    /// Two ways to dismantle, which tell the screens through different events.
    void RamoveClickInventoryItemData(ItemRecord record, bool isEquip);
    void RamoveInventoryItemData(ItemRecord record, bool isEquip);
    void LevelUpInventoryData(ItemData& cell, const ItemEnhance& row);
    /// Fuses three items.
    void ChangeGradeInventoryData(ItemData& main, ItemData& material1, ItemData& material2);

    void UpdateChangeInventoryItem(int index, ItemRecord record, bool isEquip);
    void RemoveFuisonData(const ItemData& cell);

    void OnCompeleteGacha(ItemData& cell) { OnGachaHanlder(cell); }
    void EquipmentItem(ItemData& cell, bool isUnlock) { OnEquipmenetHandler(cell, isUnlock); }
    void UpdateEquipImg(ItemData& cell) { OnChangeEquipImg(cell); }
    void UnlockEquipItem(ItemData& cell) { OnUnlockItem(cell); }
    void AddReinforceItem(ItemData& cell, int count, bool fusion) { OnReinforceItemAddHandler(cell, count, fusion); }
    void AddInventoryItemData(const ItemRecord& record) { OnItemAddHandler(record); }
    void SetItemSort() { OnItemGradeSortHandler(); }
    void OnCheckNewItme() { OnCheckeNewItemHandler(); }
    void OnChangeNewItme() { OnValueChangeNewItemHandler(); }
    void UpdateCoin();
    void UpdateJewel();
    void UpdateEnergy();

    /// How the last request that failed did so.
    RequestFailure LastFailure() const { return _lastFailure; }
    /// Whether a request has failed since the user and item records were last fetched, so that they may not be what
    /// the server holds.
    bool AreRecordsInDoubt() const { return _areRecordsInDoubt; }
    /// Runs the action at once; while the records are in doubt, only after they have been fetched, and only if that
    /// has not changed the items, whose cells are then made again for the player to choose anew.
    void WhenRecordsKnown(Success action);
    /// Shows the lobby at once, or, while the records are in doubt, once they have been fetched or have failed to be.
    void WhenRecordsKnownAtEntry(Success showLobby);
    /// Stores the order, positions and marks of the item lists, unless the records are in doubt.
    void SaveItems();

    // These two, like the private calls into the screens, do nothing outside the lobby.
    void NetworkLoading(bool on);
    /// After a failed lobby request, or Replay: tells the player, then fetches the user and item records again, since a
    /// lost reply may have been acted on, and redraws the screens from them. When the fetch fails too, the item lists
    /// go back to the last ones the server is known to hold, and the records stay in doubt until the next action.
    void RecoverFromFailedRequest();
    /// Pages the lobby to a panel, after scrolling the shop to a section if `isShop`.
    void MoveScollRect(int panel, int section, bool isShop);
    /// Tells the player that a request did not go through, in the lobby or in a run.
    void ShowRequestFailedNotice();

private:
    void OnStart() override;
    void initPlayerData();
    void RequestError(const ResponseError* record);

    Callback<bool> Completion(Success success);
    /// Fetches the user and item records behind the network-loading panel.
    void FetchRecords(std::function<void(bool fetched, bool itemsChanged)> then);
    void FinishFetch(bool fetched, const ResponseItem& before,
                     const std::function<void(bool fetched, bool itemsChanged)>& then);
    void WhenItemsSaved(Success request);
    ItemAddress AddressOf(const ItemRecord& record, bool isEquip) const;
    void Dismantle(const ItemRecord& record, bool isEquip, Success removeItem);
    void OpenChest(ChestPayment type, ChestKind boxType, int price);
    void OnChestSaved(ChestPayment type, ChestKind boxType, int price);
    void ChangeEquipment(ItemData* previous, ItemData& cell, int pos, bool unequip);
    void UpdateCoinAndJewel();

    // The calls into the lobby's screens, in drav_data_screens.cpp.
    void ShowInventoryExpansionPopup();
    void ShowInventoryFullPopup();
    void RedrawChestButtons();
    void FlyCurrencyIcons(const Template& icon, int currencyKind, int iconCount);
    void UpdateEquipIcon(int pos, bool isEquip);
    void RedrawItems();

    std::map<int, UserStatus> _dicUserSpecData;
    int _currentPlayerIdx = 1;
    bool _isRecovering = false;
    bool _areRecordsInDoubt = false;
    RequestFailure _lastFailure = RequestFailure::NoAnswer;
};

}  // namespace drav
