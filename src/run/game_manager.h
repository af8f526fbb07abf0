#pragma once

#include "engine/storage/text_asset.h"
#include "foundation/singleton.h"

namespace drav {

class Actor;
class Camera;
class CameraRig;
class Obstacle;
class Pathfinder;
class Shrine;
struct ChapterSpec;

enum class GameState { Load, Play, Pause, Stop, Finish };

/// Plays one chapter: after each cleared wave it decides between the next wave, the next room and victory.
///
/// It kills every tween when it wakes, so the scene builds it first.
class GameManager : public MonoSingleton<GameManager> {
public:
    GameState GetState() const { return _state; }
    void SetState(GameState state);
    int ChapterNum() const { return _chapterNum; }
    int RoomNum() const { return _roomNum; }
    const ChapterSpec* GetChapterSpec() const { return _chapterSpec; }
    void PauseGame();
    void ResumeGame();
    void GameOver(bool isVictory);
    void EndLoad() { PlayGame(); }
    void LoadNextRoom();
    bool IsFinishedChapter() const { return _roomNum >= _roomMax; }

    /// For the caller to start on its own object.
    Routine ShackCamera(float power, float seconds) const;
    void CameraPlayerPosReset();
    void CameraPlayerPosChange();

    void OnClickAuto();
    void OnClickScan();
    /// Gives the pathfinder the stored graph of that name, or else the first.
    void LoadGraph(std::string_view name);

    /// Raised on a real change only.
    Event<GameState> GameStateHanlder;
    /// Raised with true for a victory.
    Event<bool> GameOverHandler;

    // Set by the scene.
    Ref<Camera> _camera;
    Ref<CameraRig> _cameraRig;
    Ref<Pathfinder> _pathfinder;
    std::vector<TextAsset> _graphs;

    int _chapterNum = 0;
    /// The room loaded last, counted from 1.
    int _roomNum = 0;
    /// Null for a chapter that the table lacks.
    const ChapterSpec* _chapterSpec = nullptr;
    bool _isAuto = false;

private:
    void OnAwake() override;
    void OnStart() override;

    Routine StartGame(int chapterNum);
    void BeginLoad();
    Routine DoLoad();
    void PlayGame();

    void OnDeadMonster();
    void OnDeadPlayer() { GameOver(false); }
    void OnDestroyedObstacle(Obstacle& obstacle);
    void OnActiveShrine(Shrine& shrine);
    static void CollectExp(Callback<> callback = {});
    static void CollectItems(Callback<> callback = {});

    GameState _state = GameState::Stop;
    float _gameSpeed = 1;
    int _roomMax = 0;
};

}  // namespace drav
