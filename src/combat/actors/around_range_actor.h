#pragma once

#include "combat/actors/around_actor.h"
#include "combat/actors/volley.h"

namespace drav {

/// A wandering shooter. Its circles show the whole splash of an arcing shot.
class AroundRangeActor : public AroundActor {
public:
    void InitData() override;
    void SetState(ActorState state) override;

    // Set by the template.
    /// The height of an arc for each unit of its length.
    float _projectleHeight = 0.5f;

private:
    bool SetBeginAttack() override;
    void SetAttack() override;

    Volley _volley;
};

}  // namespace drav
