/*
 * Builds the home page of the lobby: a sky with drifting clouds, the chapter map, the start button
 * with its energy cost, and the survey and exit popups. BuildHomePanel adds UILobby to the panel
 * first, because the helpers bind clicks to it and fill its fields.
 */
#include "engine/tween/tween.h"
#include "scenes/lobby/lobby_parts.h"
#include "screens/lobby/popup_exit_game.h"
#include "screens/lobby/survey_popup.h"
#include "screens/lobby/ui_lobby.h"

namespace drav::LobbyParts {
namespace {

using namespace Kit;

void BuildClouds(Object& panel) {
    struct Cloud {
        float x, y, width, alpha, drift, seconds;
    };
    // `drift` is the sideways travel and `seconds` the time for one way: the first cloud goes from
    // -250 to -200 in 9 seconds and back in 9 more. The four times share no factor, so the whole
    // pattern repeats only after 18018 seconds.
    constexpr Cloud CLOUDS[] = {{-250, 230, 170, 0.22f, 50, 9},
                                {250, 290, 130, 0.18f, -40, 7},
                                {235, -110, 210, 0.4f, -60, 11},
                                {-215, -200, 250, 0.5f, 60, 13}};
    for (const Cloud& cloud : CLOUDS) {
        Image* image =
            Picture(panel, At(cloud.x, cloud.y, cloud.width, cloud.width), "lobby/cloud", WHITE.WithAlpha(cloud.alpha));
        Tweens::LocalMove(image->Self(), {cloud.x + cloud.drift, cloud.y, 0}, cloud.seconds)
            .SetEase(Ease::InOutSine)
            .SetLoops(Tween::FOREVER, LoopType::Yoyo);
    }
}

Object* BuildStartButton(Object& panel, UILobby& home) {
    // The button has no caption of its own, which leaves its face free for two lines: the label at
    // 28 and the cost at -30.
    Button* start =
        ThickButton(panel, "Start", At(0, -376, 420, 150), Tone::Yellow, {&home, &UILobby::OnClickStartGame});
    Label(start, At(0, 28, 360, 64), Loc("Lobby_Start"), 56);
    home._energyCost = Amount(start, At(0, -30, 200, 44), "icons/energy", "");
    return &start->Self();
}

Object* BuildExitPopup(Object& popups) {
    const Dialog dialog = Popup(popups, "ExitPopup", {580, 360}, Loc("Lobby_ExitTitle"));
    auto& popup = dialog.root->Add<Popup_ExitGame>();
    Paragraph(dialog.window, At(0, 45, 500, 110), Loc("Lobby_ExitQuestion"), 32);
    TextButton(dialog.window, "Close", At(-130, -96, 240, 96), Tone::Blue, Loc("Lobby_Cancel"),
               {&popup, &Popup_ExitGame::OnClickClose});
    TextButton(dialog.window, "Quit", At(130, -96, 240, 96), Tone::Red, Loc("Lobby_Exit"),
               {&popup, &Popup_ExitGame::OnClickExit});
    return dialog.root;
}

}  // namespace

void BuildHomePanel(Object& panel, Object& popups) {
    auto& home = panel.Add<UILobby>();
    // The sky comes first and the map after the clouds, so the clouds pass behind the map.
    Picture(panel, Fill(), "lobby/sky");
    BuildClouds(panel);
    home._mapImg = &Picture(panel, At(0, 36, 640, 640), "lobby/chapter_map")->Self();
    Ribbon(panel, At(0, 440, 400, 88), Loc("Lobby_Chapter"));
    Label(panel, At(0, 362, 640, 56), Loc("Lobby_ChapterName"), 44, GOLD);
    home._startButton = BuildStartButton(panel, home);
    home._uid = Label(panel, At(Anchor::BOTTOM_LEFT, 166, 24, 300, 28), "", 22, WHITE, Anchor::LEFT);

    home._surveyPopup = BuildSurvey(popups);
    home._exitPopup = BuildExitPopup(popups);
}

}  // namespace drav::LobbyParts
