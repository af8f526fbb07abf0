/*
 * Turns touches on a door's handles into swings of its body. A trigger that meets the hero reports
 * its side to the door above it, and the door weighs that side against its type to tell an arrival
 * from a passage.
 */
#include "run/door.h"

#include "combat/scenery.h"
#include "engine/physics/collider.h"
#include "foundation/sound_manager.h"

namespace drav {
namespace {

constexpr float OPEN_DEGREES = 90;
constexpr float SWING_SECONDS = 1;

}  // namespace

void Door::SetHandles(bool enabled) {
    for (const Ref<Collider>& handle : _doorHandles) handle->SetEnabled(enabled);
    _isEnabled = enabled;
}

void Door::OnHandleTouched(bool inside) {
    // The inside handle of an exit door opens it and the outside one closes it. An enter door is
    // the reverse: outside gives false == false, an arrival.
    const bool arrives = inside == (_doorType == DoorType::Exit);
    arrives ? Open(true) : Close();
}

void Door::Open(bool inside) {
    SoundManager::Instance()->PlaySFX(_openSFX);
    Swing(inside ? OPEN_DEGREES : -OPEN_DEGREES, false).OnComplete({this, [this] { DoorOpenHandler(_doorType); }});
}

void Door::Close() {
    Swing(0, true);
    DoorCloseHandler(_doorType);
}

Tween Door::Swing(float degrees, bool blocks) {
    if (_doorCollider) _doorCollider->SetEnabled(blocks);
    // The hero is through before the door is fully open, and the two swings would fight over it.
    Tweens::Kill(*_doorBody);
    return Tweens::LocalRotate(*_doorBody, {0, degrees, 0}, SWING_SECONDS);
}

void DoorTrigger::OnTriggerEnter(Collider& other) {
    if (other.Self().HasTag(Tag::PLAYER)) Ref(Self().GetInParents<Door>())->OnHandleTouched(_isInSide);
}

}  // namespace drav
