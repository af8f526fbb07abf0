/*
 * Places the icons anew each frame, after the other updates. Living monsters take the enemy icons
 * in list order, and the gate has an icon of its own. Both go through Point, which clamps a place
 * to the draw area and turns the arrow towards what lies beyond.
 */
#include "run/hud/ui_navigation.h"

#include "combat/actors/actor.h"
#include "engine/render/world/camera.h"
#include "run/actor_manager.h"
#include "run/gates.h"
#include "run/room.h"

namespace drav {

void UINavigation::OnLateUpdate() {
    PointToEnemies();
    PointToExit();
}

void UINavigation::PointToEnemies() {
    const ActorManager& actors = *ActorManager::Instance();
    std::size_t used = 0;
    if (actors.HasRemainMonster()) {
        for (const Actor* monster : actors.GetMonsters()) {
            // Monsters beyond the number of icons go unmarked.
            if (used == _enemyIcons.size()) break;
            if (monster->IsDead()) continue;
            RectTransform& icon = *_enemyIcons[used];
            icon.Self().SetActive(Point(icon, *_enemyArrow[used++], monster->Position()));
        }
    }
    for (; used < _enemyIcons.size(); ++used) _enemyIcons[used]->Self().SetActive(false);
}

void UINavigation::PointToExit() {
    const Room* room = ActorManager::Instance()->GetLastRoom();
    const bool open = room && room->IsEnableExitGate();
    // The door icon stays on an open gate that is in view; only its arrow is hidden then.
    _doorIcon->Self().SetActive(open);
    if (open) _doorArrow->Self().SetActive(Point(*_doorIcon, *_doorArrow, room->_exitGate->Position()));
}

bool UINavigation::Point(RectTransform& icon, RectTransform& arrow, Vec3 world) const {
    const Vec3 viewport = _gameCamera->WorldToViewport(world);
    // On a canvas 720 wide, a viewport x of 1.25 gives 0.75 * 720 = 540. If the area ends at 320
    // the icon stops there, and with y unchanged the arrow's angle is 0.
    const Vec2 point = (Vec2(viewport) - 0.5f) * _canvasRect->Size();

    const Rect area = _drawArea->LocalRect();
    const Vec2 centre = _drawArea->Self().LocalPosition();
    const Vec2 min = centre + area.min, max = centre + area.max;
    const Vec2 kept{std::clamp(point.x, min.x, max.x), std::clamp(point.y, min.y, max.y)};
    icon.SetAnchoredPosition(kept);
    if (kept == point) return false;

    arrow.Self().SetLocalRotation(AngleAxis(std::atan2(point.y - kept.y, point.x - kept.x) * RAD_TO_DEG, FORWARD));
    return true;
}

}  // namespace drav
