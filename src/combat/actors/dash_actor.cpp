/*
 * Turns the attack event into a straight dash. `SetAttack` fixes the direction and end point once,
 * so the dash does not follow a hero who steps aside, and `OnUpdate` moves the actor while
 * `_isDashOn` is set. Coming near the end point, the end of the attack clip or a stun clears that
 * flag.
 */
#include "combat/actors/dash_actor.h"

#include "combat/events/actor_sfx.h"
#include "engine/physics/physics.h"
#include "foundation/layers.h"
#include "foundation/sound_manager.h"

namespace drav {
namespace {

constexpr float CAST_RADIUS = 1;
constexpr float ARRIVAL_DISTANCE = 1;
constexpr float TURN_RATE = 100;

}  // namespace

void DashActor::InitData() {
    AroundActor::InitData();
    _isDashOn = false;
    _isArrive = false;
}

void DashActor::SetAttack() {
    HideAttackAlarm();
    _dest = WithY(Normalized(_player->Position() - Position()), 0);
    const auto hit = Physics::SphereCast(Position() + RAY_CAST_HEIGHT, CAST_RADIUS, _dest, _dashDistance,
                                         Layer::ALL_WALLS | MaskOf(Layer::HERO));
    // The end lies a body radius short of what was hit, wall or hero, so the actor stops in front
    // of it.
    if (hit) _finalPos = hit->point - _dest * _bodyRadius;
    _isDashOn = true;
}

void DashActor::OnUpdate() {
    AroundActor::OnUpdate();
    if (!_isDashOn) return;
    // Runs on top of the base update and sets the position directly. A move speed of 3 and a dash
    // distance of 5 give 15 units a second.
    Self().SetPosition(Position() + _dest * _moveSpeed * _dashDistance * Time::Delta());
    Self().SetRotation(Lerp(Self().Rotation(), LookRotation(_dest), Time::Delta() * TURN_RATE));
    // The margin of 1 is wider than a usual frame's step, about 0.25 at that speed and 60 frames a
    // second, so the end is not jumped over.
    if (Distance(Position(), _finalPos) < ARRIVAL_DISTANCE) _isDashOn = false;
}

void DashActor::OnAniEvent_AttackEnd() {
    AroundActor::OnAniEvent_AttackEnd();
    _isDashOn = false;
}

void DashActor::SetCC() {
    // A stun replaces the attack clip, whose end would have stopped the dash.
    AroundActor::SetCC();
    _isDashOn = false;
}

void DashActor::SetDie() {
    // The base step hands the actor to the pool, so the sound is played by the manager and not by
    // the actor.
    AroundActor::SetDie();
    if (_actorSFX && !_actorSFX->_deathBeginSFX.empty()) {
        SoundManager::Instance()->PlaySFX(_actorSFX->_deathBeginSFX.front());
    }
}

}  // namespace drav
