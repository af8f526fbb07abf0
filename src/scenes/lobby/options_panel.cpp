/*
 * Builds the options page: switches for sound and music, buttons for language, terms and privacy,
 * and two lines for the player's id and the version. Each row is a card from Setting, onto which
 * BuildSwitch, BuildLink or a text button puts its control at the same place. Clicks go to
 * UIOptionManager, which is added first and receives the widgets that change; the language popup
 * has a component of its own.
 */
#include "scenes/lobby/lobby_parts.h"
#include "screens/lobby/popup_language.h"
#include "screens/lobby/ui_option_manager.h"

namespace drav::LobbyParts {
namespace {

using namespace Kit;

// Spans 234 to 22 from the card's right edge. The name in Setting ends 250 from that edge, which
// leaves 16 between them; a wider control needs a shorter name.
const Place CONTROL = At(Anchor::RIGHT, -128, 3, 212, 88);

/// A card with an icon and a name; its control goes at `CONTROL`.
Image* Setting(Object& list, std::string_view icon, const char* key) {
    Image* card = Card(list, Sized(660, 132));
    Picture(card, At(Anchor::LEFT, 66, 3, 72, 72), icon);
    Label(card, Fill(124, 0, 250, 6), Loc(key), 32, WHITE, Anchor::LEFT);
    return card;
}

// The two looks are full faces laid over one button, and the references are the manager's own
// fields, set here. Exactly one look should be active: with both on, the grey one, added later,
// hides the green one.
void BuildSwitch(Image* card, std::string name, Callback<> onClick, Ref<Object>& onLook, Ref<Object>& offLook) {
    Button* button = BareButton(card, std::move(name), CONTROL, std::move(onClick));
    onLook = &Picture(button, Fill(), "ui/button_green")->Self();
    Label(onLook, FACE, Loc("Option_On"), 30);
    offLook = &Picture(button, Fill(), "ui/button_grey")->Self();
    Label(offLook, FACE, Loc("Option_Off"), 30);
}

void BuildLink(Image* card, std::string name, Callback<> onClick) {
    Picture(ThickButton(card, std::move(name), CONTROL, Tone::Blue, std::move(onClick)), At(0, 4, 48, 48),
            "icons/arrow");
}

Object* BuildLanguagePopup(Object& popups) {
    struct Choice {
        const char *name, *flag;
    };
    // Each name serves three times: as the name of the button, as the key of its label and as the
    // argument of the click. Changing one therefore changes what OnCliCkLanguage receives.
    constexpr Choice CHOICES[] = {{"Korean", "icons/flag_korean"}, {"English", "icons/flag_english"}};

    const Dialog dialog = Popup(popups, "LanguagePopup", {580, 340}, Loc("Option_Language"));
    auto& popup = dialog.root->Add<Popup_Language>();
    // Green comes first and grey second; the popup gets the sprites and the button images
    // separately, so that it can swap the faces.
    popup._sprOnOff = {Sprite("ui/button_green"), Sprite("ui/button_grey")};
    Object* row = Row(dialog.window, Fill(0, 50, 0, 10), 24);
    for (std::size_t i = 0; i < std::size(CHOICES); ++i) {
        const char* name = CHOICES[i].name;
        Button* button = ThickButton(row, name, Sized(240, 210), Tone::Grey,
                                     {&popup, [&popup, name] { popup.OnCliCkLanguage(name); }});
        Picture(button, At(0, 32, 140, 98), CHOICES[i].flag);
        Label(button, At(0, -52, 200, 44), Loc(name), 32);
        // Follows the order of CHOICES, so `_imgCountry` needs room for as many entries.
        popup._imgCountry[i] = button->Self().Get<Image>();
    }
    CloseButton(dialog.window, {&popup, &Popup_Language::OnClickClose});
    return dialog.root;
}

}  // namespace

void BuildOptionsPanel(Object& panel, Object& popups) {
    auto& options = panel.Add<UIOptionManager>();
    Solid(panel, Fill(), BACKDROP);
    Ribbon(panel, At(0, 440, 400, 88), Loc("Lobby_Options"));

    // The list is 1028 - 144 - 120 = 764 high. Five cards of 132 with gaps of 14 take 716; a sixth
    // would need 862 and run into the lines below.
    Object& list = *Column(panel, Fill(0, 144, 0, 120), 14);
    BuildSwitch(Setting(list, "icons/sound", "Option_Sound"), "Sound", {&options, &UIOptionManager::OnClickSound},
                options._soundOn, options._soundOff);
    BuildSwitch(Setting(list, "icons/music", "Option_Music"), "Music", {&options, &UIOptionManager::OnClickBGM},
                options._bgmOn, options._bgmOff);
    // The caption is left empty and its label kept below, since it shows the language in use.
    Button* language = TextButton(Setting(list, "icons/language", "Option_Language"), "Language", CONTROL, Tone::Blue,
                                  "", {&options, &UIOptionManager::OnClickPopupLanguage});
    options._txtLanguage = language->Self().GetInChildren<Text>();
    BuildLink(Setting(list, "icons/document", "Option_Terms"), "Terms", {&options, &UIOptionManager::OnClickService});
    BuildLink(Setting(list, "icons/shield", "Option_Privacy"), "Privacy", {&options, &UIOptionManager::OnClickPrivacy});

    options._uid = Label(panel, At(0, -410, 600, 32), "", 24, PALE);
    options._version = Label(panel, At(0, -450, 600, 32), "", 24, PALE);
    options._popupLanguage = BuildLanguagePopup(popups);
}

}  // namespace drav::LobbyParts
