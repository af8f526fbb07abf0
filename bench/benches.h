#pragma once

// Each plays one part of the game and reports its figures.

namespace drav::bench {

/// The lobby of a player whose inventory holds 300 items.
void BenchLobby();

}  // namespace drav::bench
