/*
 * Builds what the fusion result and the chest popup share: a full screen that starts hidden, and
 * the presentation of an item with its lights, name and grade.
 */
#include "scenes/lobby/lobby_parts.h"
#include "screens/equipment/item_presentation.h"
#include "screens/equipment/item_reveal_popup.h"

namespace drav::LobbyParts {

using namespace Kit;

Object& BuildRevealScreen(Object& popups, std::string name) {
    Object& screen = *Hidden(Blocker(popups, std::move(name), Color::Hex(0x686880)));
    // The blocker already has an Image for its colour; the hall is put into that same one.
    screen.Get<Image>()->sprite = Sprite("lobby/hall");
    return screen;
}

void BuildItemReveal(Object& stage, Object& captions, float y, ItemRevealPopup& popup) {
    // Stops at the first grade without a style, so grades must run from 1 without gaps. The light
    // of grade g ends up at index g - 1 of `_effectGrade`; since the loop appends, a second call
    // for the same popup would break that.
    for (int grade = 1; const GradeStyle* style = StyleOfGrade(grade); ++grade) {
        Image* glow = Hidden(Picture(stage, At(0, y, 560, 560), "ui/glow", style->back));
        Rays(glow, Sized(700, 700), Lerp(style->back, WHITE, 0.35f));
        popup._effectGrade.emplace_back(&glow->Self());
    }
    popup._effectGacha = Hidden(Effect(stage, 0, y, "UI_Reveal"));
    popup._imgGradeBg = Named("Prize", Picture(stage, At(0, y, 220, 220), ""));
    popup._imgItem = Picture(popup._imgGradeBg, At(0, 5, 164, 164), "");
    popup._txtItemName = Named("Name", Label(captions, At(0, y - 164, 640, 60), "", 48));
    popup._txtItemClass = Named("Grade", Label(captions, At(0, y - 220, 640, 44), "", 34, GOLD));
}

}  // namespace drav::LobbyParts
