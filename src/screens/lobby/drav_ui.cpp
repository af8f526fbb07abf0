#include "screens/lobby/drav_ui.h"

#include "engine/input/input.h"
#include "foundation/ui_simple_alert.h"
#include "screens/equipment/ui_equip_manager.h"
#include "screens/lobby/lobby_common.h"
#include "screens/lobby/scroll_manager.h"

namespace drav {
namespace {

constexpr float ALERT_WIDTH = 1180;

}  // namespace

void DravUi::OnStart() {
    _scScroll->init();
    // After a run whose end was not confirmed, the lobby would show and save the lists from before it.
    DravData::Instance()->WhenRecordsKnownAtEntry([] {
        if (UIEquipManager* equipment = UIEquipManager::Instance()) equipment->Init();
    });
    OnViewPopupMaxInventoryHandler.Set(this, &DravUi::ViewInventoryMaxPopup);
    OnViewPopupFullInventoryHandler.Set(this, &DravUi::ViewInventoryFullPopup);
    OnViewPopupEnergyandler.Set(this, &DravUi::ViewEnergyPopup);
}

void DravUi::OnUpdate() {
    if (Input::KeyWentDown(Key::Z)) ShowAlert();
}

void DravUi::OnClickChangeUiPanel(int panel) {
    _scScroll->ChangePanel(panel);
    ChageTitle(panel, true);
}

void DravUi::ChageTitle(int panel, bool useSound) {
    if (panel == LobbyPanel::EQUIPMENT) {
        DravData::Instance()->OnCheckNewItme();
    } else {
        DravData::Instance()->OnChangeNewItme();
    }
    if (useSound) PlaySound("Tap");
}

void DravUi::ShowAlert() {
    Object& alert = _uiAlert.Instantiate(_trCvsPopupParent);
    Ref(alert.Get<UISimpleAlert>())->Init(ALERT_WIDTH);
    RectTransform& rect = RectTransform::Of(alert);
    rect.SetOffsets({0, 0}, {0, rect.OffsetMax().y});
}

void DravUi::ShowNotice(RequestFailure failure) {
    // The lobby's last child, so that it lies over the popups and over the panel of a fetch that follows.
    UIRequestNotice::Show(_uiNotice, Self(), failure);
}

}  // namespace drav
