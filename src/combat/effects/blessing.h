#pragma once

#include "combat/actors/actor_types.h"
#include "engine/render/sprite.h"
#include "tables/data/state_effect_type.h"

namespace drav {

class Actor;

/// The gift of a shrine or a skill book: a timed buff, a heal, fresh time for the running buffs, or a level.
struct Blessing {
    StateEffectType type = StateEffectType::None;
    Sprite icon;
    std::string explanation;
    /// For a heal, as a percentage of the maximum health.
    float heal = 0;
    /// A skill book's thunder and shock wave go with the actor's own state type; a shrine's, as all else, with Basic.
    bool fromBook = false;

    /// A type that is none of the four gives nothing.
    void GiveTo(Actor& actor) const;
};

}  // namespace drav
