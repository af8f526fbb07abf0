#pragma once

// For trying out pieces of combat in a scene of one's own. No scene of the game holds any of these.

#include "combat/actors/enemy_actor.h"

#include <chrono>

namespace drav {

class Gimmick;
class Room;
class Text;

/// A dummy that keeps its template's stats, with no bar, spawn guard or table row.
class TestEnemy : public EnemyActor {
public:
    void InitActor() override {}
    void InitData() override {}
};

/// Reads the tables and sets up a trap, which the key 1 enables.
class TestSequence : public Component {
public:
    void TestCallBack() { Log::Info("{}", ++_data); }

    Ref<Gimmick> _gimmick;

private:
    void OnStart() override;
    void OnUpdate() override;

    int _data = 0;
};

/// Fires the projectiles of its list on the number keys, and times their flight.
class TestShooter : public Component {
public:
    std::vector<std::string> bulletName;
    Ref<TestEnemy> target;
    float _speed = 0;
    std::chrono::system_clock::duration _finishedTime{};

private:
    void OnUpdate() override;
    void Fire(std::string_view name);

    std::chrono::system_clock::time_point _fireTime;
};

/// Writes the frame rate into the text on its object.
class showFPS : public Component {
private:
    void OnStart() override;
    void OnUpdate() override;

    Ref<Text> m_text;
};

class MapEditorManager : public Component {
public:
    Template selectPrefab;
    std::vector<Template> _prefabs;
    Ref<Room> _spawnData;
};

class GravityController : public Component {};

}  // namespace drav
