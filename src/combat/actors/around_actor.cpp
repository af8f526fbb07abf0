/*
 * Moves an enemy between wander points and breaks the wander off when a target turns up. While the
 * state is `BeginWorkingAround`, `SetDestPos` runs each frame in place of the base update; in
 * other states the base update searches through `SetSearchActor`. The two sides share `_isArrive`:
 * once set, it keeps `WanderIfFree` from starting another wander, and `SetWorkingAround` clears it
 * along with choosing a new point.
 */
#include "combat/actors/around_actor.h"

#include "engine/physics/physics.h"
#include "foundation/layers.h"

namespace drav {
namespace {

constexpr float ARRIVAL_DISTANCE = 2;
constexpr float LOOK_AHEAD_RADIUS = 1;
constexpr float LOOK_AHEAD_DISTANCE = 5;

}  // namespace

void AroundActor::InitActor() {
    EnemyActor::InitActor();
    _isArrive = false;
    SetWorkingAround();
}

void AroundActor::OnUpdate() {
    if (_actorState != ActorState::BeginWorkingAround) return EnemyActor::OnUpdate();
    if (!IsDead()) SetDestPos();
}

void AroundActor::SetSearchActor() {
    _goTarget = SearchEnemy();
    if (!_goTarget) return WanderIfFree();
    // During the spawn guard an actor with a wander point does not turn its path to the target
    // here, but starts or continues its wander.
    if (!_workingDest || !_waitingAttack) {
        SetPathTarget(&_goTarget->Self());
    } else if (_aiPath && !IsWandering()) {
        SetState(ActorState::BeginWorkingAround);
    }
    AimAtTarget();
    AttackOrApproach();
}

// Unlike the base version this keeps the wander point already chosen, so entering the state does
// not change the course.
void AroundActor::SetBeginWorkingAround() {
    SetAnim("Run");
    SetAiPathMove(true);
}

void AroundActor::SetWorkingAround() {
    if (!_workingDest) return;
    _isArrive = false;
    PlaceWanderPoint();
}

void AroundActor::Arrive() {
    SetState(ActorState::Idle);
    _isArrive = true;
}

void AroundActor::SetDestPos() {
    if (type == AttackType::Basic) {
        // With this type a wander lasts no longer than the spawn guard, even if the point is still
        // far off.
        if (HasReachedDestination() || !_waitingAttack) return Arrive();
    } else if (Distance(Position(), _workingDest->Position()) < ARRIVAL_DISTANCE) {
        // The next point is chosen before the state is decided, so without a target the walk goes
        // on without a stop.
        SetWorkingAround();
        if (_goTarget && !_waitingAttack) SetState(ActorState::Idle);
        _isArrive = true;
        return;
    } else {
        // Only the target is looked for here: the search that acts on it follows in Idle, and would else be undone.
        if (!_waitingAttack) _goTarget = SearchEnemy();
        if (!_waitingAttack && _goTarget) return Arrive();
        SetPathTarget(_workingDest);
    }

    _direction = Normalized(_workingDest->Position() - Position());
    // A wall within 5 units on the way to the point makes it choose another before it gets there.
    if (Physics::SphereCast(Position(), LOOK_AHEAD_RADIUS, _direction, LOOK_AHEAD_DISTANCE, Layer::ALL_WALLS)) {
        SetWorkingAround();
    }
}

void TraceActor::SetSearchActor() {
    _goTarget = SearchEnemy();
    SetPathTarget(_goTarget ? &_goTarget->Self() : _workingDest.Get());
    if (!_goTarget) return WanderIfFree();
    // The destination is the target's centre on the floor, not its near edge as with
    // `AimAtTarget`, so reach is measured to the centre.
    _destPosition = WithY(_goTarget->Position(), 0);
    AttackOrApproach();
}

}  // namespace drav
