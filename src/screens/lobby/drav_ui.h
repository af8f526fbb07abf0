#pragma once

#include "foundation/singleton.h"
#include "foundation/ui_request_notice.h"

namespace drav {

class ScrollManager;

/// The root of the lobby's interface: it sets the pager and the equipment panel going and opens the shared popups.
class DravUi : public MonoSingleton<DravUi> {
public:
    // Each shows (true) or hides a popup.
    Event<bool> OnViewPopupMaxInventoryHandler;
    Event<bool> OnViewPopupFullInventoryHandler;
    Event<bool> OnViewPopupEnergyandler;

    /// A tab button.
    void OnClickChangeUiPanel(int panel);
    /// Tells the equipment panel whether it has come into view or been left.
    void ChageTitle(int panel, bool useSound);
    void ShowAlert();
    /// Tells the player that a request failed, over everything else in the lobby.
    void ShowNotice(RequestFailure failure);

    // Set by the scene.
    /// Blocks input while a request runs.
    Ref<Object> _pnNetworkLoading;
    Ref<ScrollManager> _scScroll;
    Ref<Object> _trCvsPopupParent;
    Template _uiAlert;
    Template _uiNotice;
    Ref<Object> _popupInventoryMax;
    Ref<Object> _popupInventoryFull;
    Ref<Object> _popupEnergy;

private:
    void OnStart() override;
    void OnUpdate() override;

    void ViewInventoryMaxPopup(bool on) { _popupInventoryMax->SetActive(on); }
    void ViewInventoryFullPopup(bool on) { _popupInventoryFull->SetActive(on); }
    void ViewEnergyPopup(bool on) { _popupEnergy->SetActive(on); }
};

}  // namespace drav
