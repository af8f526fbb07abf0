#include "combat/actors/range_actor.h"

namespace drav {

void RangeActor::InitData() {
    EnemyActor::InitData();
    _volley.Load(*this);
}

void RangeActor::SetState(ActorState state) {
    // An attack that a stun or death cuts short takes its guides along. Left standing, they would bar every later one.
    if (state != ActorState::BeginAttack) _volley.HideGuides();
    EnemyActor::SetState(state);
}

bool RangeActor::SetBeginAttack() {
    if (_volley.HasGuides() || !EnemyActor::SetBeginAttack()) return false;
    _volley.Aim(*this);
    return true;
}

void RangeActor::SetAttack() {
    if (_projectileName.empty() || IsDead()) return;
    HideAttackAlarm();
    _volley.Fire(*this);
}

}  // namespace drav
