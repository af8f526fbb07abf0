#include "engine/tween/ease.h"

#include "engine/math/math.h"

namespace drav {
namespace {

/// A fall from 0 to 1 and three rebounds, each a quarter as high as the one before.
float Bounced(float t) {
    float landing = 1;
    float x = t * 2.75f;
    if (x <= landing) return x * x;
    for (float halfWidth = 0.5f;; halfWidth /= 2) {
        const float fromTop = x - (landing + halfWidth);
        landing += 2 * halfWidth;
        if (x <= landing || halfWidth < 0.2f) return 1 - halfWidth * halfWidth + fromTop * fromTop;
    }
}

}  // namespace

float Eased(Ease ease, float t) {
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::OutQuad: return t * (2 - t);
        case Ease::InOutSine: return (1 - std::cos(t * PI)) / 2;
        case Ease::InOutBounce: return t < 0.5f ? (1 - Bounced(1 - 2 * t)) / 2 : (1 + Bounced(2 * t - 1)) / 2;
    }
    return t;
}

}  // namespace drav
