/*
 * Moves a shot along a curve through three control points that Fire sets, with Move turning the
 * time since firing into a share of that path.
 */
#include "combat/projectiles/parabola_bullet.h"

#include "combat/scenery.h"
#include "engine/physics/collider.h"
#include "foundation/util.h"

namespace drav {

void ParabolaBullet::Fire(Vec3 point) {
    DefaultBullet::Fire(point);
    const Vec3 start = Position();
    _movingPath = {start, WithY((start + point) * 0.5f, start.y + GetBestHeight(start, point)), point};
    // Speed 10 over a distance of 20 gives 0.5, a flight of two seconds. The lower bound prevents
    // a division by zero.
    _durationByDistance = _bulletSpeed / std::max(Distance(start, point), 1e-3f);
}

void ParabolaBullet::Move(float detaTime) {
    DefaultBullet::Move(detaTime);
    const Vec3 next =
        Util::bezier2(_timeFromFired * _durationByDistance, _movingPath[0], _movingPath[1], _movingPath[2]);
    // A step of no length has no direction to face.
    if (next == Position()) return;
    Self().SetRotation(LookRotation(next - Position()));
    Self().SetPosition(next);
}

void ParabolaShell::OnTriggerEnter(Collider& other) {
    if (!IsWallOrProp(other) && !other.Self().HasTag(Tag::FLOOR)) return;
    if (Splash()) PlayHitSound();
    OnFinish();
}

}  // namespace drav
