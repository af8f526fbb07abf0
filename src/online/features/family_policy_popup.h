#pragma once

#include "engine/core/component.h"

namespace drav {
class Button;
}

namespace drav::Velmora {

/// Asks the player's age. One below the allowed age leads to a panel whose only way on is to quit.
class FamilyPolicyPopup : public Component {
public:
    // Set by the template.
    Ref<Object> _askPanel;
    Ref<Object> _denyPanel;
    Ref<Button> _btnAccept;

    void Show(Callback<int> callback);

    void OnValueChangedAge(const std::string& text);
    void OnClickAccept();
    void OnClickExit();
    void OnClickPrivercyPolicy();
    void OnClickTermOfUse();

private:
    void OnStart() override { ShowDenial(false); }
    void ShowDenial(bool denied);

    Callback<int> _resultCallback;
    int _userAge = 0;
};

}  // namespace drav::Velmora
