#pragma once

namespace drav {

enum class Ease { Linear, OutQuad, InOutSine, InOutBounce };

/// Maps a share of the time, 0..1, to a share of the way.
float Eased(Ease ease, float t);

}  // namespace drav
