/*
 * Tints a model with one delayed tween that is built on first use and restarted for each later
 * flash.
 */
#include "combat/feedback/hit_flash.h"

#include "engine/render/world/model_renderer.h"

namespace drav {

void HitFlash::Play(ModelRenderer& renderer, Color flash, Color rest, float seconds) {
    constexpr float SNAP_SECONDS = 0.02f;
    if (_tween.IsPlaying()) return;
    if (!_tween) {
        // The tween holds on to this renderer's colour, so one HitFlash serves one model.
        Color* color = &renderer.material.color;
        _tween = Tweens::Value(
            renderer, [color] { return *color; }, [color](Color value) { *color = value; }, rest, SNAP_SECONDS);
        _tween.SetEase(Ease::InOutBounce).Keep();
    }
    _tween.SetDelay(seconds).ChangeValues(flash, rest).Restart();
}

}  // namespace drav
