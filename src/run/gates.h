#pragma once

#include "engine/core/component.h"

namespace drav {

class Actor;

/// Where the hero arrives from the exit gate with the same link id.
class EnterGate : public Component {
public:
    void SponActor(Actor& actor) const;

    // Set by the scene.
    Ref<Object> _sponPosition;
    /// Set by the room.
    int _linkId = 0;

private:
    void OnStart() override;
    void OnDestroy() override;
};

/// While it is open, sends the hero that touches it to the linked enter gate.
class ExitGate : public Component {
public:
    /// Of two gates with one id, the first stays.
    static void RegisterEnterGate(int id, EnterGate& gate);
    static void UnregisterEnterGate(int id);

    void ActiveGate() { SetOpen(true); }
    void InactiveGate() { SetOpen(false); }
    bool IsEnabled() const;
    void ExitMap(Actor& player) const;
    void OnTriggerEnter(Collider& other) override;

    // Set by the scene.
    Ref<Collider> _collider;
    /// Shown while it is open.
    Ref<Object> _exitMark;
    /// Set by the room.
    int _linkId = 0;

private:
    void OnStart() override { InactiveGate(); }
    void SetOpen(bool open);
};

/// A simpler passage: a door that opens while the hero is in its trigger, and bars the way back afterwards.
class Gate : public Component {
public:
    virtual void EnableExit();
    virtual void NextLevel() {}
    void DisableExit();
    void CloseDoor();
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    // Set by the scene.
    Ref<Object> _door;
    Ref<Collider> _collider;
};

}  // namespace drav
