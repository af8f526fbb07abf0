#include "screens/lobby/drav_ui.h"

#include "engine/input/input.h"
#include "foundation/ui_notice.h"
#include "foundation/ui_simple_alert.h"
#include "screens/equipment/ui_equip_manager.h"
#include "screens/lobby/lobby_common.h"
#include "screens/lobby/scroll_manager.h"
#include "tables/ui_text_localization.h"

namespace drav {
namespace {

constexpr float ALERT_WIDTH = 1180;

}  // namespace

void DravUi::OnStart() {
    _scScroll->init();
    UIEquipManager::Instance()->Init();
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

void DravUi::ShowNotice(const std::string& key) {
    SetLocalizeText(UINotice::Show(_uiNotice, *_trCvsPopupParent), key);
}

}  // namespace drav
