/*
 * Ties a room's doors, gates, traps and props together for the code that runs the chapter. Waking
 * gives the gates their link ids, and starting sets up the doors and listens for their closing,
 * which is passed on as the hero entering or leaving. The remaining methods forward to the parts
 * that the room has.
 */
#include "run/room.h"

#include "combat/traps/gimmick.h"
#include "run/door.h"
#include "run/gates.h"
#include "run/obstacle.h"

namespace drav {

void Room::OnAwake() {
    if (_enterGate) _enterGate->_linkId = _roomID;
    // Room 3's exit gate gets 4, the id that the enter gate of room 4 carries.
    if (_exitGate) _exitGate->_linkId = _roomID + 1;
}

void Room::OnStart() {
    for (const auto& [door, type] : {std::pair(_enterDoor, DoorType::Enter), std::pair(_exitDoor, DoorType::Exit)}) {
        if (!door) continue;
        door->Init(type);
        door->DoorCloseHandler.Add(this, &Room::OnCloseDoor);
    }
}

void Room::OnCloseDoor(DoorType doorType) {
    // Both doors are switched off before the event, so a door that a listener activates stays
    // active.
    InactiveEnterDoor();
    InactiveExitDoor();
    (doorType == DoorType::Enter ? PlayerEnterHandler : PlayerExitHandler)(*this);
}

void Room::ActiveEnterDoor() {
    if (_enterDoor) _enterDoor->ActiveDoor();
}

void Room::InactiveEnterDoor() {
    if (_enterDoor) _enterDoor->InactiveDoor();
}

void Room::ActiveExitDoor() {
    if (_exitDoor) _exitDoor->ActiveDoor();
}

void Room::InactiveExitDoor() {
    if (_exitDoor) _exitDoor->InactiveDoor();
}

bool Room::IsEnabledEnterDoor() const {
    // A missing door reads as not enabled.
    return _enterDoor && _enterDoor->IsEnabledDoor();
}

bool Room::IsEnabledExitDoor() const {
    return _exitDoor && _exitDoor->IsEnabledDoor();
}

void Room::ActiveExitGate() {
    if (_exitGate) _exitGate->ActiveGate();
}

void Room::InactiveExitGate() {
    if (_exitGate) _exitGate->InactiveGate();
}

bool Room::IsEnableExitGate() const {
    return _exitGate && _exitGate->IsEnabled();
}

void Room::SponActorOnEnterGate(Actor& actor) const {
    if (_enterGate) _enterGate->SponActor(actor);
}

void Room::ActiveGimmicks() {
    for (const Ref<Gimmick>& trap : _gimmicks) {
        // Traps are initialised on every activation, not just the first.
        trap->Init();
        trap->Enable();
    }
}

void Room::InactiveGimmicks() {
    for (const Ref<Gimmick>& trap : _gimmicks) trap->Disable();
}

void Room::EnableObstacles() {
    // InitActor refills hit points, so a second call would restore broken props; ObstacleManager
    // calls this on a room's first load only.
    for (const Ref<Obstacle>& obstacle : _obstacles) obstacle->InitActor();
}

}  // namespace drav
