/*
 * Builds the equipment screen from top to bottom: the hall with the hero and his six slots, the
 * toolbar, the scrolling inventory and the row of stones. BuildEquipmentPanel first adds a
 * UIEquipManager to the panel and then passes it to each builder, which stores its parts in that
 * one component and points its buttons at it. The popups share the same manager but hang below a
 * separate object.
 */
#include "engine/animation/animator.h"
#include "engine/ui/model_view.h"
#include "run/player_equip.h"
#include "scenes/art/hero_model.h"
#include "scenes/lobby/lobby_parts.h"
#include "screens/equipment/ui_equip_manager.h"

namespace drav::LobbyParts {
namespace {

using namespace Kit;

/// Shows, faintly, what belongs in it.
Object* Slot(Image* hall, std::string name, float side, int row, std::string_view example) {
    // The side is -1 for left or 1 for right, which gives x -278 or 278. Row 0 is centred at 136,
    // and each further row lies one cell and one gap lower.
    Image* slot = Named(std::move(name),
                        Well(hall, At(side * 278, 136 - row * (CELL_SIZE + CELL_SPACING), CELL_SIZE, CELL_SIZE)));
    Picture(slot, Sized(80, 80), example, Color::Hex(0x6f80c0, 0.3f));
    // Returns an empty box in front of the example instead of the slot itself. An item put there
    // covers the example, and emptying the box brings the example back into view.
    return Box(slot, "Content");
}

void BuildHall(Object& panel, UIEquipManager& equipment) {
    Image* hall = Picture(panel, At(Anchor::TOP, 0, -214, CANVAS_SIZE.x, 428), "lobby/hall");
    Picture(hall, At(0, -112, 280, 108), "lobby/pedestal");
    auto& view = Box(hall, "Preview", At(0, 30, 420, 360))->Add<ModelView>();
    view.span = 4.3f;
    view.focus.y = 1.6f;
    Object& hero = view.Self().AddChild("Hero");
    // Half a turn and 16 degrees more, so the hero stands slightly askew.
    hero.SetLocalRotation(AngleAxis(196, UP));
    equipment._player = &BuildHeroModel(hero);

    Image* plate = Picture(hall, At(0, -176, 380, 48), "ui/pill", INK.WithAlpha(0.85f));
    equipment._txtAbility = Named("Ability", Label(plate, Fill(20, 0, 20, 0), "", 28, GOLD));

    equipment._trWeapon = Slot(hall, "WeaponSlot", -1, 0, "items/SquireSword");
    equipment._trRing_1 = Slot(hall, "FirstRingSlot", -1, 1, "items/SapphireRing");
    equipment._trRing_2 = Slot(hall, "SecondRingSlot", -1, 2, "items/SapphireRing");
    equipment._trHead = Slot(hall, "HeadSlot", 1, 0, "items/IronHelm");
    equipment._trArmor = Slot(hall, "ArmorSlot", 1, 1, "icons/tab_equipment");
    equipment._trShoes = Slot(hall, "ShoesSlot", 1, 2, "items/IronGreaves");
    // Added after the slots, so that it is drawn in front of them.
    equipment._equipEffect = Hidden(Effect(hall, 0, 0, "UI_Equip"));
}

/// A toolbar button's label, beside its icon.
Text* ToolFace(Button* button, std::string_view icon, const Caption& caption) {
    // The icon is 48 wide with its centre at 44, so it ends at 68 and the label begins 4 after it.
    // The label is returned so that the manager can keep those whose text is set later.
    Picture(button, At(Anchor::LEFT, 44, 4, 48, 48), icon);
    return Label(button, Fill(72, 4, 16, 12), caption, 28);
}

void BuildToolbar(Object& panel, UIEquipManager& equipment) {
    // Three buttons of 225 and two gaps of 10 come to 695, which just fits the width of 696.
    // Another button would need narrower ones.
    Object* bar = Row(panel, At(0, 36, 696, 84), 10);
    const Place place = Sized(225, 84);
    Button* bag = ThickButton(bar, "Expand", place, Tone::Blue, {&equipment, &UIEquipManager::OnClickInventoryUpgrade});
    equipment._txtInventory = ToolFace(bag, "icons/bag", "");
    Picture(bag, At(Anchor::LEFT, 62, -12, 26, 26), "icons/plus", LIME);
    equipment._txtSort = ToolFace(
        ThickButton(bar, "Sort", place, Tone::Blue, {&equipment, &UIEquipManager::OnClickSort}), "icons/sort", "");

    Button* fusion = ThickButton(bar, "Fusion", place, Tone::Yellow, {&equipment, &UIEquipManager::OnClickFusionUi});
    ToolFace(fusion, "icons/fusion", Loc("Fusion_Title"));
    equipment._fusionNoti =
        &Named("Notice", Picture(fusion, At(Anchor::TOP_RIGHT, -14, -6, 40, 40), "icons/notice"))->Self();
    equipment._fusionNoti->Add<Animator>(AnimatorController::Load("beckon"));
}

void BuildInventory(Object& panel, UIEquipManager& equipment) {
    Image* well = Well(panel, At(0, -211, 704, 394));
    equipment._scroller = Named("Inventory", ScrollColumn(well, Fill(0, 5, 0, 2), CELL_SPACING));
    // The grid and the explanation below it are both children of the scrolling column. The grid
    // starts with no height, and fitsContent lets it grow with its cells, so the explanation moves
    // down with them.
    equipment._cellParents = Grid(equipment._scroller->content, Sized(680, 0), Vec2(CELL_SIZE), CELL_SPACING);
    auto* grid = equipment._cellParents->Get<GridLayout>();
    // Kit's Grid centres a short last row; here it has to line up with the columns above.
    grid->centersShortRow = false;
    grid->fitsContent = true;
    equipment._txtExplanationGrade = Label(equipment._scroller->content, Sized(660, 60), "", 24, PALE);
    // The stones hang from the panel and not from the scroller, so they stay put while the
    // inventory scrolls.
    equipment._reforcecellParents = Named("Stones", Row(panel, At(0, -461, 696, 88), 16));
    equipment._cell = ItemCellTemplate();
    equipment._reforceCell = StoneCellTemplate();
}

}  // namespace

void BuildEquipmentPanel(Object& panel, Object& popups) {
    auto& equipment = panel.Add<UIEquipManager>();
    // The top margin of 428 is the hall's height, so the backdrop starts where the hall ends;
    // change both together. It is added first, so that everything else is drawn in front of it.
    Solid(panel, Fill(0, 428, 0, 0), BACKDROP);
    BuildHall(panel, equipment);
    BuildInventory(panel, equipment);
    BuildToolbar(panel, equipment);
    BuildFusionPopups(popups, equipment);
    BuildItemPopups(popups, equipment);
}

}  // namespace drav::LobbyParts
