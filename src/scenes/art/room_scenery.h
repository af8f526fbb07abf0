#pragma once

#include "engine/core/object.h"
#include "scenes/art/room_plan.h"

namespace drav {

/// Builds below `room` all of a plan that only stands there to be seen: floor, walls, pools, torches and the land
/// outside. The camera must look towards +Z from above.
void BuildRoomScenery(Object& room, const RoomPlan& plan);

}  // namespace drav
