#pragma once

#include "engine/core/component.h"

namespace drav {

/// Names the places on a hero model where equipment models are attached.
class PlayerEquip : public Component {
public:
    /// A one-handed weapon goes into each of these.
    std::vector<Ref<Object>> _weaponSlot;
    Ref<Object> _twoHandSlot;
    Ref<Object> _headSlot;
};

}  // namespace drav
