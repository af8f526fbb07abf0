/*
 * Builds the title scene: the network object, the sound player, the resource registry, the loading
 * cover, the stage and finally the title screen. The screen's parts are linked by pointers set
 * here: the login component gets the title component and the error popup, and the widgets'
 * handlers lead back to the components.
 */
#include "scenes/title_scene.h"

#include "engine/device/device.h"
#include "engine/ui/ui_tweens.h"
#include "foundation/scene_change.h"
#include "player/drav_data.h"
#include "player/drav_network.h"
#include "scenes/art/title_stage.h"
#include "scenes/kit/kit.h"
#include "scenes/resource_registry.h"
#include "scenes/sound_player.h"
#include "screens/title/first_scene.h"
#include "screens/title/popup_login_error.h"
#include "screens/title/ui_login.h"

namespace drav {
namespace {

using namespace Kit;

// Above the order of 50 that the SDK popups use, so the loading cover also hides those.
constexpr int LOADING_ORDER = 100;

void BuildSceneChange() {
    Object* root = Root("SceneChange", LOADING_ORDER);
    auto& change = root->Add<SceneChange>();
    change.Loading = Hidden(Blocker(root, "Loading", INK));
    Rays(change.Loading, At(0, 90, 900, 900), Color::Hex(0x27325a));
    Picture(change.Loading, At(0, 90, 520, 260), "ui/logo");
    change.Loading_text = Label(change.Loading, At(0, -130, 300, 70), "0%", 48);
    // DravData is looked up when a label is stored, not while the scene is being built, so it need
    // not exist yet at this point.
    change.storeLabel = {&change, [](const std::string& label) { DravData::Instance()->_lastScene = label; }};
}

Popup_LoginError* BuildLoginError(Object* parent) {
    const Dialog dialog = Popup(parent, "Popup_LoginError", {600, 420}, "");
    auto& popup = dialog.root->Add<Popup_LoginError>();
    popup._title = dialog.heading;
    popup._desc = Paragraph(dialog.window, Fill(44, 80, 44, 160), "", 30);
    Button* confirm = TextButton(dialog.window, "Confirm", At(Anchor::BOTTOM, 0, 90, 280, 100), Tone::Yellow, "",
                                 {&popup, &Popup_LoginError::OnClickComfirm});
    // Heading, description and caption all start empty. The popup gets hold of each one, so the
    // words can depend on the error.
    popup._btnText = confirm->Self().GetInChildren<Text>();
    return &popup;
}

void BuildTitleScreen() {
    Object* root = Root("Title");
    auto& title = root->Add<FirstScene>();

    Picture(root, Fill(), "ui/vignette", INK);
    Object& logo = Picture(root, At(Anchor::TOP, 0, -180, 620, 310), "ui/logo")->Self();
    // Yoyo runs the tween forwards and then backwards, so one full swell to 1.04 and back takes
    // 3.2 seconds.
    Tweens::Scale(logo, Vec3(1.04f), 1.6f).SetEase(Ease::InOutSine).SetLoops(Tween::FOREVER, LoopType::Yoyo);

    title._txtTitle = Hidden(Named("Prompt", Label(root, At(Anchor::BOTTOM, 0, 140, 660, 60), "", 38)));
    Tweens::Fade(*title._txtTitle, 0.7f, 0.8f).SetEase(Ease::InOutSine).SetLoops(Tween::FOREVER, LoopType::Yoyo);
    title._loadingBar = Bar(root, At(Anchor::BOTTOM, 0, 84, 500, 30), GOLD);
    Label(root, At(Anchor::BOTTOM, 0, 38, 400, 32), "Ver " + Device::AppVersion(), 22, PALE);
    // The start button is a blocker over the whole screen, so a tap anywhere starts. The login
    // error popup is added to the root later and therefore lies above it; built earlier, its
    // Confirm button would be covered.
    Blocker(root, "Start")->Add<Button>().onClick.Add(&title, &FirstScene::OnClickStart);

    auto& login = root->Add<UILogin>();
    login._uiIntro = &title;
    login._loginErrorPopup = BuildLoginError(root);
}

}  // namespace

void BuildTitleScene() {
    Object::Create("DravNetwork").Add<DravNetwork>();
    BuildSoundPlayer();
    BuildResourceRegistry();
    BuildSceneChange();
    BuildTitleStage();
    BuildTitleScreen();
}

}  // namespace drav
