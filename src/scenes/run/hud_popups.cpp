/*
 * Builds the dialogs of the run: pause, revival, result, the retry at a chapter's end, and the
 * choice of an ability. A builder opens a window with Popup, adds the component that runs it,
 * stores the changing pieces in that component and binds the buttons to it or to InGameUI. Pause
 * and result share AddLoot. The ability choice is separate: it reports to a SelectManager and not
 * to InGameUI.
 */
#include "engine/animation/animator.h"
#include "foundation/sound_manager.h"
#include "player/drav_data.h"
#include "run/hud/in_game_ui.h"
#include "run/hud/select_cell.h"
#include "run/hud/ui_end_retry.h"
#include "run/hud/ui_pause.h"
#include "run/hud/ui_result.h"
#include "run/hud/ui_revival.h"
#include "run/select_manager.h"
#include "scenes/run/hud_parts.h"
#include "tables/local_data_reader.h"

namespace drav::Hud {
namespace {

using namespace Kit;

constexpr int ABILITY_CARDS = 3;
constexpr float LIST_WIDTH = 604;
// Four of these fit across a list: 4 x 138 plus three gaps of 8 make 576, within the 596 that
// remain inside the well's margins. A fifth would not fit.
constexpr Vec2 CELL{138, 160};
// Below the frame, the name gets 32 of height here against 56 in a loot cell, so an ability's name
// has room for about one line and an item's for two.
constexpr Vec2 ABILITY_CELL{138, 136};

/// A framed icon over a name.
struct Tile {
    Image* frame;
    Image* icon;
    Text* name;

    Tile(Object& cell, std::string_view sprite, const Caption& caption, Vec2 size = CELL) {
        Put(cell, Sized(size.x, size.y));
        frame = Card(cell, At(Anchor::TOP, 0, -52, 104, 104));
        icon = Picture(frame, Fill(12, 9, 12, 15), sprite);
        name = Paragraph(cell, Fill(-3, 105, -3, -1), caption, 22, PALE, Anchor::TOP);
    }

