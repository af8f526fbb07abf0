#pragma once

#include "combat/actors/player_actor.h"

namespace drav {

/// Heals the hero once a second while it rests, carrying the fractions of its rate from one second to the next.
class IdleRegeneration {
public:
    /// One frame of rest.
    void Advance(PlayerActor& hero) {
        if (hero._hp >= hero._hpMax) return;
        _hpTimeTicker += Time::Delta();
        if (_hpTimeTicker < 1) return;
        _hpTimeTicker = 0;
        const float whole = std::floor(hero._hPRegen);
        _reminder += hero._hPRegen - whole;
        const float carried = std::floor(_reminder);
        _reminder -= carried;
        hero.HealHp(whole + carried);
    }

    void Reset() { _hpTimeTicker = _reminder = 0; }

private:
    float _hpTimeTicker = 0;
    float _reminder = 0;
};

}  // namespace drav
