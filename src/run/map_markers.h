#pragma once

#include "engine/core/component.h"

namespace drav {

class Room;

// Markers that tell an author what an object is.
class Tile : public Component {};
class WayPoint : public Component {};
class HallWay : public Component {};
class DoorNavigation : public Component {};

class Chapter : public Component {
public:
    bool _isFixed = false;
    int _index = 0;
    std::vector<Ref<Room>> _orderedRooms;
};

}  // namespace drav
