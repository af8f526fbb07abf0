#pragma once

#include "engine/ui/widgets_fwd.h"
#include "foundation/ui_popup.h"

namespace drav {

/// Refills energy, for jewels or after a rewarded ad.
class Popup_Energy : public UIPopup {
public:
    void OnClickGetEnergy();
    void OnClickAdsGetEnergy();
    void OnClickClose() { OnClose(); }

    // Set by the scene.
    Ref<Text> _jewelEnergyCnt, _adEnergyCnt, _jewelEnergyPrice, _adEnergyPrice;
    Ref<Button> _btnAdEnergy;

private:
    void OnEnable() override;

    void Init();
    void UpdateAdEnergy();
    void OnAdWatched();

    float _jewelPrice = 0;
    int _energyGetCnt = 0;
};

}  // namespace drav
