#pragma once

namespace drav {

/// Adds `DravRes`, with the art of every item, stone and ability of the tables. For the first scene.
void BuildResourceRegistry();

}  // namespace drav
