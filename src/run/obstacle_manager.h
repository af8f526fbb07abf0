#pragma once

#include "foundation/singleton.h"
#include "run/coin_roll.h"

#include <span>

namespace drav {

class Obstacle;
class Room;
class Shrine;
struct ShrineSpec;

/// Readies each room's props and shrines when it loads, and relays what happens to chests and shrines.
class ObstacleManager : public MonoSingleton<ObstacleManager> {
public:
    void init();
    /// A room that loads a second time, after a summon shrine, stays as it is.
    void LoadRoom(int chapterNum, int roomNum);

    /// The nearest standing prop of the current room; null when it is out of range.
    Obstacle* GetNearstObstacle(Vec3 position, float range) const;
    /// The standing props in range, of the previous room and then of the current one.
    std::vector<Obstacle*> GetNearstObstacles(Vec3 position, float attackRange) const;
    bool HasTreasureChest() const;
    std::span<const Ref<Shrine>> GetShrines(int roomIndex) const;

    Event<Shrine&> ActiveShrineHandler;
    /// Raised for chests only.
    Event<Obstacle&> DestroyEventHandler;
    /// The coins of every prop that breaks until the next room loads.
    CoinRoll _dropCoins;

    // Set by the scene.
    std::vector<Ref<Room>> _room;
    Template _buffShrine, _summonShrine, _fountain;

private:
    void LoadShrine();
    /// Null for a row of no known kind.
    const Template* TemplateOf(const ShrineSpec& row) const;

    std::vector<Ref<Obstacle>> _treasureChests;
    /// An entry for each room that has loaded.
    std::vector<std::vector<Ref<Shrine>>> _shrines;
    int _chapterNum = 1;
    int _roomIndex = 0;
};

}  // namespace drav
