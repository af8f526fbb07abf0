/*
 * Plays and stops a cross promotion from a panel, with the two addresses set from outside.
 */
#pragma once

#include "online/features/cross_promo.h"
#include "sdk_test_scene/gs_panel.h"

namespace drav::Velmora {

class GSCrossPromoView : public GSPanel {
public:
    GSCrossPromoView() : GSPanel(3303) {}

    // Set by the scene.
    Ref<CrossPromo> _crossPromo;
    std::string youbuteUrl;
    std::string destinationUrl;

    void OnClickPlay() {
        // Registered first, under the same key that Play then asks for.
        _crossPromo->SetPromoInfo("test", youbuteUrl, destinationUrl);
        _crossPromo->Play("test", /*mute=*/true);
    }

    void OnClickStop() { _crossPromo->Stop(); }
};

}  // namespace drav::Velmora
