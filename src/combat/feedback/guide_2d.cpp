/*
 * Places a floor sprite at size zero and grows it evenly to its full size over `_animationTime`.
 * The ShowGuide variants all go through Place, which restarts the growth; the strips then shorten
 * their length where a cast hits, and turn the sprite.
 */
#include "combat/feedback/guide_2d.h"

#include "engine/physics/physics.h"
#include "engine/render/world/sprite_renderer.h"

namespace drav {
namespace {

/// Keeps a telegraph from flickering in the floor.
constexpr float LOWEST_HEIGHT = 0.05f;

}  // namespace

// Keeps the full size in `_size` and shows none of it yet, so a caller can still shorten the strip
// afterwards. Without a colour the sprite keeps the one it has.
void Guide2D::Place(Vec3 start, Vec2 size, std::optional<Color> color) {
    _aniTicker = 0;
    _isDoing = true;
    _size = size;
    _renderer->size = Vec2(0);
    if (color) _renderer->color = *color;
    Self().SetPosition(WithY(start, std::max(start.y, LOWEST_HEIGHT)));
}

void Guide2D::ShowGuide(Vec3 start, Vec3 end, float width, std::optional<Color> color, LayerMask mask) {
    const Vec3 direction = WithY(end - start, 0);
    Place(start, {width, Distance(start, end)}, color);
    if (const auto hit = Physics::SphereCast(Position(), width / 2, direction, _size.y, mask)) {
        _size.y = Distance(Position(), hit->point);
    }
    Self().SetRotation(LookRotation(direction));
}

void Guide2D::ShowGuide(Vec3 start, Vec3 direction, float width, float lenght, std::optional<Color> color,
                        LayerMask mask) {
    Place(start, {width, lenght}, color);
    if (const auto hit = Physics::Raycast(Position(), direction, lenght, mask)) _size.y = hit->distance;
    Self().SetRotation(LookRotation(WithY(direction, 0)));
}

void Guide2D::ShowGuide(Vec3 start, Quat rotation, float width, float lenght, std::optional<Color> color,
                        LayerMask mask) {
    ShowGuide(start, rotation * FORWARD, width, lenght, color, mask);
    // The call above flattens the heading, so the full rotation is put back here.
    Self().SetRotation(rotation);
}

void Guide2D::ShowGuide(Vec3 start, float diameter, std::optional<Color> color) {
    Place(start, Vec2(diameter), color);
}

void Guide2D::Hide() {
    _isDoing = false;
    if (const auto& pool = GuidePool::Instance()) return pool->ReturnObject(*this);
    Self().Destroy();
}

void Guide2D::OnUpdate() {
    if (!_isDoing) return;
    // Capped so that the growth ends on exactly the full size: with 0.04 seconds and frames of
    // 0.03, the share goes 0.75, then 1.
    _aniTicker = std::min(_aniTicker + Time::Delta(), _animationTime);
    _isDoing = _aniTicker < _animationTime;
    _renderer->size = _size * (_aniTicker / _animationTime);
}

}  // namespace drav
