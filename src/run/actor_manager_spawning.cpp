// How `ActorManager` turns the room table's rows into monsters.

#include "combat/actors/enemy_actor.h"
#include "combat/feedback/vfx_effect.h"
#include "engine/core/random.h"
#include "run/actor_manager.h"
#include "run/coin_roll.h"
#include "run/room.h"
#include "tables/local_data_reader.h"

namespace drav {
namespace {

constexpr float SUMMON_DELAY = 0.01f;

}  // namespace

// Queues the monsters of a wave. It walks the rows in the same order and under the same conditions
// as `PickSpawnPosition`, so that `next` stays within `spots`; a change to one loop needs the same
// change in the other.
void ActorManager::SpawnMonster(int waveNum) {
    const std::vector<Vec3> spots = PickSpawnPosition(waveNum);
    std::size_t next = 0;
    for (const RoomSpec* row : CurrentRows()) {
        for (int i = 0; row->WvIdx == waveNum && i < row->MobCnt; ++i) {
            // Without spots nothing is queued, and `LoadMonster` then ends the wave by its null
            // event.
            if (spots.empty()) {
                Log::Error("스폰 위치가 없습니다. room : {}, index : {}", _roomIndex + 1, row->MobIdx);
                continue;
            }
            const int coins = CoinRoll::WithLuck(row->MCoinRate, row->MCoinMin, row->MCoinMax).Draw();
            _spawnQueue.push_back({row->MobIdx, row->MobLv, spots[next++], coins});
        }
    }
    StartSpawning(GetCurrentRoomData()->_spawnTimer);
}

std::vector<Vec3> ActorManager::PickSpawnPosition(int waveNum) const {
    const auto& groups = GetCurrentRoomData()->_spawnGroups;
    if (groups.empty()) return {};
    // Waves beyond the last group reuse it: with three groups, wave 2 takes index 1 and wave 5
    // takes index 2. The empty test above must come first, since 0 - 1 would wrap around.
    const auto& points = groups[std::min<std::size_t>(waveNum, groups.size()) - 1]->SpawnPoints;
    std::vector<Vec3> spots;
    for (const RoomSpec* row : CurrentRows()) {
        // No pick can equal the size, so the first one is free. After that, a point is not used
        // twice running within a row unless it is the only one.
        std::size_t previous = points.size();
        for (int i = 0; row->WvIdx == waveNum && i < row->MobCnt && !points.empty(); ++i) {
            std::size_t pick = Random::Index(points.size());
            while (pick == previous && points.size() > 1) pick = Random::Index(points.size());
            previous = pick;
            // The effect plays as the spot is chosen, ahead of the spawn delay, and so shows where
            // a monster will appear.
            EffectPool::Play("SpawnEffect", spots.emplace_back(points[pick]->Position()));
        }
    }
    return spots;
}

void ActorManager::AddMonsterAsync(int actorIndex, int actorLevel, int dropCoin, Vec3 position) {
    _spawnQueue.push_back({actorIndex, actorLevel, position, dropCoin});
    StartSpawning(SUMMON_DELAY);
}

void ActorManager::StartSpawning(float delaySeconds) {
    // A running routine empties the queue to its end and so takes new requests along; their own
    // delay is then ignored.
    if (!_loadingCoroutine.IsRunning()) _loadingCoroutine = StartRoutine(LoadMonster(delaySeconds));
}

// Spawns one request a frame. A request that fails costs no frame.
Routine ActorManager::LoadMonster(float delaySeconds) {
    co_await Seconds(delaySeconds);
    bool anySpawned = false;
    while (!_spawnQueue.empty()) {
        // Copied and popped before `Spawn`, whose event may lead listeners to queue more monsters.
        const SpawnObject request = _spawnQueue.front();
        _spawnQueue.pop_front();
        if (!Spawn(request)) continue;
        anySpawned = true;
        co_await EndOfFrame();
    }
    // Cleared before the event below, because a listener may start the next wave from it.
    // `StartSpawning` would otherwise take this routine for a running one and start none.
    _loadingCoroutine = {};
    // When every monster had to be skipped, no death will come to end the wave.
    if (!anySpawned) DieMonsterHandler(nullptr);
}

bool ActorManager::Spawn(const SpawnObject& request) {
    const MonsterSpec* row = LocalDataReader::GetMonsterSpec(request._actorIndex);
    if (!row) {
        Log::Error("몬스터 스펙데이터를 찾을 수 없습니다. index : {}", request._actorIndex);
        return false;
    }
    auto* enemy = dynamic_cast<EnemyActor*>(ActorPool::Instance()->RentalObject(row->Name));
    if (!enemy) {
        Log::Error("몬스터 오브젝트를 찾을 수 없습니다. name : {}", row->Name);
        return false;
    }
    // Level, coins and position are set before `BringIntoPlay`, so that they are in place for
    // `InitActor` and the spawn event.
    enemy->_level = request._level;
    enemy->_dropCoin = request._dropCoin;
    enemy->Self().SetPosition(request._spawnPos);
    BringIntoPlay(*enemy);
    return true;
}

void ActorManager::AddMonster(Actor& enemy, bool needLevelSetting) {
    const auto& monsters = GetMonsters();
    // A monster listed twice would be counted twice by `GetMonsterCount`.
    if (std::find(monsters.begin(), monsters.end(), &enemy) != monsters.end()) {
        return Log::Info("이미 추가된 몬스터 : {}", enemy.Self().Name());
    }
    auto* monster = dynamic_cast<EnemyActor*>(&enemy);
    if (!monster) return Log::Info("추가할 수 없는 몬스터 클래스입니다. : {}", enemy.Self().Name());
    if (needLevelSetting) {
        const auto rows = CurrentRows();
        // The first row for this monster decides, whatever its wave. Without one the monster keeps
        // the level it has.
        const auto row = std::ranges::find(rows, monster->_idx, &RoomSpec::MobIdx);
        if (row != rows.end()) monster->_level = (*row)->MobLv;
    }
    BringIntoPlay(*monster);
}

// The common last step for queued and directly added monsters. The event comes last, so listeners
// already find the monster in `GetMonsters`.
void ActorManager::BringIntoPlay(EnemyActor& enemy) {
    // The marker is made only once, so a monster that comes back from the pool with one keeps it.
    if (!enemy._workingDest) enemy._workingDest = &Object::Create(enemy.Self().Name(), _enemyPatrolRoot);
    WatchDeathOf(enemy);
    _monster.at(_roomIndex).emplace_back(&enemy);
    enemy._isImmortal = true;
    enemy.InitActor();
    SpawnMonsterHandler(enemy);
}

}  // namespace drav
