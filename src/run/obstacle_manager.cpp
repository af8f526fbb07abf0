/*
 * Tracks the current room and answers questions about its props and shrines. init numbers the
 * props and subscribes to the chests, and LoadRoom then makes a room current, sets its coin odds
 * and, on the first load, places shrines and readies props. Callers count rooms from 1, while the
 * lists here count from 0.
 */
#include "run/obstacle_manager.h"

#include "engine/core/random.h"
#include "foundation/util.h"
#include "run/obstacle.h"
#include "run/room.h"
#include "run/shrine.h"
#include "tables/local_data_reader.h"

namespace drav {

// Meant for one call per set of rooms: it appends, so a second call would list every chest twice.
void ObstacleManager::init() {
    _roomIndex = 0;
    for (int index = 0; index < std::ssize(_room); ++index) {
        for (const Ref<Obstacle>& obstacle : _room[index]->_obstacles) {
            obstacle->_roomIndex = index;
            if (!obstacle->IsTreasureChest()) continue;
            _treasureChests.push_back(obstacle);
            obstacle->OnDestroyedEventHandler.Add(this, [this](Obstacle& chest) {
                // Unsubscribes on the first report, so each chest is relayed once.
                chest.OnDestroyedEventHandler.Remove(this);
                DestroyEventHandler(chest);
            });
        }
    }
}

void ObstacleManager::LoadRoom(int chapterNum, int roomNum) {
    _chapterNum = chapterNum;
    _roomIndex = roomNum - 1;
    const auto rows = LocalDataReader::GetRoomSpec(chapterNum, roomNum);
    // A room without rows keeps the coin odds of the room before it.
    if (!rows.empty()) _dropCoins = CoinRoll::WithLuck(rows[0]->OCoinRate, rows[0]->OCoinMin, rows[0]->OCoinMax);
    // The length of the list tells which rooms have loaded. After rooms 1 and 2 it is 2, so
    // loading room 2 again (index 1) stops here, while room 3 (index 2) goes on. The current room
    // and the coin odds are set above this line, so a repeated load still refreshes them.
    if (_roomIndex < std::ssize(_shrines)) return;
    _shrines.resize(roomNum);
    LoadShrine();
    _room.at(_roomIndex)->EnableObstacles();
}

const Template* ObstacleManager::TemplateOf(const ShrineSpec& row) const {
    switch (row.ShrineType) {
        case ShrineType::BuffShrine: return &_buffShrine;
        case ShrineType::SummonShrine: return &_summonShrine;
        case ShrineType::LiefFountain: return &_fountain;
        default: return nullptr;
    }
}

void ObstacleManager::LoadShrine() {
    const std::vector<Ref<Object>>& points = _room.at(_roomIndex)->_shrinePos;
    std::vector<Ref<Object>> freePoints;
    for (const RoomSpec* row : LocalDataReader::GetRoomSpec(_chapterNum, _roomIndex + 1)) {
        // Index 0 means that the row has no shrine.
        if (row->ShrineIdx == 0) continue;
        const ShrineSpec* spec = LocalDataReader::GetShrineSpec(row->ShrineIdx);
        const Template* original = spec ? TemplateOf(*spec) : nullptr;
        if (!original) {
            Log::Error("신단 스펙 정보를 찾지 못했습니다. index : {}", row->ShrineIdx);
            continue;
        }
        if (points.empty()) return Log::Error("신단을 놓을 위치가 없습니다. room : {}", _roomIndex + 1);
        // Points are used up before any is used twice. With two points and three shrines, the
        // first two stand apart and the third may take either point.
        if (freePoints.empty()) freePoints = points;
        const auto point = freePoints.begin() + static_cast<std::ptrdiff_t>(Random::Index(freePoints.size()));

        const Ref<Shrine> shrine = original->Instantiate().Get<Shrine>();
        shrine->Self().SetPosition((*point)->Position());
        // Erasing invalidates the iterator, so the position has to be read before this.
        freePoints.erase(point);
        shrine->Init(_roomIndex + 1, *spec);
        shrine->SharinActiveHandle.Add(this, [this](Shrine& touched) { ActiveShrineHandler(touched); });
        _shrines[_roomIndex].push_back(shrine);
    }
}

Obstacle* ObstacleManager::GetNearstObstacle(Vec3 position, float range) const {
    Obstacle* nearest = nullptr;
    // Distances are compared as squares, which saves the root: a range of 5 becomes 25.
    float least = range * range;
    for (Obstacle* obstacle : _room.at(_roomIndex)->_obstacles) {
        const float distance = Util::DistanceNoSqrt(position, obstacle->Position());
        // A prop exactly at the range still counts, unlike in GetNearstObstacles. Of two equally
        // near props, the first in the room's list wins.
        if (obstacle->IsDestroyed() || distance > least || (nearest && distance == least)) continue;
        nearest = obstacle;
        least = distance;
    }
    return nearest;
}

std::vector<Obstacle*> ObstacleManager::GetNearstObstacles(Vec3 position, float attackRange) const {
    std::vector<Obstacle*> inRange;
    // The first room has none before it, so the search then starts at 0 instead of -1.
    for (int index = std::max(_roomIndex - 1, 0); index <= _roomIndex; ++index) {
        for (Obstacle* obstacle : _room.at(index)->_obstacles) {
            if (obstacle->IsDestroyed()) continue;
            if (Util::DistanceNoSqrt(position, obstacle->Position()) < attackRange * attackRange) {
                inRange.push_back(obstacle);
            }
        }
    }
    return inRange;
}

bool ObstacleManager::HasTreasureChest() const {
    // Chests in rooms that have not loaded have no hit points yet, so they do not count.
    return std::ranges::any_of(_treasureChests, [](const Ref<Obstacle>& chest) { return !chest->IsDestroyed(); });
}

std::span<const Ref<Shrine>> ObstacleManager::GetShrines(int roomIndex) const {
    // A room that has not loaded, or a negative index, gives an empty span.
    if (roomIndex < 0 || roomIndex >= std::ssize(_shrines)) return {};
    return _shrines[roomIndex];
}

}  // namespace drav
