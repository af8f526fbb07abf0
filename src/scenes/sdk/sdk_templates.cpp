/*
 * Builds three popups in code, each on a canvas of its own, and registers the builders with
 * Resources under the names that callers ask for. Each builder gets its window and heading from
 * PopupCanvas, adds the popup's component to the root, and stores the widgets it makes in that
 * component's fields. The family policy popup and the wheel end with UseBuiltinTexts, which turns
 * the words already placed into keys, so it has to follow the last text. The common popup has
 * empty texts, skips that step and starts hidden.
 */
#include "scenes/sdk/sdk_templates.h"

#include "engine/storage/resources.h"
#include "online/features/builtin_localization.h"
#include "online/features/common_popup.h"
#include "online/features/cvs_spin.h"
#include "online/features/family_policy_popup.h"

namespace drav {
namespace {

using namespace Kit;
using namespace Velmora;

constexpr int POPUP_ORDER = 50;

// The dialog is switched on here, so that showing or hiding the popup is left to the active flag
// of `root`, the one that BuildCommonPopup clears.
Dialog PopupCanvas(Object& root, Vec2 size, const Caption& heading) {
    root.Add<Canvas>(POPUP_ORDER);
    const Dialog dialog = Popup(root, "Dialog", size, heading);
    dialog.root->SetActive(true);
    return dialog;
}

void BuildFamilyPolicyPopup(Object& root) {
    const Dialog dialog = PopupCanvas(root, {620, 560}, "How old are you?");
    auto& popup = root.Add<FamilyPolicyPopup>();

    Object* ask = popup._askPanel = Box(dialog.window, "Ask");
    Paragraph(ask, At(0, 165, 540, 80), "Please enter your age to continue.");
    InputField* age = Field(ask, "Age", At(0, 70, 240, 84), "Age");
    age->digitsOnly = true;
    age->maxLength = 3;
    age->onValueChanged.Add(&popup, &FamilyPolicyPopup::OnValueChangedAge);
    popup._btnAccept = TextButton(ask, "Accept", At(0, -55, 320, 100), Tone::Green, "Accept",
                                  {&popup, &FamilyPolicyPopup::OnClickAccept});
    // An empty field is no age, so the button starts disabled. The popup keeps it in _btnAccept
    // and hears of each edit through OnValueChangedAge.
    popup._btnAccept->SetInteractable(false);
    TextButton(ask, "Privacy", At(-140, -195, 264, 80), Tone::Blue, "Privacy policy",
               {&popup, &FamilyPolicyPopup::OnClickPrivercyPolicy});
    TextButton(ask, "Terms", At(140, -195, 264, 80), Tone::Blue, "Terms of use",
               {&popup, &FamilyPolicyPopup::OnClickTermOfUse});

    // Both panels lie in the same window and overlap, so this one has to start hidden.
    Object* deny = popup._denyPanel = Hidden(Box(dialog.window, "Deny"));
    Picture(deny, At(0, 135, 120, 120), "icons/lock");
    Paragraph(deny, At(0, -10, 520, 130), "Sorry, you are too young to play this game.", 30);
    TextButton(deny, "Exit", At(0, -180, 320, 100), Tone::Red, "Exit", {&popup, &FamilyPolicyPopup::OnClickExit});
    UseBuiltinTexts(root);
}

void BuildCommonPopup(Object& root) {
    const Dialog dialog = PopupCanvas(root, {600, 420}, "");
    auto& popup = root.Add<CommonPopup>();
    popup._txtTitle = dialog.heading;
    popup._txtDesc = Paragraph(dialog.window, Fill(44, 80, 44, 160), "", 30);

    Object* buttons = Row(dialog.window, At(Anchor::BOTTOM, 0, 90, 560, 100), 24);
    // The button and text fields come in by reference, so each call fills two fields of the popup.
    // The caption is made empty and then fetched as the button's child text, for the popup to
    // write later.
    const auto add = [&](const char* name, Tone tone, Ref<Button>& button, Ref<Text>& text) {
        button = TextButton(buttons, name, Sized(240, 100), tone, "");
        text = button->Self().GetInChildren<Text>();
    };
    add("Confirm", Tone::Yellow, popup._btnConfirm, popup._txtConfirm);
    add("No", Tone::Blue, popup._btnNo, popup._txtNo);
    add("Yes", Tone::Green, popup._btnYes, popup._txtYes);
    root.SetActive(false);
}

void BuildSpinWheel(Object& root) {
    const Dialog dialog = PopupCanvas(root, {600, 760}, "Lucky wheel");
    auto& spin = root.Add<CvsSpin>();
    // The eight values add up to 100. Raising one means lowering another by as much to keep that
    // total.
    spin._percentValue = {30, 5, 20, 1, 20, 4, 15, 5};

    // The slices run clockwise from the top, because a growing Z angle turns the wheel the other way.
    Object* wheel = spin._tsSpinImg = &Named("Wheel", Picture(dialog.window, At(0, 40, 440, 440), "ui/wheel"))->Self();
    for (int slice = 0; slice < spin._itemCnt; ++slice) {
        Object* spoke = Box(wheel, "Slice");
        // Half a slice is added to put the number in the middle of its slice. With eight slices,
        // slice 0 is turned by -22.5 degrees and slice 1 by -67.5. The label sits 145 above the
        // spoke's centre, so turning the spoke carries it round the wheel.
        spoke->SetLocalRotation(AngleAxis(-360.0f * (slice + 0.5f) / spin._itemCnt, FORWARD));
        Label(spoke, At(0, 145, 80, 60), std::to_string(slice + 1), 44);
    }
    Picture(dialog.window, At(0, 272, 64, 64), "icons/pointer")->Self().SetLocalRotation(AngleAxis(-90, FORWARD));
    spin._btnStart = TextButton(dialog.window, "Spin", At(Anchor::BOTTOM, 0, 100, 320, 100), Tone::Yellow, "Spin");
    spin._btnClose = CloseButton(dialog.window, {});
    UseBuiltinTexts(root);
}

}  // namespace

void RegisterSdkTemplates() {
    Resources::Register({"FamilyPolicyPopup", BuildFamilyPolicyPopup});
    Resources::Register({"CommonPopup", BuildCommonPopup});
    Resources::Register({"CvsSpin", BuildSpinWheel});
}

void UseBuiltinTexts(Kit::Parent parent) {
    // The words are read at the moment of the call. A text added below the parent afterwards gets
    // no localizer.
    parent.object.ForEachInChildren<Text>([](Text& text) { text.Self().Add<TextLocalizer>()._key = text.GetText(); });
}

}  // namespace drav
