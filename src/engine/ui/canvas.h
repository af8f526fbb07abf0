#pragma once

#include "engine/render/display.h"
#include "engine/ui/rect_transform.h"

namespace drav {

/// The root of a tree of interface objects, covering the whole picture. It belongs on an object at the top of the
/// scene, which it places and scales. Children are drawn over their parent, and later siblings over earlier ones.
class Canvas : public Widget {
public:
    /// Every canvas is centred on the world's origin and 13.4 units high.
    static constexpr float UNITS_PER_PIXEL = 13.4f / CANVAS_SIZE.y;

    /// A canvas of a higher `order` lies over one of a lower.
    explicit Canvas(int order = 0) : _order(order) {}

    /// Between the world position of an interface object and its screen point.
    static Vec2 ToScreen(Vec3 world) { return Vec2(world) / UNITS_PER_PIXEL + CANVAS_SIZE * 0.5f; }
    static Vec3 ToWorld(Vec2 screen) { return Vec3((screen - CANVAS_SIZE * 0.5f) * UNITS_PER_PIXEL, 0); }

    /// The live ones, back to front.
    static const std::vector<Canvas*>& All();

protected:
    void OnAttach() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    int _order;
};

}  // namespace drav
