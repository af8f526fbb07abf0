/*
 * Alternates a boss between wandering and a spin that rebounds off walls and obstacles. A search
 * starts the spin once the cooldown has run out; from then on OnUpdate bypasses the base update
 * and drives the body along _direction through SpinMove. The clip's events bring out the spikes
 * and finally set Idle, and both Idle and death clear the spin away through EndSpin.
 */
#include "combat/actors/turtle_king_actor.h"

#include "combat/events/weapon.h"
#include "combat/feedback/vfx_effect.h"
#include "combat/scenery.h"
#include "engine/physics/physics.h"

namespace drav {
namespace {

constexpr float BOUNCE_CAST_RADIUS = 0.1f;

}  // namespace

void TurtleKingActor::OnUpdate() {
    if (IsDead()) return;
    if (_actorState == ActorState::Skill) return SpinMove();
    EnemyActor::OnUpdate();
    // The state is checked again because the base update may have just started a spin, whose
    // cooldown must not run yet.
    if (_spinAttackTimeTicker > 0 && _actorState != ActorState::Skill) _spinAttackTimeTicker -= Time::Delta();
}

void TurtleKingActor::SetSearchActor() {
    SetState(ActorState::BeginWorkingAround);
    if (_spinAttackTimeTicker > 0) return;
    _spinAttackTimeTicker = _spinAttackCoolTime;
    _direction = WithY(Normalized(_player->Position() - Position()), 0);
    SetState(ActorState::Skill);
    SetAnim("Skill01");
}

void TurtleKingActor::OnAniEvent_SkillStart(std::string_view) {
    if (!_runEffect) _runEffect = EffectPool::PlayOn(Self(), "FX_TurtleKing_Run");
    SetAiPathMove(false);
    SpinMove();
    _spikeBody->Self().SetActive(true);
    _spikeBody->WeaponOn();
}

void TurtleKingActor::SpinMove() {
    if (!_canAccessable) return;
    ShowAttackAlarm();
    _direction.y = 0;
    // A zero direction has no rotation to look along, so the body keeps its velocity and facing.
    if (_direction == ZERO) return;
    _rigidBody->velocity = _direction * _moveSpeed;
    Self().SetRotation(LookRotation(_direction));
}

void TurtleKingActor::OnTriggerEnter(Collider& other) {
    if (_actorState == ActorState::Skill && (other.Self().HasTag(Tag::OBSTACLE) || other.Self().HasTag(Tag::WALL))) {
        Bounce();
    }
}

void TurtleKingActor::Bounce() {
    // A trigger reports only the collider, so the cast along the path supplies the wall's normal.
    // A heading of (0.6, 0, 0.8) against a normal of (-1, 0, 0) turns into (-0.6, 0, 0.8).
    const auto hit = Physics::SphereCast(Position() + RAY_CAST_HEIGHT, BOUNCE_CAST_RADIUS, _direction,
                                         Physics::UNLIMITED, Layer::ALL_WALLS);
    if (hit) {
        _direction = Reflect(_direction, hit->normal);
    } else {
        _direction = Normalized(_player->Position() - Position());
        Log::Info("Raycast Error");
    }
    SpinMove();
}

void TurtleKingActor::OnAniEvent_SkillEnd(std::string_view) {
    SetState(ActorState::Idle);
}

void TurtleKingActor::SetIdle() {
    EnemyActor::SetIdle();
    HideAttackAlarm();
    EndSpin();
}

void TurtleKingActor::SetDie() {
    EndSpin();
    EnemyActor::SetDie();
}

void TurtleKingActor::EndSpin() {
    _spikeBody->Self().SetActive(false);
    EffectPool::Dismiss(_runEffect);
}

// False means that the turtle was already dead; a blow that TakeHit turns down still returns true.
bool TurtleKingActor::BeHit(float damage, bool isCritical, Actor& attacker) {
    if (IsDead()) return false;
    if (!TakeHit(damage, isCritical)) return true;
    IsDead() ? Perish(Position(), 1) : Recoil(attacker.Position(), true);
    return true;
}

}  // namespace drav
