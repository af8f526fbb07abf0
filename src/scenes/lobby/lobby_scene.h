#pragma once

namespace drav {

/// The scene "Lobby". It needs the first scene's managers, and a player who is signed in.
void BuildLobbyScene();

}  // namespace drav
