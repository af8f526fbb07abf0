#pragma once

#include "engine/core/component.h"

namespace drav {

class Actor;
class Door;
class EnterGate;
class ExitGate;
class Gimmick;
class Obstacle;
enum class DoorType;

/// The points where the monsters of one wave may appear.
class SpawnGroup : public Component {
public:
    std::vector<Ref<Object>> SpawnPoints;
};

/// One room of the chapter. An operation on a door or gate that it does not have does nothing.
class Room : public Component {
public:
    void ActiveEnterDoor();
    void InactiveEnterDoor();
    void ActiveExitDoor();
    void InactiveExitDoor();
    bool IsEnabledEnterDoor() const;
    bool IsEnabledExitDoor() const;

    bool HasEnterGate() const { return _enterGate != nullptr; }
    bool HasExitGate() const { return _exitGate != nullptr; }
    void ActiveExitGate();
    void InactiveExitGate();
    bool IsEnableExitGate() const;
    void SponActorOnEnterGate(Actor& actor) const;

    void ActiveGimmicks();
    void InactiveGimmicks();
    void EnableObstacles();

    /// Raised when the hero has closed the enter door, or the exit door, behind itself.
    Event<Room&> PlayerEnterHandler;
    Event<Room&> PlayerExitHandler;

    // Set by the scene.
    /// Its exit gate leads to the enter gate of the room with the next id.
    int _roomID = 0;
    /// One for each wave; later waves use the last.
    std::vector<Ref<SpawnGroup>> _spawnGroups;
    std::vector<Ref<Object>> _shrinePos;
    std::vector<Ref<Obstacle>> _obstacles;
    std::vector<Ref<Gimmick>> _gimmicks;
    /// Seconds from the start of a wave to its first monster.
    float _spawnTimer = 0.5f;
    Ref<Door> _enterDoor, _exitDoor;
    Ref<EnterGate> _enterGate;
    Ref<ExitGate> _exitGate;

private:
    void OnAwake() override;
    void OnStart() override;
    void OnCloseDoor(DoorType doorType);
};

}  // namespace drav
