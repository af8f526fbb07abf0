/*
 * Runs the popup that sells inventory places and the one shown when the inventory is full. Opening
 * the first works out the price and keeps it in expandvalue, which the tap then checks against the
 * player's jewels. The tap closes the popup first, then either sends the request or goes to the
 * jewel shop.
 */
#include "screens/equipment/inventory_popups.h"

#include "screens/lobby/lobby_common.h"

namespace drav {
namespace {

// Used for the preview text only, as the request carries no number. A limit of 50 is shown as
// growing to 60.
constexpr int PLACES_SHOWN_AS_ADDED = 10;

}  // namespace

void Popup_InventoryMax::OnEnable() {
    UIPopup::OnEnable();
    const int count = ItemsRecord().inventory_cnt, size = ItemsRecord().inventory_max;
    _txtInventory->SetText(fmt::format("{}/{}", count, size));
    _nextInvetoey->SetText(fmt::format("{}/<color=#5edd00>{}</color>", count, size + PLACES_SHOWN_AS_ADDED));
    if (const ItemInventory* row = LocalDataReader::GetItemInventorySpec(1)) {
        expandvalue = InventoryExpansionCost(*row, size);
    }
    _coin->SetText(std::to_string(expandvalue));
}

void Popup_InventoryMax::OnClickInventoryExpand() {
    OnClose();
    DravData& data = *DravData::Instance();
    if (!data.CheckJewel(expandvalue)) return GoToShop(ShopSection::JEWELS);
    data.ReqInventoryUpgrade();
    SendAppEvent::Instance()->CURRENCY_SINK_JEWEL(-expandvalue, UserRecord().jewel, "Jewel Consumed",
                                                  "2-4. Inventory Upgrade", "2. Lobby");
}

void Popup_InventoryFull::OnClickClose() {
    DravData::Instance()->MoveScollRect(LobbyPanel::EQUIPMENT, 0, false);
    OnClose();
}

}  // namespace drav
