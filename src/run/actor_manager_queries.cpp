// How `ActorManager` answers who is where.

#include "combat/actors/player_actor.h"
#include "engine/core/random.h"
#include "foundation/util.h"
#include "run/actor_manager.h"
#include "run/obstacle_manager.h"
#include "run/room.h"
#include "run/shrine.h"

#include <limits>

namespace drav {

const std::vector<Ref<Actor>>& ActorManager::GetMonsters() const {
    // Static, because a reference is returned. It serves while `_monster` has no list for the
    // current room, as before `Init`.
    static const std::vector<Ref<Actor>> NONE;
    return _roomIndex < std::ssize(_monster) ? _monster[_roomIndex] : NONE;
}

int ActorManager::GetMonsterCount() const {
    int count = 0;
    ForEachFoe(AllianceType::Player, ArmyType::All, [&](Actor&) { ++count; });
    return count;
}

// `side` is the side that asks: the player's gets the monsters of the current room, the enemy's
// gets the heroes, and any other gets nothing. The loop runs over the live list, so `visit` must
// not add or remove actors.
template <class Visit>
void ActorManager::ForEachFoe(AllianceType side, ArmyType armyType, Visit visit) const {
    const auto walk = [&](const auto& actors) {
        for (Actor* actor : actors) {
            if (actor && !actor->IsDead() && (armyType == ArmyType::All || actor->_armyType == armyType)) visit(*actor);
        }
    };
    if (side == AllianceType::Player) walk(GetMonsters());
    if (side == AllianceType::Enemy) walk(_player);
}

std::pair<Actor*, float> ActorManager::FindNearest(AllianceType side, Vec3 position, ArmyType armyType) const {
    // With no foe the distance stays at the largest float, so that any real distance is nearer.
    std::pair<Actor*, float> nearest{nullptr, std::numeric_limits<float>::max()};
    ForEachFoe(side, armyType, [&](Actor& foe) {
        const float distance = Util::DistanceNoSqrt(position, foe.Position());
        if (distance < nearest.second) nearest = {&foe, distance};
    });
    return nearest;
}

Actor* ActorManager::GetNearstEnemy(AllianceType side, Vec3 position, float range, ArmyType armyType) const {
    const auto [foe, distance] = FindNearest(side, position, armyType);
    // Both sides are squared and the limit counts as in range: for a range of 5, a squared
    // distance of 25 still hits.
    return distance <= range * range ? foe : nullptr;
}

std::vector<Actor*> ActorManager::GetNearstEnemys(AllianceType side, Vec3 position, float range,
                                                  ArmyType armyType) const {
    std::vector<Actor*> foes;
    ForEachFoe(side, armyType, [&](Actor& foe) {
        // For a range of 5 and a body radius of 1, a foe 5.05 away gives about 25.5 - 1 = 24.5,
        // below 25, and is taken. One 5.2 away gives about 26 and is not.
        if (foe.Self().IsActive() && Util::DistanceNoSqrt(position, foe.Position()) - foe._bodyRadius < range * range) {
            foes.push_back(&foe);
        }
    });
    return foes;
}

Actor* ActorManager::GetRandomNearstEnemy(AllianceType side, Vec3 position, float range, ArmyType armyType) const {
    std::vector<Actor*> foes = GetAllEnemy(side, armyType);
    std::erase_if(foes, [&](const Actor* foe) {
        // Here the radius comes off the plain distance, so it reaches further than in
        // `GetNearstEnemys`: for a range of 5 and a radius of 1, a foe 5.9 away is still taken.
        return !foe->Self().IsActive() || Distance(position, foe->Position()) - foe->_bodyRadius >= range;
    });
    return foes.empty() ? nullptr : foes[Random::Index(foes.size())];
}

std::vector<Actor*> ActorManager::GetAllEnemy(AllianceType side, ArmyType armyType) const {
    std::vector<Actor*> foes;
    ForEachFoe(side, armyType, [&](Actor& foe) { foes.push_back(&foe); });
    return foes;
}

Object* ActorManager::GetNearstEnemyAndObstacle(AllianceType side, Vec3 position, float range,
                                                ArmyType armyType) const {
    auto [foe, nearest] = FindNearest(side, position, armyType);
    // `nearest` keeps the foe's distance even when the foe is out of range, and shrines are not
    // held to `range`. With a range of 10 and a foe 12 away, a shrine 11 away is the result, while
    // one 13 away leaves it null.
    Object* result = foe && nearest <= range * range ? &foe->Self() : nullptr;
    // On the way to the next room the shrines are in the room behind, out of reach once its exit
    // door is shut.
    if (_moveNextRoom && !GetLastRoom()->IsEnabledExitDoor()) return result;

    const int heroRoom = _moveNextRoom ? _roomIndex - 1 : _roomIndex;
    for (const Ref<Shrine>& shrine : ObstacleManager::Instance()->GetShrines(heroRoom)) {
        const float distance = Util::DistanceNoSqrt(position, shrine->Position());
        if (shrine->_isShrineActive || distance >= nearest) continue;
        nearest = distance;
        result = &shrine->Self();
    }
    return result;
}

}  // namespace drav
