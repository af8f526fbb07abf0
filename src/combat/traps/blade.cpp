/*
 * Spins the blade by an endless tween and hurts the hero through the trigger callbacks, where
 * staying inside repeats the entry hit.
 */
#include "combat/traps/blade.h"

#include "combat/actors/actor.h"
#include "tables/data/specs.h"

namespace drav {

void Blade::Build() {
    constexpr float TURN_SECONDS = 0.1f;
    _bladeTweener = Tweens::LocalRotate(*_bladeBody, {0, 0, 360}, TURN_SECONDS, Tweens::Turn::Beyond360)
                        .SetLoops(Tween::FOREVER, LoopType::Incremental);
}

void Blade::Enable() {
    _slashEffect->SetActive(_spec != nullptr);
    _bladeTweener.Restart();
}

void Blade::Disable() {
    _slashEffect->SetActive(false);
    _bladeTweener.Pause();
}

void Blade::OnTriggerEnter(Collider& other) {
    Actor* hero = HeroOn(other);
    if (!hero) return;
    // `HeroOn` gives null without a row, so `_spec` can be read here.
    hero->Knockback(Position(), _spec->Value1, true);
    Hit(*hero);
}

void Blade::OnTriggerStay(Collider& other) {
    if (!HeroOn(other)) return;
    _timer += Time::Delta();
    if (_timer < _attackPerSecond) return;
    _timer = 0;
    // Repeats the whole entry hit, knockback included.
    OnTriggerEnter(other);
}

}  // namespace drav
