#pragma once

#include <string_view>

#include "engine/core/template.h"
#include "run/player_equip.h"

namespace drav {

/// Makes the object the bare hero: its model, an `Animator` that starts in "Idle", and the equipment slots.
/// Below a `ModelView`, turn the object half round about Y so that the hero looks out of the screen.
PlayerEquip& BuildHeroModel(Object& object);

/// The model that the hero wears or wields for an item's `Name`; empty for an item that does not show.
Template ItemModel(const std::string& name);

}  // namespace drav
