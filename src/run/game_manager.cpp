#include "run/game_manager.h"

#include "combat/actors/player_actor.h"
#include "engine/navigation/pathfinder.h"
#include "engine/render/world/camera_rig.h"
#include "foundation/sound_manager.h"
#include "player/drav_data.h"
#include "run/actor_manager.h"
#include "run/drop_item_manager.h"
#include "run/hud/in_game_ui.h"
#include "run/ingame_bucket.h"
#include "run/obstacle.h"
#include "run/obstacle_manager.h"
#include "run/room.h"
#include "run/shrine.h"
#include "sdk/analytics/zorv_event.h"
#include "tables/local_data_reader.h"

namespace drav {
namespace {

constexpr int FUNNEL_CHAPTER_CLEARED = 11;

}  // namespace

void GameManager::OnAwake() {
    MonoSingleton::OnAwake();
    Tweens::KillAll();
}

void GameManager::OnStart() {
    SoundManager::Instance()->PlayBGM("InGameBGM");
    ActorManager::Instance()->DieMonsterHandler.Add(this, &GameManager::OnDeadMonster);
    ActorManager::Instance()->DiePlayerHandler.Add(this, &GameManager::OnDeadPlayer);
    ObstacleManager::Instance()->DestroyEventHandler.Add(this, &GameManager::OnDestroyedObstacle);
    ObstacleManager::Instance()->ActiveShrineHandler.Add(this, &GameManager::OnActiveShrine);
    if (!LocalDataReader::IsInitialized() && !LocalDataReader::ReadLocalData()) return;
    StartRoutine(StartGame(DravData::Instance()->_selectedChapter));
}

Routine GameManager::StartGame(int chapterNum) {
    co_await EndOfFrame();
    _chapterNum = chapterNum;
    _roomNum = 0;
    _roomMax = LocalDataReader::GetMaxRoomNumber(chapterNum);
    _chapterSpec = LocalDataReader::GetChapterSpec(chapterNum);
    BeginLoad();
}

void GameManager::BeginLoad() {
    SetState(GameState::Load);
    StartRoutine(DoLoad());
}

Routine GameManager::DoLoad() {
    co_await EndOfFrame();
    ActorManager::Instance()->Init();
    ObstacleManager::Instance()->init();
    IngameBucket::Instance()->ClearBucket();
    PlayGame();
}

void GameManager::PlayGame() {
    ResumeGame();
    LoadNextRoom();
}

void GameManager::PauseGame() {
    SetState(GameState::Pause);
    Time::SetScale(0);
}

void GameManager::ResumeGame() {
    SetState(GameState::Play);
    Time::SetScale(_gameSpeed);
}

void GameManager::GameOver(bool isVictory) {
    SetState(GameState::Finish);
    GameOverHandler(isVictory);
}

void GameManager::SetState(GameState state) {
    if (std::exchange(_state, state) != state) GameStateHanlder(state);
}

void GameManager::LoadNextRoom() {
    if (IsFinishedChapter()) return;
    ++_roomNum;
    // A room that the table skips is walked through like one without monsters.
    const auto rows = LocalDataReader::GetRoomSpec(_chapterNum, _roomNum);
    ActorManager::Instance()->LoadRoom(_chapterNum, _roomNum, rows.empty() ? 1 : rows.back()->WvIdx);
    ObstacleManager::Instance()->LoadRoom(_chapterNum, _roomNum);
}

void GameManager::OnDeadMonster() {
    if (ActorManager::Instance()->GetMonsterCount() != 0) return;
    Log::Info("Monster Count is Zero.");
    if (ActorManager::Instance()->NextWave()) {
        CollectExp();
        CollectItems();
    } else if (!IsFinishedChapter()) {
        CollectExp({this, [this] {
                        // Monsters summoned a moment ago would be counted to the next room, and locked out of it.
                        const ActorManager& actors = *ActorManager::Instance();
                        if (!actors.HasRemainMonster() && !actors.IsSpawning()) LoadNextRoom();
                    }});
        CollectItems();
    } else {
        Velmora::ZorvEvent::ReportProgress(FUNNEL_CHAPTER_CLEARED);
        CollectItems({this, [this] { GameOver(true); }});
    }
}

void GameManager::CollectExp(Callback<> callback) {
    DropItemManager::Instance()->CompleteCollectionAllExp = std::move(callback);
    DropItemManager::Instance()->CollectAllExpes();
}

void GameManager::CollectItems(Callback<> callback) {
    DropItemManager& drops = *DropItemManager::Instance();
    drops.CompleteCollectionAllItem = std::move(callback);
    drops.CollectAllCoins();
    drops.CollectAllEqipments();
    drops.CollectAllStones();
    drops.CollectAllFeverPoint();
}

void GameManager::OnDestroyedObstacle(Obstacle& obstacle) {
    if (!obstacle.IsTreasureChest() || ObstacleManager::Instance()->HasTreasureChest()) return;
    // Not the room loaded last: that one may be the next, and its gate would open before its fight. Nor the room
    // whose fight is on, whatever room the chest stood in: its own clear opens its gate, and a gate opened now would
    // lead to the next room's shut door. The fight is on from the moment its monsters are called, before they
    // appear, and between its waves. A hero on the way out is in a cleared room.
    const ActorManager& actors = *ActorManager::Instance();
    if (!actors._moveNextRoom && (actors.HasRemainMonster() || actors.IsSpawning())) return;
    if (Room* room = actors.GetPlayerRoom()) room->ActiveExitGate();
}

void GameManager::OnActiveShrine(Shrine& shrine) {
    if (shrine._sharineType == ShrineType::SummonShrine) {
        _roomNum = shrine._roomNo;
        ActorManager::Instance()->TryRollbackRoom(_roomNum - 1);
    }
    shrine._isShrineActive = true;
}

Routine GameManager::ShackCamera(float power, float seconds) const {
    const Ref<CameraRig> rig = _cameraRig;
    rig->shakeAmplitude = power;
    co_await Seconds(seconds);
    rig->shakeAmplitude = 0;
}

void GameManager::CameraPlayerPosReset() {
    _cameraRig->follow = nullptr;
}

void GameManager::CameraPlayerPosChange() {
    _cameraRig->follow = &ActorManager::Instance()->GetPlayer()->Self();
}

void GameManager::OnClickAuto() {
    _isAuto = !_isAuto;
    InGameUI::Instance()->_autoActiveImg->SetActive(_isAuto);
}

void GameManager::OnClickScan() {
    _pathfinder->Scan();
}

void GameManager::LoadGraph(std::string_view name) {
    if (const TextAsset* graph = FindOrFirst(_graphs, name)) _pathfinder->LoadGraph(graph->bytes);
}

}  // namespace drav
