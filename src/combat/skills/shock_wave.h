#pragma once

#include "combat/actors/actor.h"

namespace drav {

/// Carries the values of one shock wave on its visual effect.
class ShockWave : public Component {
public:
    void SetInit(Actor& actor, float damage, float knockbackDistance) {
        _myActor = &actor;
        _damage = damage;
        _knockbackDistance = knockbackDistance;
    }

    Ref<Actor> _myActor;
    float _damage = 0;
    float _knockbackDistance = 0;
};

}  // namespace drav
