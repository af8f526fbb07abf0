/*
 * Loops the spikes through rise, hold, fall and hold, and starts that loop after a delay when the
 * trap is enabled.
 */
#include "combat/traps/trap.h"

namespace drav {
namespace {

constexpr float UP_Z = 0;
constexpr float DOWN_Z = -1;
constexpr float MOVE_SECONDS = 0.25f;
constexpr float LEAD_IN_SECONDS = 0.5f;

}  // namespace

void Trap::Build() {
    _seq.SetLoops(Tween::FOREVER);
    for (const float z : {UP_Z, DOWN_Z}) {
        _seq.Append(Tweens::LocalMoveZ(*_spikeBody, z, MOVE_SECONDS));
        // The two holds add up to one cycle, and the two moves add half a second to it.
        _seq.AppendInterval(_attackPerSecond / 2);
    }
}

void Trap::Enable() {
    if (_spec) StartRoutine(PlayAfterDelay());
}

Routine Trap::PlayAfterDelay() {
    co_await Seconds(_startDelay * (_delayRatioBySpecData ? _attackPerSecond : 1) + LEAD_IN_SECONDS);
    _seq.Play();
}

void Trap::Disable() {
    // A start that is still waiting must go too, or it would play the sequence after this stop.
    StopAllRoutines();
    _seq.Stop();
}

void Trap::OnTriggerEnter(Collider& other) {
    if (Actor* hero = HeroOn(other)) Hit(*hero);
}

}  // namespace drav
