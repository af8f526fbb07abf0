#pragma once

#include "engine/core/component.h"

namespace drav {
class Button;
class Text;
}  // namespace drav

namespace drav::Velmora {

enum class ButtonType { Confirm, NoOrYes };

struct ButtonInfo {
    ButtonType _buttonType = ButtonType::Confirm;
    std::string _confirm, _no, _yes;
};

/// A message with one button or two. It destroys its object when it is answered.
class CommonPopup : public Component {
public:
    // Set by the template.
    Ref<Text> _txtTitle, _txtDesc, _txtConfirm, _txtYes, _txtNo;
    Ref<Button> _btnConfirm, _btnYes, _btnNo;

    /// `closeCallback` gets false for "no", and otherwise true.
    void Show(std::string_view title, std::string_view text, const ButtonInfo& buttons,
              Callback<bool> closeCallback = {});

    void OnClickConfirm() { Close(true); }
    void OnClickYes() { Close(true); }
    void OnClickNo() { Close(false); }

private:
    void OnStart() override;
    void Close(bool answer);

    Callback<bool> _closeCallback;
};

}  // namespace drav::Velmora
