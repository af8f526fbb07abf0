/*
 * Shows a message with either one confirm button or a no and yes pair, and hands the answer to a
 * callback. Each click ends in `Close`, which destroys the object, so a popup serves for one
 * question.
 */
#include "online/features/common_popup.h"

#include "engine/ui/button.h"
#include "engine/ui/text.h"

namespace drav::Velmora {

void CommonPopup::OnStart() {
    _btnConfirm->onClick.Add(this, &CommonPopup::OnClickConfirm);
    _btnYes->onClick.Add(this, &CommonPopup::OnClickYes);
    _btnNo->onClick.Add(this, &CommonPopup::OnClickNo);
}

void CommonPopup::Show(std::string_view title, std::string_view text, const ButtonInfo& buttons,
                       Callback<bool> closeCallback) {
    Self().SetActive(true);
    _closeCallback = std::move(closeCallback);
    _txtTitle->SetText(title);
    _txtDesc->SetText(text);
    _txtConfirm->SetText(buttons._confirm);
    _txtNo->SetText(buttons._no);
    _txtYes->SetText(buttons._yes);

    const bool asks = buttons._buttonType == ButtonType::NoOrYes;
    _btnConfirm->Self().SetActive(!asks);
    _btnNo->Self().SetActive(asks);
    _btnYes->Self().SetActive(asks);
}

void CommonPopup::Close(bool answer) {
    // The answer is reported first, while the popup is still active and its members can be used.
    _closeCallback(answer);
    Self().SetActive(false);
    Self().Destroy();
}

}  // namespace drav::Velmora
