// The player-state manager's calls into the lobby's screens, and the run's display. It outlives them, so each may be
// gone.

#include "player/drav_data.h"
#include "run/hud/in_game_ui.h"
#include "screens/equipment/ui_equip_manager.h"
#include "screens/lobby/drav_ui.h"
#include "screens/lobby/scroll_manager.h"
#include "screens/lobby/ui_top_bar.h"
#include "screens/shop/ui_shop_manager.h"

namespace drav {

// The panel is simply set to the given state and calls are not counted: two calls with true
// followed by one with false leave it hidden.
void DravData::NetworkLoading(bool on) {
    if (DravUi* lobby = DravUi::Instance()) lobby->_pnNetworkLoading->SetActive(on);
}

void DravData::MoveScollRect(int panel, int section, bool isShop) {
    DravUi* lobby = DravUi::Instance();
    if (!lobby) return;
    if (isShop) UIShopManager::Instance()->ScrollMoveJewel(section);
    lobby->_scScroll->MoveScroll(panel);
}

void DravData::ShowInventoryExpansionPopup() {
    if (DravUi* lobby = DravUi::Instance()) lobby->OnViewPopupMaxInventoryHandler(true);
}

void DravData::ShowInventoryFullPopup() {
    if (DravUi* lobby = DravUi::Instance()) lobby->OnViewPopupFullInventoryHandler(true);
}

void DravData::RedrawChestButtons() {
    if (UIShopManager* shop = UIShopManager::Instance()) {
        shop->SetNomalBoxType();
        shop->SetEpicBoxType();
    }
}

// Without a top bar no routine is started, so the icons are skipped.
void DravData::FlyCurrencyIcons(const Template& icon, int currencyKind, int iconCount) {
    if (UITopBar* bar = UITopBar::Instance()) StartRoutine(bar->MoveCurrency(icon, currencyKind, iconCount));
}

void DravData::UpdateEquipIcon(int pos, bool isEquip) {
    if (UIEquipManager* equipment = UIEquipManager::Instance()) equipment->UpdateEquipIcon(pos, isEquip);
}

// Both displays are tried independently, so the caller need not know where the player is. The text
// depends on `_lastFailure`, which must be set before this is called.
void DravData::ShowRequestFailedNotice() {
    if (DravUi* lobby = DravUi::Instance()) lobby->ShowNotice(_lastFailure);
    if (InGameUI* run = InGameUI::Instance()) run->ShowNotice(_lastFailure);
}

// Fetching or restoring the lists puts new record objects in them, while cells built earlier still
// share the old ones. The rebuild ties the cells to the current records again.
void DravData::RedrawItems() {
    if (UIEquipManager* equipment = UIEquipManager::Instance()) equipment->Rebuild();
}

}  // namespace drav
