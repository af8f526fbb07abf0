#pragma once

#include "combat/events/ani_event_sender.h"

namespace drav {

class Actor;

/// A trigger below an actor that hurts the other side on entry. The actor's clips open and close it.
class Weapon : public Component, public IAniEventReceiver {
public:
    void WeaponOn();
    void WeaponOff();

    void OnAniEvent_WeaponOn() override { WeaponOn(); }
    void OnAniEvent_WeaponOff() override { WeaponOff(); }
    void OnTriggerEnter(Collider& other) override;

    // Set by the scene.
    bool _hasKnockback = false;
    float _knockbackPower = 1;

private:
    void OnAwake() override;
    void OnStart() override;
    /// A monster that dies in mid-swing must not come back from the pool with its weapon open.
    void OnDisable() override { WeaponOff(); }

    Ref<Actor> _actor;
    Ref<Collider> _collider;
};

}  // namespace drav
