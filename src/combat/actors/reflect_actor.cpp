#include "combat/actors/reflect_actor.h"

#include "combat/events/weapon.h"
#include "combat/scenery.h"
#include "engine/physics/physics.h"

namespace drav {
namespace {

bool Bounces(const Collision& collision) {
    const Object& other = collision.other.Self();
    return other.HasTag(Tag::OBSTACLE) || other.HasTag(Tag::WALL) || other.HasTag(Tag::ENEMY_LIMIT);
}

}  // namespace

void ReflectActor::InitData() {
    EnemyActor::InitData();
    if (Weapon* shell = Self().GetInChildren<Weapon>()) shell->WeaponOn();
    _destPosition = _player->Position();
    _direction = WithY(_destPosition - Position(), 0);
    ChooseDestination();
}

void ReflectActor::SetIdle() {
    // The spawn guard and a stun both end in Idle, which only a search leaves, and this kind never searches.
    EnemyActor::SetIdle();
    ChooseDestination();
}

void ReflectActor::ChooseDestination() {
    const auto hit = Physics::Raycast(Position() + RAY_CAST_HEIGHT, _direction, Physics::UNLIMITED, Layer::ALL_WALLS);
    if (hit) _destPosition = hit->point - RAY_CAST_HEIGHT;
    if (_actorState != ActorState::CC) SetState(ActorState::BeginMove);
}

void ReflectActor::SetMove() {
    if (!_canAccessable) return;
    Vec3 velocity = Normalized(_destPosition - Position()) * _moveSpeed;
    if (_armyType != ArmyType::Air) velocity.y = 0;
    if (velocity != ZERO) _direction = velocity;
    Travel(velocity);
}

void ReflectActor::OnCollisionEnter(const Collision& collision) {
    if (!IsDead() && Bounces(collision)) Bounce();
}

void ReflectActor::OnCollisionStay(const Collision& collision) {
    // Once it is on its way out, turning it about again would pin it to the wall.
    if (IsDead() || !Bounces(collision) || Dot(_direction, collision.normal) > 0) return;
    _direction = -Self().Forward();
    ChooseDestination();
}

void ReflectActor::Bounce() {
    const auto hit = Physics::Raycast(Position() + RAY_CAST_HEIGHT, _direction, Physics::UNLIMITED, Layer::ALL_WALLS);
    if (hit) _destPosition = hit->point - RAY_CAST_HEIGHT;
    _direction = Reflect(_direction, hit ? hit->normal : -Self().Forward());
    ChooseDestination();
}

}  // namespace drav
