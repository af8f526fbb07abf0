#pragma once

#include "combat/actors/actor_types.h"
#include "foundation/singleton.h"

#include <deque>

namespace drav {

class Actor;
class EnemyActor;
class PlayerActor;
class Room;
struct RoomSpec;

/// Keeps the hero and each room's monsters: it starts the waves, spawns one monster a frame, relays deaths and answers
/// who is near. Here rooms and waves are counted from 0, except where a parameter says "Num".
class ActorManager : public MonoSingleton<ActorManager> {
public:
    /// Readies the hero and the lists for a run.
    void Init();
    /// Opens the way into a room. Its first wave starts once the hero is inside.
    void LoadRoom(int chapterNum, int roomNum, int waveMax);
    /// False when the room has no further wave.
    bool NextWave();
    bool LoadWave(int waveIndex);
    /// Makes a cleared room the current one again, for the monsters of its summon shrine.
    void TryRollbackRoom(int roomIndex);

    /// Brings an existing monster into the current room at once.
    void AddMonster(Actor& enemy, bool needLevelSetting);
    void AddMonsterAsync(int actorIndex, int actorLevel, int dropCoin, Vec3 position);
    void RevivalPlayer();
    void ResetEnemy();
    void ResetPlayer();

    PlayerActor* GetPlayer() const { return _player.front(); }
    /// Null for an index that no room has.
    Room* GetRoom(int roomIndex) const;
    Room* GetCurrentRoomData() const { return GetRoom(_roomIndex); }
    Room* GetLastRoom() const { return GetRoom(_roomIndex - 1); }
    /// The room that the hero leaves while it is on its way to the next one, else the current room.
    Room* GetPlayerRoom() const { return _moveNextRoom ? GetLastRoom() : GetCurrentRoomData(); }
    /// The gate or door handle that leads on, while the hero is on its way to the next room; else null.
    Object* GetWayOn() const;
    int GetCurrentWave() const { return _waveIndex; }
    /// Those of the current room.
    const std::vector<Ref<Actor>>& GetMonsters() const;
    int GetMonsterCount() const;
    bool HasRemainMonster() const { return GetMonsterCount() > 0; }
    /// Whether monsters have been asked for that are not in play yet.
    bool IsSpawning() const { return !_spawnQueue.empty(); }
    bool IsClearedRoom() const { return _waveMax == _waveIndex + 1 && !HasRemainMonster(); }

    // These look among the living foes of `side` that are of that army type, and give null or nothing for none.

    /// Of two equally near, the earlier.
    Actor* GetNearstEnemy(AllianceType side, Vec3 position, float range, ArmyType armyType) const;
    /// A foe's body radius is taken off its squared distance.
    std::vector<Actor*> GetNearstEnemys(AllianceType side, Vec3 position, float range, ArmyType armyType) const;
    Actor* GetRandomNearstEnemy(AllianceType side, Vec3 position, float range, ArmyType armyType) const;
    std::vector<Actor*> GetAllEnemy(AllianceType side, ArmyType armyType) const;
    /// The nearest foe in range, unless an unused shrine that can still be reached is nearer than any foe.
    Object* GetNearstEnemyAndObstacle(AllianceType side, Vec3 position, float range, ArmyType armyType) const;

    /// Raised with the number of waves that the run has started.
    Event<int> LoadWaveHandler;
    Event<Actor&> SpawnMonsterHandler;
    /// Raised with null when there was nothing to fight.
    Event<Actor*> DieMonsterHandler;
    Event<Actor&> DiePlayerHandler;
    /// Raised with the fever points and those of a full gauge.
    Event<float, float> FeverHandler;

    // Set by the scene.
    /// The hero comes first.
    std::vector<Ref<PlayerActor>> _player;
    std::vector<Ref<Room>> _room;
    /// The parent of the monsters' wander markers.
    Ref<Object> _enemyPatrolRoot;

    /// From the loading of a later room until the hero is in it.
    bool _moveNextRoom = false;
    /// The hero's chance for a heart, in percent.
    float _hearDropPercent = 0;

private:
    struct SpawnObject {
        int _actorIndex;
        int _level;
        Vec3 _spawnPos;
        int _dropCoin;
    };

    void OnStart() override;
    void OnEnterRoomPlayer(Room& room);
    void OnExitPlayer();
    void OnDieEventHandler(Actor& deadActor);
    void UpdateFeverGague(float value);
    void WatchDeathOf(Actor& actor);
    void AttatchPlayerEquipment();

    std::vector<const RoomSpec*> CurrentRows() const;
    void SpawnMonster(int waveNum);
    /// A spot for each monster of the wave, each marked with an effect; none when the room has no spawn point.
    std::vector<Vec3> PickSpawnPosition(int waveNum) const;
    void StartSpawning(float delaySeconds);
    Routine LoadMonster(float delaySeconds);
    bool Spawn(const SpawnObject& request);
    void BringIntoPlay(EnemyActor& enemy);

    template <class Visit>
    void ForEachFoe(AllianceType side, ArmyType armyType, Visit visit) const;
    /// The nearest foe at any distance, and its squared distance.
    std::pair<Actor*, float> FindNearest(AllianceType side, Vec3 position, ArmyType armyType) const;

    std::vector<std::vector<Ref<Actor>>> _monster;
    std::deque<SpawnObject> _spawnQueue;
    RoutineHandle _loadingCoroutine;
    int _chapterNum = 1;
    int _roomIndex = 0;
    int _waveIndex = 0;
    int _waveMax = 3;
    int _waveCnt = 0;
};

}  // namespace drav
