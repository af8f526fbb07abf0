/*
 * Registers the title screen, the lobby, the run and the SDK test scene, each under a name with
 * the function that builds it, and then the SDK's templates.
 */
#include "scenes/all_scenes.h"

#include "engine/core/scenes.h"
#include "scenes/lobby/lobby_scene.h"
#include "scenes/run/main_scene.h"
#include "scenes/sdk/sdk_templates.h"
#include "scenes/sdk/sdk_test_scene.h"
#include "scenes/title_scene.h"

namespace drav {

void RegisterScenes() {
    Scenes::Instance().Register(FIRST_SCENE, BuildTitleScene);
    Scenes::Instance().Register("Lobby", BuildLobbyScene);
    Scenes::Instance().Register("MainScene", BuildMainScene);
    Scenes::Instance().Register("SdkTest", BuildSdkTestScene);
    RegisterSdkTemplates();
}

}  // namespace drav
