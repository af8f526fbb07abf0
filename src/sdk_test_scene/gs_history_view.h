#pragma once

#include "sdk_test_scene/gs_panel.h"

namespace drav {
class InputField;
}

namespace drav::Velmora {

class UserHistoryData;

/// Shows, raises and saves the ad counters.
class GSHistoryView : public GSPanel {
public:
    using Counter = void (UserHistoryData::*)();

    GSHistoryView() : GSPanel(982) {}

    // Set by the scene.
    Ref<InputField> _createdField, _bannerField, _interstitialField, _rewardedField, _multipleField;

    void OnClickLoad();
    void OnClickSave();
    /// The new count shows at the next load.
    void OnClickCount(Counter add);
};

}  // namespace drav::Velmora
