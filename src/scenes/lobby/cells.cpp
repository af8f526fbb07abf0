/*
 * Describes the item cell and the stone cell as templates, each a name paired with the function
 * that fills the template's root. Those functions add the cell's component and store in it the
 * parts that change later. Marks, tags, shades and the swap button start hidden, so a new cell
 * shows only its background, picture and level or count.
 */
#include "foundation/btn_scale.h"
#include "scenes/lobby/lobby_parts.h"
#include "screens/equipment/item_data.h"
#include "screens/equipment/rein_force_data.h"

namespace drav::LobbyParts {
namespace {

using namespace Kit;

constexpr float STONE_CELL_SIZE = 88;

/// Makes a template's root a button with a background.
Image* CellButton(Object& cell, float size) {
    // The root exists already, so Kit's button builders, which add a child, do not fit here. The
    // image is returned because the callers differ: an item cell keeps it as _imgGrade, a stone
    // cell gives it a fixed sprite.
    Put(cell, Sized(size, size));
    cell.Add<Button>();
    cell.Add<BtnScale>();
    return &cell.Add<Image>();
}

Object* Mark(Object& cell, std::string name, const Place& place, std::string_view sprite, Color color = WHITE) {
    return &Hidden(Named(std::move(name), Picture(cell, place, sprite, color)))->Self();
}

Object* Tag(Object& cell, std::string name, Color color, const char* key) {
    Object* tag = Mark(cell, std::move(name), At(Anchor::TOP_LEFT, 36, -14, 76, 32), "ui/round", color);
    Label(tag, Fill(5, 0, 5, 0), Loc(key), 22);
    return tag;
}

// The margin of 1 leaves the cell's outermost edge uncovered. Without an icon it only darkens, as
// "Dimmed" does.
Object* Shade(Object& cell, std::string name, std::string_view icon = {}) {
    Object* shade = Mark(cell, std::move(name), Fill(1), "ui/round", INK.WithAlpha(0.68f));
    if (!icon.empty()) Picture(shade, Sized(60, 60), icon);
    return shade;
}

// The order of the calls decides what covers what. The shades come after the picture and the level
// and so darken them, while tags and corner marks come later and stay bright. The three corner
// marks share one place, so if several are active only the last built is fully seen. The swap
// button is last and covers the entire cell, so while it is active it lies in front of the cell's
// own button.
void BuildItemCell(Object& object) {
    const Place corner = At(Anchor::TOP_RIGHT, -16, -16, 40, 40);
    auto& cell = object.Add<ItemData>();
    cell._imgGrade = CellButton(object, CELL_SIZE);
    cell._imgItem = Picture(object, At(0, 3, 92, 92), "");
    cell._txtLevel = Label(object, At(Anchor::BOTTOM, 0, 24, 102, 28), "", 22, WHITE, Anchor::RIGHT);
    cell._imgFusionDimmed = Shade(object, "Dimmed");
    cell._imgSelect = Shade(object, "Selected", "icons/check");
    cell._imgLock = Shade(object, "Locked", "icons/lock");
    cell._goEquipText = Tag(object, "Worn", Color::Hex(0x23802a), "Equip_Worn");
    cell._newIcon = Tag(object, "New", CRIMSON, "Equip_New");
    cell._equpIcon = Mark(object, "Equippable", corner, "icons/notice");
    cell._noticeIcon = Mark(object, "Fusible", corner, "icons/star");
    cell._reinforceIcon = Mark(object, "Enhanceable", corner, "icons/upgrade");

    cell._btnRing = Hidden(BareButton(object, "ReplaceRing", Fill()));
    // A negative margin makes the outline reach 5 beyond the cell on each side.
    Picture(cell._btnRing, Fill(-5), "ui/outline", GOLD);
    Label(Picture(cell._btnRing, At(Anchor::BOTTOM, 0, 22, 116, 52), "ui/button_yellow"), Fill(8, 2, 8, 8),
          Loc("Equip_Swap"), 24);
}

void BuildStoneCell(Object& object) {
    auto& cell = object.Add<ReinForceData>();
    CellButton(object, STONE_CELL_SIZE)->sprite = Sprite("ui/card");
    cell._imgItem = Picture(object, At(0, 6, 62, 62), "");
    cell._txtCount = Label(object, At(Anchor::BOTTOM, 0, 22, 72, 28), "", 24, WHITE, Anchor::RIGHT);
}

}  // namespace

Template ItemCellTemplate() {
    return {"ItemCell", BuildItemCell};
}

Template StoneCellTemplate() {
    return {"StoneCell", BuildStoneCell};
}

}  // namespace drav::LobbyParts
