#pragma once

#include "engine/core/component.h"

namespace drav {

/// Shoves its object away from the hero, for things that are not actors.
class KnockBack : public Component {
public:
    void HitKnockback(float magnitude, bool ratation);
};

}  // namespace drav
