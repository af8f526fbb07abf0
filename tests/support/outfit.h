#pragma once

#include "server/account.h"

namespace drav {

/// Replaces what the player wears with a full set of that grade and level. `weapon` is an index of the item list.
void Outfit(server::Account& account, int grade, int level, int weapon = 1);

}  // namespace drav
