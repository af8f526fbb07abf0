/*
 * Drives the title screen from loading to the first scene. Touches are ignored until CompleteLogin
 * sets `_isReady`; after that the player's tutorial step picks the scene to load.
 */
#include "screens/title/first_scene.h"

#include "engine/ui/ui_tweens.h"
#include "foundation/scene_change.h"
#include "player/game_user_data.h"
#include "screens/title/title_text.h"

namespace drav {
namespace {

constexpr float BAR_SECONDS = 0.2f;

}  // namespace

void FirstScene::OnAwake() {
    _loadingBar->SetValue(0);
}

void FirstScene::OnStart() {
    Device::KeepScreenAwake();
    _txtTitle->SetText(TitleText("계속하려면 화면을 터치하세요.", "Touch the screen to continue."));
}

void FirstScene::UpdateLoadingBar(float value) {
    // Progress can arrive faster than the bar moves; without this, two tweens would pull the
    // slider towards different values.
    Tweens::Kill(*_loadingBar);
    Tweens::SliderValue(*_loadingBar, value, BAR_SECONDS);
}

void FirstScene::CompleteLogin() {
    _isReady = true;
    _txtTitle->Self().SetActive(true);
}

void FirstScene::OnClickStart() {
    if (!_isReady) return;
    // Step 0 leads to MainScene, any other step to Lobby.
    const bool isNewPlayer = GameUserData::Instance()->_userData.tutorial_step == 0;
    SceneChange::Instance()->LoadScene("First", isNewPlayer ? "MainScene" : "Lobby");
}

}  // namespace drav
