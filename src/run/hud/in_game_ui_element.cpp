/*
 * Places display elements on the canvas and rents and returns those that hang over actors. A world
 * position is first converted by the display and then set like a canvas point.
 */
#include "run/hud/in_game_ui_element.h"

#include "engine/ui/rect_transform.h"
#include "run/hud/in_game_ui.h"

namespace drav {

void InGameUIElement::OnAwake() {
    _rectTransfrom = Self().Get<RectTransform>();
}

void InGameUIElement::SetUIPosition(Vec2 canvasPoint) {
    _rectTransfrom->SetAnchoredPosition(canvasPoint);
}

void InGameUIElement::SetUIPosition(Vec3 worldPosition) {
    // Goes through the virtual canvas overload, so a class that overrides that one also receives
    // world positions.
    SetUIPosition(InGameUI::Instance()->WorldPosToUIPos(worldPosition));
}

InGameUIElement* InGameUIPool::RentOverhead(std::string_view name) {
    InGameUIElement* element = Instance()->RentalObject(name);
    if (!element) return nullptr;
    element->Self().SetParent(InGameUI::Instance()->_trEnemyHpParent);
    // A pooled element may keep the scale of its last use, as item names set their own.
    element->Self().SetLocalScale(ONE);
    return element;
}

void InGameUIPool::Dismiss(Ref<InGameUIElement>& element) {
    // The reference is emptied before the return, so dismissing it twice does nothing.
    if (InGameUIElement* dismissed = std::exchange(element, nullptr)) Instance()->ReturnObject(*dismissed);
}

}  // namespace drav
