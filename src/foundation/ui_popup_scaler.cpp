/*
 * Scales the object from nothing to full size each time it is enabled and shows the late objects
 * when that tween completes.
 */
#include "foundation/ui_popup_scaler.h"

#include "engine/tween/tween.h"
#include "foundation/sound_manager.h"

namespace drav {

void UIPopupScaler::OnEnable() {
    // Hidden again each time, as the last opening left them shown.
    ShowLateObjects(false);
    Self().SetLocalScale(ZERO);
    Tweens::Scale(Self(), ONE, _duration).RealTime().OnComplete({this, [this] { ShowLateObjects(true); }});
    if (const auto& sound = SoundManager::Instance()) sound->PlaySFX("UIPopup");
}

void UIPopupScaler::ShowLateObjects(bool show) {
    for (const Ref<Object>& object : _lateActiveObjects) object->SetActive(show);
}

}  // namespace drav
