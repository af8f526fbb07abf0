/*
 * Builds the controls of the run and the tutorial that teaches them. BuildControls fills InGameUI
 * with the stick and the lit layers of the switches, and returns the two switch buttons, which
 * BuildTutorial passes to TutorialManager. Both use AddFeverButton, so the lesson's copy looks
 * like the real button and calls the same handler.
 */
#include "run/game_manager.h"
#include "run/hud/fever_button_view.h"
#include "run/hud/in_game_ui.h"
#include "run/hud/tutorial_manager.h"
#include "scenes/run/hud_parts.h"

namespace drav::Hud {
namespace {

using namespace Kit;

constexpr float FEVER_SIZE = 148;
// The real button, its copy in the lesson and the lesson's finger all take their position from
// here. They coincide as long as their parents cover the same area.
const Place FEVER_PLACE = At(Anchor::BOTTOM_RIGHT, -104, 190, FEVER_SIZE, FEVER_SIZE);

void AddButtonCaption(Parent button, const char* key) {
    Label(button, At(Anchor::BOTTOM, 0, -6, 140, 30), Loc(key), 22);
}

void AddFeverButton(Parent parent, InGameUI& ui) {
    Button* button = BareButton(parent, "Fever", FEVER_PLACE, {&ui, &InGameUI::OnClickFever});
    auto& view = button->Self().Add<FeverButtonView>();
    // Made before the discs and so behind them. The negative insets let the glow reach 70 beyond
    // the button on every side, to 288 across.
    view._ready = Hidden(Box(button, "Ready"));
    Animated(Picture(view._ready, Fill(-70), "ui/glow", FLAME), "fever_glow");
    Rays(view._ready, Fill(-56), GOLD);

    Picture(button, Fill(), "ui/disc_grey");
    view._fill = &RectTransform::Of(*Box(button, "Fill"));
    view._fill->clipsChildren = true;
    // The disc keeps its full size and hangs from the bottom of the clipping box, its centre 74
    // up. Lowering the box's top therefore cuts the disc instead of squashing it: at a height of
    // 74, just the lower half shows.
    Picture(view._fill, At(Anchor::BOTTOM, 0, FEVER_SIZE / 2, FEVER_SIZE, FEVER_SIZE), "ui/disc_yellow");
    Picture(button, At(0, 6, 96, 96), "icons/fever");
    AddButtonCaption(button, "Run_Fever");
}

/// Returns what shows while it is on; its parent is the button.
Object* AddSwitch(Object& canvas, const char* name, float height, std::string_view icon, const char* captionKey,
                  Callback<> onClick) {
    Button* button = BareButton(canvas, name, At(Anchor::BOTTOM_LEFT, 84, height, 100, 100), std::move(onClick));
    Picture(button, Fill(), "ui/disc_grey");
    // The lit layer comes between the grey disc and the icon, so showing it covers the grey while
    // the icon and the caption stay in front.
    Object* on = Hidden(Box(button, "On"));
    Animated(Picture(on, Fill(-40), "ui/glow", LIME), "fever_glow");
    Picture(on, Fill(), "ui/disc_green");
    Picture(button, At(0, 4, 64, 64), icon);
    AddButtonCaption(button, captionKey);
    return on;
}

/// The returned object stands at the middle of the button that the finger points at, which the finger leaves in view.
Object* AddFinger(Parent parent, Vec2 anchor, Vec2 position) {
    Object* tip = Box(parent, "Finger", At(anchor, position.x, position.y, 0, 0));
    // The picture is 120 high with its centre 88 above the tip, so its lower edge ends 28 above
    // the point.
    Picture(tip, At(0, 88, 120, 120), "icons/finger");
    return tip;
}

/// A speech box that lets presses through; returns its text, whose parent is the box.
Text* AddSpeech(Parent parent, const char* name, std::string_view icon, const Caption& words) {
    Image* box = Named(name, Picture(parent, At(0, 340, 664, 176), "ui/panel"));
    Picture(Well(box, At(Anchor::LEFT, 88, 2, 124, 124)), Fill(12), icon);
    Animated(box, "banner");
    // The icon's well ends 150 from the box's left edge, so the words start at 168 to stay clear
    // of it.
    return Paragraph(box, Fill(168, 18, 26, 20), words, 30, WHITE, Anchor::LEFT);
}

}  // namespace

AutoButtons BuildControls(Object& canvas, InGameUI& ui, GameManager& game) {
    // The stick's area fills the canvas except for 150 at the top, so it is built before the
    // buttons, which then lie in front of it.
    ui._joystic = &Hidden(Stick(canvas, "Movement", Fill(0, 150, 0, 0), {0, 210}))->Self();
    AddFeverButton(canvas, ui);
    ui._autoActiveImg = AddSwitch(canvas, "Auto", 116, "icons/auto", "Run_Auto", {&game, &GameManager::OnClickAuto});
    ui._autoFeverActiveImg =
        AddSwitch(canvas, "AutoFever", 256, "icons/auto_fever", "Run_AutoFever", {&ui, &InGameUI::OnClickFeverAuto});
    // InGameUI keeps the lit layers, but the tutorial needs the whole buttons, hence the step up
    // to each parent.
    return {ui._autoActiveImg->Parent(), ui._autoFeverActiveImg->Parent()};
}

void BuildTutorial(Object& canvas, InGameUI& ui, AutoButtons buttons) {
    Object& root = *Box(canvas, "Tutorial");
    auto& tutorial = root.Add<TutorialManager>();
    tutorial._autoBattleBtn = buttons.battle;
    tutorial._autoFeverBtn = buttons.fever;
    // Made first, so that the lesson, the dialogue and the finger all lie in front of it.
    tutorial._blocker = Hidden(Blocker(root, "Blocker"));

    // The backdrop covers the display, so it carries a fever button of its own.
    tutorial._feverBG = Hidden(Blocker(root, "FeverLesson", INK.WithAlpha(0.65f)));
    AddSpeech(tutorial._feverBG, "Speech", "icons/fever", Loc("Run_FeverLesson"));
    AddFeverButton(tutorial._feverBG, ui);
    Animated(AddFinger(tutorial._feverBG, FEVER_PLACE.anchorMin, FEVER_PLACE.position), "pointing");

    tutorial._dialogueText = AddSpeech(root, "Dialogue", "icons/info", "");
    // The box is hidden and not just its text, so the panel and its icon go too. AddSpeech
    // guarantees that the text's parent is the box.
    tutorial._dialogueRoot = Hidden(tutorial._dialogueText->Self().Parent());
    tutorial._fingerArrow = Hidden(AddFinger(root, Anchor::CENTER, {0, 0}));
}

}  // namespace drav::Hud
