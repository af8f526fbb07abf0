#include "combat/projectiles/reflect_bullet.h"

#include "engine/physics/physics.h"
#include "foundation/layers.h"

namespace drav {

void ReflectBullet::Fire(Vec3 ignored) {
    DefaultBullet::Fire(ignored);
    _hitCount = 0;
    OnPhysicsStep();
}

void ReflectBullet::OnPhysicsStep() {
    if (_rbody) _rbody->velocity = Self().Forward() * _bulletSpeed;
}

void ReflectBullet::OnCollisionEnter(const Collision& collision) {
    if (!HasLayer(Layer::HARD_WALLS, collision.other.Self().Layer())) return;
    // The present heading: reflecting the one it was fired with would, at a second wall, turn it into that wall.
    Self().SetRotation(LookRotation(WithY(Reflect(Self().Forward(), collision.normal), 0)));
    if (++_hitCount == _maxBouneCount) OnFinish();
}

}  // namespace drav
