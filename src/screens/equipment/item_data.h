#pragma once

#include "engine/core/component.h"
#include "player/player_records.h"

namespace drav {

/// One item's cell. TODO(lobby): the rest of it.
class ItemData : public Component {
public:
    ItemRecord _invenData;
    bool _isEquip = false;

    void UpdateReinforceIcon() {}
};

}  // namespace drav
