/*
 * Adds a volley to the wandering enemy: it is loaded with the stats, aimed when an attack begins,
 * and fired by the clip's attack event, while any other state hides its guides.
 */
#include "combat/actors/around_range_actor.h"

namespace drav {

void AroundRangeActor::InitData() {
    AroundActor::InitData();
    _volley.Load(*this);
}

void AroundRangeActor::SetState(ActorState state) {
    if (state != ActorState::BeginAttack) _volley.HideGuides();
    AroundActor::SetState(state);
}

bool AroundRangeActor::SetBeginAttack() {
    // A failed attack roll has already switched to `SkipAttack`, so nothing may be aimed.
    if (!AroundActor::SetBeginAttack()) return false;
    _volley.Aim(*this, _prjArea);
    return true;
}

void AroundRangeActor::SetAttack() {
    if (_projectileName.empty() || IsDead()) return;
    HideAttackAlarm();
    _volley.Fire(*this, _projectleHeight);
}

}  // namespace drav
