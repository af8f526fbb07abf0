#include "foundation/btn_scale.h"

#include "engine/audio/audio_source.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "foundation/sound_manager.h"

namespace drav {
namespace {

constexpr float SINK = 0.1f;
constexpr float SINK_SECONDS = 0.15f;
constexpr float SWELL = 0.15f;
constexpr float BOUNCE_STEP_SECONDS = 0.1f;

}  // namespace

void BtnScale::OnAwake() {
    _btn = Self().Get<Button>();
    if (!_btn) return;
    _tsBtn = _scaleObj ? _scaleObj.Get() : &Self();
    _vecScale = _tsBtn->LocalScale();
}

bool BtnScale::IsLocked() const {
    return _btn && !_btn->IsInteractable();
}

void BtnScale::OnPointerDown(Vec2) {
    if (IsLocked()) return;
    _touchDown = true;
    if (_soundType == ButtonSoundType::Common && SoundManager::Instance()) SoundManager::Instance()->PlaySFX("Click");
    if (_aniScale && _btn) Tweens::Scale(*_tsBtn, _vecScale - SINK, SINK_SECONDS).RealTime();
}

void BtnScale::OnPointerUp() {
    if (!IsLocked() && std::exchange(_touchDown, false)) OnPointerClick();
}

void BtnScale::OnPointerClick() {
    if (IsLocked() || !_aniScale || !_btn) return;
    Tweens::Kill(*_tsBtn);
    Sequence bounce(*_tsBtn);
    for (const float change : {SWELL, -SINK, 0.0f}) {
        bounce.Append(Tweens::Scale(*_tsBtn, _vecScale + change, BOUNCE_STEP_SECONDS));
    }
    bounce.RealTime();
}

void BtnEffect::OnPointerClick() {
    if (AudioSource* source = Self().Get<AudioSource>()) source->Play();
}

}  // namespace drav
