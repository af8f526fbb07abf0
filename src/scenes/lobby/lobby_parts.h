#pragma once

// The pieces of the lobby scene. A panel is 720 x 1028; its popups go under `popups`, later ones in front.

#include "scenes/kit/kit.h"

namespace drav {

class DravUi;
class ItemDetailsPopup;
class ItemRevealPopup;
class ScrollManager;
class SurveyPopup;
class UIEquipManager;

namespace LobbyParts {

inline constexpr Color BACKDROP = Color::Hex(0x27315c);
inline constexpr float CELL_SIZE = 124;
inline constexpr float CELL_SPACING = 12;

void BuildTopBar(Object& bar);
void BuildTabBar(Object& bar, DravUi& ui, ScrollManager& pager);

void BuildShopPanel(Object& panel, Object& popups);
void BuildEquipmentPanel(Object& panel, Object& popups);
void BuildHomePanel(Object& panel, Object& popups);
void BuildOptionsPanel(Object& panel, Object& popups);

Template ItemCellTemplate();
Template StoneCellTemplate();

void BuildItemPopups(Object& popups, UIEquipManager& equipment);
void BuildFusionPopups(Object& popups, UIEquipManager& equipment);
void BuildInventoryPopups(Object& popups, DravUi& ui);
Object* BuildEnergyPopup(Object& popups);
SurveyPopup* BuildSurvey(Object& popups);

/// Fills the top 520 of a window that is 620 wide.
void BuildItemDetails(const Kit::Dialog& dialog, ItemDetailsPopup& popup);

/// Hides the lobby behind a dark hall; inactive at first.
Object& BuildRevealScreen(Object& popups, std::string name);
/// The item, named "Prize", in its light with its centre at height `y`; its name and grade go under `captions`.
void BuildItemReveal(Object& stage, Object& captions, float y, ItemRevealPopup& popup);

}  // namespace LobbyParts
}  // namespace drav
