/*
 * Builds the popups that deal with single items and with the size of the bag. BuildItemPopups
 * hands UIEquipManager the components of the item, stone and return popups, while
 * BuildInventoryPopups hands DravUi the root objects of its two. Shared parts are filled through
 * base classes: BuildRefund serves both popups that show a refund, and BuildItemDetails serves the
 * item popup here as well as the one in the fusion window.
 */
#include "scenes/lobby/lobby_parts.h"
#include "screens/equipment/inventory_popups.h"
#include "screens/equipment/popup_equip.h"
#include "screens/equipment/popup_rein_force.h"
#include "screens/equipment/refund_popups.h"
#include "screens/equipment/ui_equip_manager.h"
#include "screens/lobby/drav_ui.h"

namespace drav::LobbyParts {
namespace {

using namespace Kit;

// Amount returns only its label, so the icon is found by going up to the parent that the two share
// and taking the first Image there. This holds only for labels made by Amount.
Image* IconOf(const Text* amount) {
    return amount->Self().Parent()->GetInChildren<Image>();
}

// Fills the part that dismantling and returning have in common, down to a height of -124; the
// caller adds its own buttons below. The picture, the level and both amounts start empty.
void BuildRefund(const Dialog& dialog, RefundPopup& popup, const char* noteKey) {
    popup._imgBg = Picture(dialog.window, At(0, 160, 150, 150), "");
    popup._imgItem = Picture(popup._imgBg, At(0, 3, 112, 112), "");
    popup._txtLevel = Label(popup._imgBg, At(Anchor::BOTTOM, 0, 28, 124, 30), "", 24, WHITE, Anchor::RIGHT);
    Paragraph(dialog.window, At(0, 22, 520, 90), Loc(noteKey));

    Object* row = Row(dialog.window, At(0, -82, 540, 84), 20);
    // Each cell is kept as an object beside its label, so that it can be switched together with
    // its frame and icon. The two take 250 + 20 + 250 = 520 of the row's 540.
    popup._coinCell = &Named("Coins", Well(row, Sized(250, 84)))->Self();
    popup._txtCoin = Amount(popup._coinCell, Fill(), "icons/coin", "", 34);
    popup._reforceCell = &Named("Stones", Well(row, Sized(250, 84)))->Self();
    popup._txtReinforce = Amount(popup._reforceCell, Fill(), "", "", 34);
    // The stone's icon starts without a sprite, unlike the coin's, so the popup needs the image as
    // well as the label.
    popup._imgReinForce = IconOf(popup._txtReinforce);
}

Popup_DisassembleNoti* BuildDismantlePopup(Object& popups) {
    const Dialog dialog = Popup(popups, "DismantlePopup", {600, 600}, Loc("Equip_Dismantle"));
    auto& popup = dialog.root->Add<Popup_DisassembleNoti>();
    BuildRefund(dialog, popup, "Equip_DismantleQuestion");
    TextButton(dialog.window, "Close", At(-135, -212, 250, 100), Tone::Blue, Loc("Lobby_Cancel"),
               {&popup, &RefundPopup::OnClickClose});
    TextButton(dialog.window, "Confirm", At(135, -212, 250, 100), Tone::Red, Loc("Equip_Dismantle"),
               {&popup, &Popup_DisassembleNoti::OnClickConfirm});
    return &popup;
}

Popup_ItemReturn* BuildReturnPopup(Object& popups) {
    const Dialog dialog = Popup(popups, "ReturnPopup", {600, 600}, Loc("Equip_Returned"));
    auto& popup = dialog.root->Add<Popup_ItemReturn>();
    BuildRefund(dialog, popup, "Equip_ReturnedNote");
    TextButton(dialog.window, "Close", At(0, -212, 280, 100), Tone::Green, Loc("Lobby_Ok"),
               {&popup, &RefundPopup::OnClickClose});
    return &popup;
}

Popup_Equip* BuildItemPopup(Object& popups) {
    const Dialog dialog = Popup(popups, "ItemPopup", {620, 770}, "");
    Object* window = dialog.window;
    auto& popup = dialog.root->Add<Popup_Equip>();
    BuildItemDetails(dialog, popup);
    // Hangs from the grade picture, which exists only once BuildItemDetails has run.
    popup._effectLevel = Hidden(Effect(popup._imgGradeBg, 0, 0, "UI_LevelUp"));

    // The cost in coins, which is backed like the window, covers this for as long as there is a next level.
    Label(window, At(0, -186, 400, 44), Loc("Equip_MaxLevel"), 32, GOLD);
    // The strip spans the whole width of the costs, but only the coin cell is its child.
    popup._neededCoin = &Named("CoinCost", Solid(window, At(0, -186, 560, 76), NAVY))->Self();
    popup._txtReinforceCoin = Amount(Well(popup._neededCoin, At(145, 0, 270, 76)), Fill(), "icons/coin", "", 32);
    // A child of the window, not of the strip, so hiding the strip leaves it in place. It spans
    // -280 to -10 and would still cover the left half of the label for the highest level, so both
    // have to be hidden to show that label.
    popup._neededStone = &Named("StoneCost", Well(window, At(-145, -186, 270, 76)))->Self();
    popup._txtReinForceCount = Amount(popup._neededStone, Fill(), "", "", 32);
    popup._imgReinForce = IconOf(popup._txtReinForceCount);

    // The three buttons fill the row exactly: 104 + 216 + 216 and two gaps of 12 make 560. A wider
    // button or a fourth one needs new sizes.
    Object* buttons = Row(window, At(0, -300, 560, 104), 12);
    Button* dismantle =
        ThickButton(buttons, "Dismantle", Sized(104, 104), Tone::Red, {&popup, &Popup_Equip::OnClickDismantle});
    Picture(dismantle, At(0, 4, 60, 60), "icons/trash");
    popup._dismatleBtn = &dismantle->Self();
    Button* equip = TextButton(buttons, "Equip", Sized(216, 104), Tone::Blue, "", {&popup, &Popup_Equip::OnClickEquip});
    // TextButton returns the button, so its empty caption is fetched from the children for the
    // popup to fill.
    popup._txtBtn = equip->Self().GetInChildren<Text>();
    TextButton(buttons, "Enhance", Sized(216, 104), Tone::Yellow, Loc("Equip_Enhance"),
               {&popup, &Popup_Equip::OnClickReinForce});
    CloseButton(window, {&popup, &Popup_Equip::OnClickClose});
    // Built after the item popup's own root, so the question opens in front of it.
    popup._popupNoti = BuildDismantlePopup(popups);
    return &popup;
}

Popup_ReinForce* BuildStonePopup(Object& popups) {
    const Dialog dialog = Popup(popups, "StonePopup", {580, 420}, "");
    auto& popup = dialog.root->Add<Popup_ReinForce>();
    popup._txtTitle = dialog.heading;
    // Has the same centre as the stone's picture and must be added before it to shine from behind.
    Picture(dialog.window, At(0, 70, 260, 260), "ui/glow", SKY.WithAlpha(0.4f));
    popup._imgRein = Picture(dialog.window, At(0, 70, 140, 140), "");
    popup._txtReinCnt = Named("Count", Label(dialog.window, At(0, -40, 480, 44), "", 32, GOLD));
    popup._txtExplain = Paragraph(dialog.window, At(0, -122, 500, 90), "");
    CloseButton(dialog.window, {&popup, &Popup_ReinForce::OnClickClose});
    return &popup;
}

}  // namespace

// Works for any popup derived from ItemDetailsPopup, and must run before code that uses
// `_imgGradeBg` or the other fields set here. Places are measured from the top edge, so the window
// may be taller: 550 in the fusion popup, 770 in the item popup.
void BuildItemDetails(const Dialog& dialog, ItemDetailsPopup& popup) {
    popup._txtTitle = dialog.heading;
    popup._imgBorderBgBack = Picture(dialog.window, At(Anchor::TOP, 0, -158, 560, 192), "ui/round");
    // Inset by 5 on each side, so the picture behind shows as a rim around the band.
    Image* band = popup._imgBorderBgFront = Picture(popup._imgBorderBgBack, Fill(5), "ui/round");
    popup._imgGradeBg = Picture(band, At(Anchor::LEFT, 96, 0, 160, 160), "");
    popup._imgItem = Picture(popup._imgGradeBg, At(0, 4, 120, 120), "");
    popup._txtGrade = Label(band, At(90, 30, 330, 56), "", 44);
    popup._txtLevel = Named("Level", Label(band, At(90, -34, 330, 44), "", 32));
    // Reaches from 268 to 520 below the window's top, 14 under the band, which ends at 254.
    // Whatever a caller adds must start below 520.
    Image* well = Well(dialog.window, At(Anchor::TOP, 0, -394, 560, 252));
    popup._desc_1 = Named("Options", Paragraph(well, Fill(24, 20, 20, 16), "", 28, WHITE, Anchor::TOP_LEFT));
}

void BuildItemPopups(Object& popups, UIEquipManager& equipment) {
    // This call also adds the dismantling popup, so the order from back to front is item,
    // dismantling, stone, return.
    equipment._popupEquip = BuildItemPopup(popups);
    equipment._popupReinforce = BuildStonePopup(popups);
    equipment._scUiItmeReturn = BuildReturnPopup(popups);
}

void BuildInventoryPopups(Object& popups, DravUi& ui) {
    const Dialog expand = Popup(popups, "ExpandPopup", {600, 560}, Loc("Equip_Bag"));
    auto& offer = expand.root->Add<Popup_InventoryMax>();
    Picture(expand.window, At(0, 150, 130, 130), "icons/bag");
    Label(expand.window, At(0, 50, 520, 44), Loc("Equip_ExpandQuestion"), 30);
    Image* well = Well(expand.window, At(0, -48, 520, 100));
    // The current size stands to the left of the arrow and the next one to the right.
    offer._txtInventory = Label(well, At(-145, 0, 200, 50), "", 38);
    Picture(well, Sized(52, 52), "icons/arrow", GOLD);
    offer._nextInvetoey = Label(well, At(145, 0, 200, 50), "", 38);
    Button* buy = ThickButton(expand.window, "Buy", At(0, -188, 280, 104), Tone::Yellow,
                              {&offer, &Popup_InventoryMax::OnClickInventoryExpand});
    offer._coin = Amount(buy, FACE, "icons/jewel", "", 38);
    CloseButton(expand.window, {&offer, &Popup_InventoryMax::OnClickClose});
    ui._popupInventoryMax = expand.root;

    const Dialog full = Popup(popups, "FullPopup", {600, 520}, Loc("Equip_Bag"));
    auto& notice = full.root->Add<Popup_InventoryFull>();
    // The notice is a child of the bag's picture, so its place is counted from the middle of the
    // bag and it moves with it.
    Picture(Picture(full.window, At(0, 130, 130, 130), "icons/bag"), At(46, 40, 52, 52), "icons/notice");
    Paragraph(full.window, At(0, -20, 520, 140), Loc("Equip_BagFull"), 30);
    TextButton(full.window, "Close", At(0, -172, 280, 100), Tone::Green, Loc("Lobby_Ok"),
               {&notice, &Popup_InventoryFull::OnClickClose});
    ui._popupInventoryFull = full.root;
}

}  // namespace drav::LobbyParts
