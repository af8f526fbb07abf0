#pragma once

#include "engine/render/world/particle_system.h"

namespace drav {

/// Sits on each look of the whirl.
class PlayerAttckEffect : public Component {
public:
    void AttackSpeedUp(float speed) {
        for (const Ref<ParticleSystem>& particles : _particle) particles->SetSimulationSpeed(speed);
    }

    // Set by the template.
    std::vector<Ref<ParticleSystem>> _particle;
};

}  // namespace drav
