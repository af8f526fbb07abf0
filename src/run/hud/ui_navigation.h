#pragma once

#include "engine/ui/rect_transform.h"

namespace drav {

class Camera;

/// Keeps icons at the edge of the screen that point to the monsters out of view and to the open exit gate.
class UINavigation : public Component {
public:
    // Set by the scene. The icons are placed from the canvas's centre; an arrow that is not turned points right.
    Ref<Camera> _gameCamera;
    Ref<RectTransform> _canvasRect;
    /// Where icons may stand; a rectangle on the canvas, not turned or scaled.
    Ref<RectTransform> _drawArea;
    std::vector<Ref<RectTransform>> _enemyIcons;
    /// One for each of `_enemyIcons`.
    std::vector<Ref<RectTransform>> _enemyArrow;
    Ref<RectTransform> _doorIcon;
    Ref<RectTransform> _doorArrow;

private:
    void OnLateUpdate() override;

    void PointToEnemies();
    void PointToExit();
    /// Puts the icon as near to a place in the world as it may stand. True when that place is off the draw area.
    bool Point(RectTransform& icon, RectTransform& arrow, Vec3 world) const;
};

}  // namespace drav
