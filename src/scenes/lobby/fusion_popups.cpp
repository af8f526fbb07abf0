/*
 * Builds the fusion window, its item details popup and its result screen as object trees, and
 * wires their widgets into the popup components. BuildFusionPopups is the way in: it adds
 * Popup_Fusion to the dialog, fills its fields as the window grows, then builds the other two
 * popups and stores them in it, so that UIEquipManager reaches all three through `_scUiFusion`.
 * Later siblings lie in front, so the order of the calls is also the order of the layers.
 */
#include "engine/animation/animator.h"
#include "foundation/ui_popup_scaler.h"
#include "scenes/lobby/lobby_parts.h"
#include "screens/equipment/item_details_popup.h"
#include "screens/equipment/popup_fusion.h"
#include "screens/equipment/popup_fusion_result.h"
#include "screens/equipment/ui_equip_manager.h"

namespace drav::LobbyParts {
namespace {

using namespace Kit;

/// The names are those that the clip "fusion" moves.
void BuildForge(Object* window, Popup_Fusion& fusion) {
    // `x` is the distance from the middle of the forge, `frame` the side of the square well behind
    // the slot.
    struct Slot {
        const char* name;
        float x, frame;
    };
    // The index is shared with `_trFusionSlot` and `_btnSlotItemData`, with the main item at 0, so
    // SLOT_COUNT must not exceed the number of entries.
    constexpr Slot SLOTS[] = {{"Main", 0, 168}, {"Material1", -210, 140}, {"Material2", 210, 140}};

    Object* forge = Box(window, "Forge", At(0, 390, 0, 0));
    Picture(forge, Sized(420, 300), "ui/glow", FLAME.WithAlpha(0.45f));
    Object* trimmings = Box(forge, "Trimmings", Sized(0, 0));
    for (const Slot& slot : SLOTS) {
        Picture(Well(trimmings, At(slot.x, 0, slot.frame, slot.frame)), Sized(72, 72), "icons/fusion",
                PALE.WithAlpha(0.2f));
        // The factor sets the plus midway between two facing edges: the main frame ends at 84, a
        // material's begins at 210 - 70 = 140, and 210 * 0.535 is about 112. The main slot, at 0,
        // gets no plus.
        if (slot.x != 0) Picture(trimmings, At(slot.x * 0.535f, 0, 40, 40), "icons/plus", GOLD);
    }
    // Runs backwards so that the main holder is added last and lies over the materials wherever
    // they overlap.
    for (int i = Popup_Fusion::SLOT_COUNT - 1; i >= 0; --i) {
        const Slot& slot = SLOTS[i];
        Object* holder = Box(forge, slot.name, At(slot.x, 0, CELL_SIZE, CELL_SIZE));
        fusion._trFusionSlot[i] = Box(holder, "Content");
        // The button's centre stays 6 inside the upper right corner of the frame: 84 - 6 = 78 for
        // the main slot, 70 - 6 = 64 for a material.
        const float corner = slot.frame / 2 - 6;
        fusion._btnSlotItemData[i] = Hidden(BareButton(holder, "Info", At(corner, corner, 80, 80)));
        Picture(fusion._btnSlotItemData[i], Sized(48, 48), "icons/info");
    }
    Hidden(Named("Gathering", Effect(forge, 0, 0, "UI_Gathering")));
    Hidden(Named("Flare", Picture(forge, Sized(620, 620), "ui/glow", Color::Hex(0xfff6c0))));

    fusion._fusionAnim = &forge->Add<Animator>(AnimatorController::Load("fusion"));
    fusion._fusionAnim->EventHandler.Add(&fusion, &Popup_Fusion::OnAnimEvent_Fusion);
}

Popup_FusionItemInfo* BuildInfoPopup(Object& popups) {
    // The title is empty because BuildItemDetails hands the heading to the popup as a label; the
    // details take 520 of the 550.
    const Dialog dialog = Popup(popups, "FusionInfoPopup", {620, 550}, "");
    auto& popup = dialog.root->Add<Popup_FusionItemInfo>();
    BuildItemDetails(dialog, popup);
    CloseButton(dialog.window, {&popup, &Popup_FusionItemInfo::OnClickClose});
    return &popup;
}

/// Returns the label of the row's name.
Text* BuildComparison(Image* table, float y, const Caption& name, Ref<Text>& before, Ref<Text>& after) {
    before = Label(table, At(Anchor::TOP, 50, y, 100, 44), "", 32, PALE);
    Picture(table, At(Anchor::TOP, 128, y, 40, 40), "icons/arrow", GOLD);
    after = Label(table, At(Anchor::TOP, 208, y, 100, 44), "", 36, LIME);
    return Label(table, At(Anchor::TOP, -130, y, 240, 44), name, 30, WHITE, Anchor::LEFT);
}

Popup_FusionResult* BuildResultPopup(Object& popups) {
    Object& root = BuildRevealScreen(popups, "FusionResult");
    auto& popup = root.Add<Popup_FusionResult>();
    Object& stage = *Box(root, "Stage");
    stage.Add<UIPopupScaler>();
    // With 270 the name lands at 106 and the grade at 50. The grade's lower edge, 28, just clears
    // the table, whose top is at -160 + 165 = 5.
    BuildItemReveal(stage, stage, 270, popup);
    Ribbon(stage, At(0, 500, 520, 88), Loc("Fusion_Success"));

    Image* table = Panel(stage, At(0, -160, 600, 330));
    BuildComparison(table, -60, Loc("Fusion_MaxLevel"), popup._txtPreMaxLv, popup._txtCurrentMaxLv);
    popup._mainValueDesc = BuildComparison(table, -124, "", popup._txtPrePower, popup._txtCurrentPower);
    popup._desc_1 = Named("Options", Paragraph(table, Fill(50, 176, 40, 24), "", 28, WHITE, Anchor::TOP_LEFT));
    TextButton(stage, "Close", At(0, -430, 300, 110), Tone::Green, Loc("Lobby_Ok"),
               {&popup, &ItemRevealPopup::OnClickClose});
    return &popup;
}

}  // namespace

void BuildFusionPopups(Object& popups, UIEquipManager& equipment) {
    const Dialog dialog = Popup(popups, "FusionPopup", {712, 1130}, Loc("Fusion_Title"));
    Object* window = dialog.window;
    auto& fusion = dialog.root->Add<Popup_Fusion>();
    equipment._scUiFusion = &fusion;

    ScrollView* list = ScrollGrid(Well(window, At(0, -211, 676, 668)), Fill(0, 5, 0, 4), Vec2(CELL_SIZE), 8);
    fusion._trCellParent = &list->content->Self();
    fusion._explanationFuision = Named("Guidance", Label(window, At(0, 268, 640, 40), ""));
    // The real button covers its ghost once three items are chosen.
    const Place fuseButton = At(0, 188, 320, 100);
    Image* ghost = Picture(window, fuseButton, "ui/button_grey");
    ghost->GetRect().tint.a = 0.3f;
    Label(ghost, FACE, Loc("Fusion_Fuse"), 35);
    fusion._btnFusion = &TextButton(window, "Fuse", fuseButton, Tone::Yellow, Loc("Fusion_Fuse"),
                                    {&fusion, &Popup_Fusion::OnClickFusion})
                             ->Self();
    BuildForge(window, fusion);
    fusion._btnClose = &CloseButton(window, {&fusion, &Popup_Fusion::OnClickClose})->Self();
    // The window is as wide as the screen, so its button cannot hang over the corner.
    RectTransform::Of(*fusion._btnClose).SetAnchoredX(-48);
    // Added after the window, so while it is active it lies over everything in the dialog, the
    // close button included.
    fusion._inputBlocker = Blocker(dialog.root, "InputBlocker");

    fusion._popupItemInfo = BuildInfoPopup(popups);
    fusion._popupResult = BuildResultPopup(popups);
}

}  // namespace drav::LobbyParts
