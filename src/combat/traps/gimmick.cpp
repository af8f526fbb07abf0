/*
 * Gives the traps their shared start, hero check and hit, with the numbers taken from one table
 * row.
 */
#include "combat/traps/gimmick.h"

#include "combat/actors/player_actor.h"
#include "combat/scenery.h"
#include "engine/physics/collider.h"
#include "run/actor_manager.h"
#include "tables/local_data_reader.h"

namespace drav {

void Gimmick::Init() {
    // The flag is set before the lookup, so a missing row is reported once and not looked up
    // again.
    if (std::exchange(_isInitilized, true)) return;
    _spec = LocalDataReader::GetGimmickSpec(Index);
    if (!_spec) return Log::Error("기믹스펙이 없습니다. index : {}", Index);
    _attackPower = std::floor(_spec->Atk);
    // Turns a rate into a duration: 2 attacks a second make a cycle of 0.5 seconds.
    _attackPerSecond = 1 / _spec->AtkSpd;
    Build();
}

Actor* Gimmick::HeroOn(const Collider& collider) const {
    return _spec && collider.Self().HasTag(Tag::PLAYER) ? ActorManager::Instance()->GetPlayer() : nullptr;
}

void Gimmick::Hit(Actor& hero) const {
    hero.BeHit(_attackPower, false, AttackRangeType::Melee, UnitType::Minion, Position());
}

}  // namespace drav
