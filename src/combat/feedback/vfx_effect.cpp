/*
 * Takes a pooled effect from rental to return and reports its stages to a callback. Play rents and
 * arms it, and OnUpdate counts its time and hands it to Dismiss once the duration is reached,
 * which a user may also call earlier.
 */
#include "combat/feedback/vfx_effect.h"

namespace drav {

void VfxEffect::Init(Callback<VfxEffectState> callback) {
    _callback = std::move(callback);
    _timer = 0;
    _isStarted = false;
    _isTriggered = false;
    // Zero counts as unset and becomes one second.
    if (duration == 0) duration = 1;
}

void VfxEffect::SetRotEffect(Vec3 normal) {
    if (_hitPos) _hitPos->SetLocalRotation(LookRotation(normal));
}

void VfxEffect::OnUpdate() {
    if (duration == ENDLESS) return;
    if (!std::exchange(_isStarted, true)) _callback(VfxEffectState::Begin);
    _timer += Time::Delta();
    // With a trigger time of 0 this comes in the same update as Begin; one long frame can report
    // all three stages, still in order.
    if (_timer >= _triggerTime && !std::exchange(_isTriggered, true)) _callback(VfxEffectState::Trigger);
    if (_timer < duration) return;

    Ref<VfxEffect> self = this;
    EffectPool::Dismiss(self);
    _callback(VfxEffectState::End);
}

VfxEffect* EffectPool::Play(std::string_view name, Vec3 position, float scale, Callback<VfxEffectState> callback) {
    VfxEffect* effect = Instance()->RentalObject(name);
    if (!effect) return nullptr;
    effect->Init(std::move(callback));
    effect->Self().SetLocalPosition(position);
    effect->Self().SetLocalRotation(NO_ROTATION);
    effect->Self().SetLocalScale(scale);
    return effect;
}

VfxEffect* EffectPool::PlayOn(Object& parent, std::string_view name, Vec3 localPosition, float scale,
                              Callback<VfxEffectState> callback) {
    VfxEffect* effect = Play(name, localPosition, scale, std::move(callback));
    if (effect) effect->Self().SetParent(&parent);
    return effect;
}

void EffectPool::Dismiss(Ref<VfxEffect>& effect) {
    // The reference is emptied first, so a second call with it does nothing.
    VfxEffect* dismissed = std::exchange(effect, nullptr);
    if (!dismissed) return;
    Instance()->ReturnObject(*dismissed);
    dismissed->Self().SetParent(nullptr);
}

}  // namespace drav
