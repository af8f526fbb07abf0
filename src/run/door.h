#pragma once

#include "engine/core/component.h"
#include "engine/tween/tween.h"

namespace drav {

enum class DoorType { Enter, Exit };

/// Opens before the hero and closes behind it, but only while it is active.
class Door : public Component {
public:
    void Init(DoorType doorType) { _doorType = doorType; }
    void ActiveDoor() { SetHandles(true); }
    void InactiveDoor() { SetHandles(false); }
    bool IsEnabledDoor() const { return _isEnabled; }

    void Open(bool inside);
    void Close();
    /// The hero has touched the handle on the room's side, or the other one.
    void OnHandleTouched(bool inside);

    /// Raised when it has swung open, and as soon as it begins to close.
    Event<DoorType> DoorOpenHandler;
    Event<DoorType> DoorCloseHandler;

    // Set by the scene.
    /// Swings about its local Y.
    Ref<Object> _doorBody;
    Ref<Collider> _doorCollider;
    /// Its triggers. Auto-play heads for the second of an enter door, which must be the inside one.
    std::vector<Ref<Collider>> _doorHandles;
    std::string _openSFX;

private:
    void OnStart() override { InactiveDoor(); }
    void SetHandles(bool enabled);
    Tween Swing(float degrees, bool blocks);

    DoorType _doorType = DoorType::Enter;
    bool _isEnabled = false;
};

/// One handle of the door above it.
class DoorTrigger : public Component {
public:
    void OnTriggerEnter(Collider& other) override;

    // Set by the scene.
    bool _isInSide = false;
};

}  // namespace drav