    // Adds an empty label in the frame's lower part, aligned right, for a count, a level or an
    // amount. It is a separate call because ability cells have none.
    Text* AddCorner() const { return Label(frame, At(Anchor::BOTTOM, 0, 20, 88, 30), "", 24, WHITE, Anchor::RIGHT); }
};

// Runs as a template's builder, so it sets up the layout and the pointers and leaves icon and name
// empty for `SelectCell` to receive.
void BuildSkillCell(Object& root) {
    const Tile tile(root, "", "", ABILITY_CELL);
    auto& cell = root.Add<SelectCell>();
    cell._icon = tile.icon;
    cell._txtExplanate = tile.name;
}

void BuildStoneCell(Object& root) {
    const Tile tile(root, "", "");
    auto& cell = root.Add<UIAcquiredStone>();
    cell._itemIcon = tile.icon;
    cell._itemName = tile.name;
    cell._itemCount = tile.AddCorner();
}

void BuildItemCell(Object& root) {
    const Tile tile(root, "", "");
    auto& cell = root.Add<UIAcquiredItem>();
    // Unlike a stone's cell, this one also hands over its frame, as the piece that stands for the
    // item's grade.
    cell._bgGrade = tile.frame;
    cell._itemIcon = tile.icon;
    cell._itemName = tile.name;
    cell._itemLevel = tile.AddCorner();
}

struct List {
    Object* cells;
    Object* emptyNote;
};

/// A heading, and under it a scrolling grid that begins `top` below the window's upper edge. Choose a height that
/// cuts through a row, so that a long list is seen to go on.
List AddList(Object& window, float top, float height, Vec2 cell, const char* headingKey, const char* emptyKey) {
    // The heading is centred 24 above the list and is 40 high, so it takes up the space from 4 to
    // 44 above it. `top` must leave that much free below whatever comes before: in the pause
    // window the first list ends at 436 and the second begins at 494, so its heading starts at
    // 450.
    Label(window, At(Anchor::TOP, 0, 24 - top, LIST_WIDTH - 16, 40), Loc(headingKey), 28, GOLD, Anchor::LEFT);
    Image* well = Well(window, At(Anchor::TOP, 0, -top - height / 2, LIST_WIDTH, height));
    // `cells` is the content that scrolls, not the view around it, so cells added there move with
    // the list. The note is a child of the well, so it stays in place.
    return {&ScrollGrid(well, Fill(4), cell, 8)->content->Self(),
            &Label(well, Fill(20), Loc(emptyKey), 26, PALE)->Self()};
}

// Takes the part that UIPause and UIResult have in common, so both windows list the loot in the
// same way and differ just in place and height.
void AddLoot(LootPopup& popup, Object& window, float top, float height) {
    const List list = AddList(window, top, height, CELL, "Run_Loot", "Run_NoLoot");
    popup._itemParent = list.cells;
    popup._noLoot = list.emptyNote;
    popup._stoneCellPrefab = Template("LootStone", BuildStoneCell);
    popup._itemCellPrefab = Template("LootItem", BuildItemCell);

    // The coins are built straight into the list and not from a template, since there is one such
    // cell. As the first child it comes ahead of cells added later.
    Object& coins = list.cells->AddChild("LootCoins");
    popup._acquiredCoin = &coins.Add<UIAcquiredGold>();
    // The Tile is a temporary; the amount's label outlives it as a child of the coins' cell.
    popup._acquiredCoin->_amount = Tile(coins, "icons/coin", Loc("Coin")).AddCorner();
}

Place FootButton(float x) {
    // With x at -154 and 154, two buttons of 284 leave a gap of 24 between them and 34 to the
    // edges of a 660 wide window.
    return At(Anchor::BOTTOM, x, 84, 284, 104);
}

UIPause* BuildPause(Object& canvas, InGameUI& ui) {
    const Dialog dialog = Popup(canvas, "PausePopup", {660, 1100}, Loc("Run_Paused"));
    auto& pause = dialog.root->Add<UIPause>();
    // Inside its margins the list is 328 high. Two rows of 136, each with a gap of 8, take 288, so
    // 40 of a third row stay visible. The loot below works out alike: 380 less 2 x 168 leaves 44.
    const List skills = AddList(*dialog.window, 100, 336, ABILITY_CELL, "Run_Abilities", "Run_NoAbilities");
    pause._skillParent = skills.cells;
    pause._noSkills = skills.emptyNote;
    pause._skillCellPrefab = Template("LearnedAbility", BuildSkillCell);
    AddLoot(pause, *dialog.window, 494, 388);

    Label(dialog.window, At(Anchor::BOTTOM, 0, 180, LIST_WIDTH, 36), Loc("Run_LeaveNote"), 24, PALE);
    TextButton(dialog.window, "Lobby", FootButton(-154), Tone::Red, Loc("Run_Leave"), {&ui, &InGameUI::OnOnClickLobby});
    // Resume and the close button share one handler, so both ways back into the run do the same.
    TextButton(dialog.window, "Resume", FootButton(154), Tone::Green, Loc("Run_Resume"),
               {&pause, &UIPause::OnClickClose});
    CloseButton(dialog.window, {&pause, &UIPause::OnClickClose});
    return &pause;
}

UIRevival* BuildRevival(Object& canvas) {
    const Dialog dialog = Popup(canvas, "RevivalPopup", {580, 720}, Loc("Run_Continue"));
    auto& revival = dialog.root->Add<UIRevival>();
    // A box without size gives the rays, the heart and the timer one common centre. The timer is a
    // child of the box and not of the heart, so the heartbeat clip does not move it.
    Object* heart = Box(dialog.window, "Heart", At(Anchor::TOP, 0, -210, 0, 0));
    Rays(heart, Sized(340, 340), CRIMSON.WithAlpha(0.55f));
    Animated(Picture(heart, Sized(230, 230), "icons/heart"), "heartbeat");
    revival._timer = Named("Timer", Label(heart, At(0, 8, 160, 110), "", 84));
    Paragraph(dialog.window, At(Anchor::TOP, 0, -392, 500, 84), Loc("Run_ContinueNote"), 28, PALE);

    // Both ways to revive use this place and would overlap if shown together, so UIRevival gets a
    // pointer to each button and can show one and hide the other.
    const Place accept = At(Anchor::BOTTOM, 0, 204, 440, 116);
    Button* ad = ThickButton(dialog.window, "ReviveAd", accept, Tone::Green, {&revival, &UIRevival::OnClickRevivalAD});
    Amount(ad, FACE, "icons/ad", Loc("Run_ReviveAd"), 36);
    revival._adBtn = &ad->Self();

    Button* jewel =
        ThickButton(dialog.window, "ReviveJewel", accept, Tone::Yellow, {&revival, &UIRevival::OnClickRevivalJewel});
    Label(jewel, Fill(40, 6, 200, 14), Loc("Run_Revive"), 40);
    revival._jewelPrice = Named("Price", Amount(jewel, Fill(230, 6, 30, 14), "icons/jewel", "", 40));
    revival._jewelBtn = &jewel->Self();

    // A positive height from the top edge puts the jewel count above the window, its centre 90
    // over the edge.
    revival._jewelCnt = &Well(dialog.window, At(Anchor::TOP, 0, 90, 220, 64))->Self();
    revival._txtJewelCnt = Named("Jewels", Amount(revival._jewelCnt, Fill(), "icons/jewel", ""));
    TextButton(dialog.window, "Cancel", At(Anchor::BOTTOM, 0, 80, 300, 88), Tone::Blue, Loc("Run_NoThanks"),
               {&revival, &UIRevival::OnClickCancel});
    return &revival;
}

UIResult* BuildResult(Object& canvas, InGameUI& ui) {
    const Dialog dialog = Popup(canvas, "ResultPopup", {660, 720}, "");
    // The window moves down to make room for the crown or the skull. It is 720 high, so its upper
    // edge comes to 230, while the crown's lower edge is at 280 and the skull's at 285.
    RectTransform::Of(*dialog.window).SetAnchoredPosition({0, -130});
    auto& result = dialog.root->Add<UIResult>();

    // The clips show one set of these or the other.
    Object* ribbon = dialog.heading->Self().Parent();
    Named("WinTitle", Hidden(Label(ribbon, Fill(52, 6, 52, 16), Loc("Run_Victory"), 44, GOLD)));
    Named("LoseTitle", Hidden(Label(ribbon, Fill(52, 6, 52, 16), Loc("Run_Defeat"), 44)));
    Object* win = Hidden(Box(dialog.root, "Win", At(0, 400, 0, 0)));
    Rays(win, Sized(640, 640), GOLD.WithAlpha(0.6f));
    Named("Crown", Picture(win, Sized(240, 240), "icons/crown"));
    Effect(win, 0, 0, "FX_Confetti");
    // The rays are 640 across and would cover the window, since the box was made after it. As
    // first child it lies behind. The skull keeps its place in front.
    win->SetSiblingIndex(0);
    Named("Skull", Hidden(Picture(dialog.root, At(0, 390, 210, 210), "icons/skull")));
    result._anim = Animated(dialog.root, "run_result")->Get<Animator>();
    // The clip sets the moment of each sound, and the event's text is passed on as the sound's
    // name. The lambda captures nothing, so it holds no reference to locals of this function.
    result._anim->EventHandler.Add(&result,
                                   [](const AnimationEvent& sound) { SoundManager::Instance()->PlaySFX(sound.text); });

    AddLoot(result, *dialog.window, 116, 416);
    TextButton(dialog.window, "Lobby", FootButton(-154), Tone::Blue, Loc("Run_Lobby"),
               {&ui, &InGameUI::OnOnClickLobby});
    result._btnRestart =
        ThickButton(dialog.window, "Replay", FootButton(154), Tone::Yellow, {&ui, &InGameUI::OnClickRestart});
    Label(result._btnRestart, Fill(22, 6, 100, 14), Loc("Run_Replay"), 36);
    // The price is read once, while the display is built, so the chapter must have been selected
    // by then. Without a spec for it, the button is still made but shows no energy cost.
    if (const ChapterSpec* chapter = LocalDataReader::GetChapterSpec(DravData::Instance()->_selectedChapter)) {
        Amount(result._btnRestart, Fill(180, 6, 18, 14), "icons/energy", std::to_string(chapter->EnergyCost), 32);
    }
    return &result;
}

UIChapterEndRetry* BuildEndRetry(Object& canvas, InGameUI& ui) {
    const Dialog dialog = Popup(canvas, "EndRetryPopup", {600, 760}, Loc("Run_EndFailedTitle"));
    auto& retry = dialog.root->Add<UIChapterEndRetry>();
    Object* loot = Box(dialog.window, "Loot", At(Anchor::TOP, 0, -220, 0, 0));
    Rays(loot, Sized(320, 320), SKY.WithAlpha(0.45f));
    Picture(loot, Sized(200, 200), "icons/bag");
    // Left empty here; the component fills it through `_note`.
    retry._note = Named("Note", Paragraph(dialog.window, At(Anchor::TOP, 0, -410, 520, 120), "", 30));

    // This window has no close button: the ways on are to retry or to leave, and InGameUI handles
    // both.
    retry._btnRetry = TextButton(dialog.window, "Retry", At(Anchor::BOTTOM, 0, 204, 440, 116), Tone::Yellow,
                                 Loc("Run_TryAgain"), {&ui, &InGameUI::OnClickRetryChapterEnd});
    Label(dialog.window, At(Anchor::BOTTOM, 0, 130, 540, 36), Loc("Run_EndLeaveNote"), 24, PALE);
    TextButton(dialog.window, "Lobby", At(Anchor::BOTTOM, 0, 60, 300, 88), Tone::Red, Loc("Run_Leave"),
               {&ui, &InGameUI::OnOnClickLobby});
    return &retry;
}

// Numbers start at 1 and the middle one gets x = 0: with three cards, (3 + 1) / 2 is 2, so they
// stand at -230, 0 and 230. Slots are 216 wide, which leaves gaps of 14.
SelectCell* AddAbilityCard(Object& panel, int number) {
    // The clip moves the slot, which leaves the card free to bounce under the finger.
    const float x = 230 * (static_cast<float>(number) - (ABILITY_CARDS + 1) / 2.0f);
    Object* slot = Box(panel, fmt::format("Slot{}", number), At(x, 20, 216, 380));
    Button* card = BareButton(slot, fmt::format("Card{}", number), Fill());
    Picture(card, Fill(), "ui/panel");
    Picture(card, Fill(-1), "ui/outline", GOLD);
    Picture(card, At(Anchor::TOP, 0, -132, 230, 230), "ui/glow", SKY.WithAlpha(0.55f));

    auto& cell = card->Self().Add<SelectCell>();
    cell._icon = Picture(card, At(Anchor::TOP, 0, -132, 156, 156), "");
    cell._txtExplanate = Paragraph(Well(card, At(Anchor::BOTTOM, 0, 76, 184, 112)), Fill(8), "", 32);
    return &cell;
}

}  // namespace

void BuildAbilityChoice(Object& canvas) {
    // The manager sits on an object of its own and not on the panel, so hiding the panel does not
    // switch it off.
    auto& manager = Object::Create("SelectManager").Add<SelectManager>();
    Object* panel = Hidden(Blocker(canvas, "AbilityChoice", INK.WithAlpha(0.82f)));
    Rays(panel, At(0, BANNER_HEIGHT, 620, 620), GOLD.WithAlpha(0.35f));
    // A level is gained as a wave begins, so this ribbon lies right over the wave's.
    Ribbon(panel, At(0, BANNER_HEIGHT, 480, 88), Loc("Run_LevelUp"));
    Label(panel, At(0, 272, 640, 44), Loc("Run_Choose"), 32);

    for (int number = 1; number <= ABILITY_CARDS; ++number) {
        // Cards are numbered from 1 in their names but appended in order, so "Card1" is the first
        // entry of `_selectCell`.
        manager._selectCell.emplace_back(AddAbilityCard(*panel, number));
    }
    manager._uiSelect = Animated(panel, "ability_choice");
}

void BuildPopups(Object& canvas, InGameUI& ui) {
    // Each popup lies in front of those made before it, so changing the order of these calls
    // changes which one covers another.
    ui._pauseUI = BuildPause(canvas, ui);
    ui._revivalUI = BuildRevival(canvas);
    ui._resultUI = BuildResult(canvas, ui);
    ui._endRetryUI = BuildEndRetry(canvas, ui);
    // Below the popups, where no button of theirs lies.
    ui._uiNotice = Template("RequestNotice", BuildRequestNotice);
}

}  // namespace drav::Hud
