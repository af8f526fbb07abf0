/*
 * Drives a run from room to room. `Init` has to come first, because it sizes the monster lists
 * that are indexed by room. `LoadRoom` makes a room current and opens the way; the room's enter
 * event then starts the first wave, and `NextWave` starts later ones on request. Enemy deaths come
 * in through `OnDieEventHandler` and go out through `DieMonsterHandler`. While the hero is still
 * walking over, `_roomIndex` already names the next room, and `_moveNextRoom` marks that state.
 */
#include "run/actor_manager.h"

#include "combat/actors/player_actor.h"
#include "combat/feedback/vfx_effect.h"
#include "engine/navigation/path_agent.h"
#include "engine/physics/collider.h"
#include "engine/render/world/model_renderer.h"
#include "player/drav_data.h"
#include "run/door.h"
#include "run/game_manager.h"
#include "run/gates.h"
#include "run/ingame_bucket.h"
#include "run/player_equip.h"
#include "run/room.h"
#include "sdk/analytics/zorv_event.h"
#include "tables/drav_res.h"
#include "tables/local_data_reader.h"

namespace drav {
namespace {

/// The room and wave whose clearing is funnel step 1, 2 and so on.
constexpr std::pair<int, int> FUNNEL_WAVES[] = {{0, 0}, {0, 2}, {0, 4}, {2, 4},  {4, 0},
                                                {5, 4}, {7, 4}, {9, 0}, {10, 4}, {12, 4}};

constexpr float BOSS_DEATH_SHAKE = 2;
constexpr float BOSS_DEATH_SHAKE_SECONDS = 0.3f;
constexpr int TWO_HANDED = 2;
/// Of the registry's two materials, the one for a run.
constexpr std::size_t RUN_MATERIAL = 1;

// Null both for an empty position and for an item without a table row, so callers simply attach
// nothing.
const ItemList* WornItem(int pos) {
    const ItemRecord item = DravData::Instance()->GetEquipItemData(pos);
    return item ? LocalDataReader::GetItemListSpec(item->index) : nullptr;
}

void CreateEquip(const ItemList& item, Object& slot, const Material& material) {
    const ItemResInfo* art = DravRes::Instance()->GetItemResourceInfo(item.Name);
    if (!art || !art->_itemPrefab) return Log::Error("아이템 모델이 없습니다. name : {}", item.Name);
    Object& model = art->_itemPrefab.Instantiate(&slot);
    model.ResetLocalTransform();
    if (auto* renderer = model.GetInChildren<ModelRenderer>()) renderer->material = material;
}

}  // namespace

void ActorManager::OnStart() {
    IngameBucket::Instance()->UpdatedFeverPointHandler.Set(this,
                                                           [this](float value, float) { UpdateFeverGague(value); });
}

void ActorManager::UpdateFeverGague(float value) {
    FeverHandler(value, GetPlayer()->_feverMax);
}

// Returns the monsters of an earlier run to the pool before their lists are dropped.
void ActorManager::Init() {
    for (const Ref<Room>& room : _room) {
        room->PlayerEnterHandler.Add(this, &ActorManager::OnEnterRoomPlayer);
        room->PlayerExitHandler.Add(this, &ActorManager::OnExitPlayer);
    }
    for (const auto& monsters : _monster) {
        for (const Ref<Actor>& monster : monsters) {
            // A pooled monster can be used again, so it must not keep this subscription.
            monster->DieEventHandler.Remove(this);
            ActorPool::Instance()->ReturnObject(*monster);
        }
    }
    // One empty list for each room, which `_monster.at(_roomIndex)` depends on.
    _monster.assign(_room.size(), {});
    _waveCnt = 0;
    for (const Ref<PlayerActor>& hero : _player) {
        WatchDeathOf(*hero);
        hero->InitActor();
    }
    AttatchPlayerEquipment();
}

void ActorManager::AttatchPlayerEquipment() {
    const Ref<PlayerEquip> slots = GetPlayer()->Self().GetInChildren<PlayerEquip>();
    const DravRes& art = *DravRes::Instance();
    if (const ItemList* weapon = WornItem(EquipPos::WEAPON)) {
        // A two-handed weapon gets one model in its own slot, any other weapon one model for each
        // entry of `_weaponSlot`.
        const auto hands = weapon->WType == TWO_HANDED ? std::vector{slots->_twoHandSlot} : slots->_weaponSlot;
        for (const Ref<Object>& hand : hands) CreateEquip(*weapon, *hand, art._playerWeaponMaterial.at(RUN_MATERIAL));
    }
    if (const ItemList* helmet = WornItem(EquipPos::HEAD)) {
        CreateEquip(*helmet, *slots->_headSlot, art._playerHeadMaterial.at(RUN_MATERIAL));
    }
}

// `GetLastRoom` asks for -1 in the first room and relies on the null it gets.
Room* ActorManager::GetRoom(int roomIndex) const {
    return roomIndex >= 0 && roomIndex < std::ssize(_room) ? _room[roomIndex].Get() : nullptr;
}

// `LoadRoom` sets `_moveNextRoom` only when there is a room behind, so `left` is not null past the
// first test. On the way to the second room `_roomIndex` is 1, and the answer is a handle of that
// room's enter door.
Object* ActorManager::GetWayOn() const {
    if (!_moveNextRoom) return nullptr;
    const Room* left = GetLastRoom();
    // The first room is always left by its door.
    if (_roomIndex > 1 && left->HasExitGate()) return &left->_exitGate->Self();
    return &GetCurrentRoomData()->_enterDoor->_doorHandles.at(1)->Self();
}

// The room table counts rooms from 1. The rows cover all waves of the room, so callers compare
// `WvIdx` themselves.
std::vector<const RoomSpec*> ActorManager::CurrentRows() const {
    return LocalDataReader::GetRoomSpec(_chapterNum, _roomIndex + 1);
}

void ActorManager::LoadRoom(int chapterNum, int roomNum, int waveMax) {
    // `at` throws for a room number out of range before any state has changed.
    Room& room = *_room.at(roomNum - 1);
    _chapterNum = chapterNum;
    _roomIndex = roomNum - 1;
    _waveIndex = 0;
    _waveMax = waveMax;
    room.ActiveEnterDoor();
    room.ActiveGimmicks();
    Room* left = GetLastRoom();
    // The first room has none behind it, so the hero is put at its enter gate instead of walking
    // over.
    if (!left) return room.SponActorOnEnterGate(*GetPlayer());
    _moveNextRoom = true;
    left->ActiveExitDoor();
    left->ActiveExitGate();
}

void ActorManager::OnEnterRoomPlayer(Room& room) {
    if (Room* left = GetLastRoom()) {
        left->InactiveGimmicks();
        left->InactiveExitGate();
        PlayerActor& hero = *GetPlayer();
        hero.ClearDestination();
        if (hero._aiPath && hero._aiPath->canMove) hero._aiPath->Teleport(hero.Position());
        _moveNextRoom = false;
    }
    // Only the room that `LoadRoom` made current may start a wave.
    if (&room != GetCurrentRoomData()) return;
    if (std::ranges::any_of(CurrentRows(), [](const RoomSpec* row) { return row->MobCnt > 0; })) {
        LoadWave(_waveIndex);
    } else {
        // With no monsters in any wave there will be no death, so the null event stands in for it.
        DieMonsterHandler(nullptr);
    }
}

void ActorManager::OnExitPlayer() {
    // Auto-play may be heading for a shrine that the door has just shut away.
    GetPlayer()->ClearDestination();
}

// The finished wave is reported before the index moves on. Room 2 with wave 4 is the fourth entry,
// at offset 3, and so gives step 4. The index goes up even when `LoadWave` then returns false.
bool ActorManager::NextWave() {
    const auto milestone = std::ranges::find(FUNNEL_WAVES, std::pair(_roomIndex, _waveIndex));
    if (milestone != std::end(FUNNEL_WAVES)) {
        Velmora::ZorvEvent::ReportProgress(static_cast<int>(milestone - FUNNEL_WAVES) + 1);
    }
    return LoadWave(++_waveIndex);
}

bool ActorManager::LoadWave(int waveIndex) {
    if (waveIndex >= _waveMax) {
        Log::Info("최대 웨이브를 도달. wave number : {}", waveIndex);
        return false;
    }
    // The table counts waves from 1. Spawning waits in a routine, so `LoadWaveHandler` is raised
    // before the new monsters are in play.
    SpawnMonster(waveIndex + 1);
    LoadWaveHandler(++_waveCnt);
    return true;
}

// Does nothing unless the room's exit door is open. `_roomIndex` has to go back because new
// monsters are listed under the current room.
void ActorManager::TryRollbackRoom(int roomIndex) {
    Room* room = GetRoom(roomIndex);
    if (!room || !room->IsEnabledExitDoor()) return;
    _moveNextRoom = false;
    _roomIndex = roomIndex;
    // `_waveMax` is still that of the last `LoadRoom`. Taking the wave from it, as 4 from 5, makes
    // `IsClearedRoom` true again once the summoned monsters are dead.
    _waveIndex = _waveMax - 1;
    room->InactiveExitDoor();
    room->InactiveExitGate();
    if (Room* next = GetRoom(roomIndex + 1)) next->InactiveEnterDoor();
    // Auto-play may have been on its way out, and would wait at the locked door for ever.
    GetPlayer()->ClearDestination();
}

void ActorManager::WatchDeathOf(Actor& actor) {
    // Removing first keeps it to one subscription, so that a death is not handled twice.
    actor.DieEventHandler.Remove(this);
    actor.DieEventHandler.Add(this, &ActorManager::OnDieEventHandler);
}

void ActorManager::OnDieEventHandler(Actor& deadActor) {
    // This drops all listeners of the actor, so one that comes back to life must go through
    // `WatchDeathOf` again.
    deadActor.DieEventHandler.Clear();
    if (deadActor._allianceType == AllianceType::Player) return DiePlayerHandler(deadActor);
    if (deadActor._allianceType != AllianceType::Enemy) return;
    if (deadActor._unitType == UnitType::Boss) {
        StartRoutine(GameManager::Instance()->ShackCamera(BOSS_DEATH_SHAKE, BOSS_DEATH_SHAKE_SECONDS));
    }
    // The list is updated before the event, so listeners no longer find the dead monster in it.
    std::erase(_monster.at(_roomIndex), &deadActor);
    DieMonsterHandler(&deadActor);
}

// The hero rises only when the effect reports its end, not when this returns.
void ActorManager::RevivalPlayer() {
    PlayerActor* hero = GetPlayer();
    WatchDeathOf(*hero);
    const auto reviveAtEnd = [hero](VfxEffectState state) {
        if (state == VfxEffectState::End) hero->Revival();
    };
    EffectPool::Play("SpawnEffect", hero->Position(), 1, {hero, reviveAtEnd});
}

void ActorManager::ResetEnemy() {
    for (const auto& monsters : _monster) {
        for (const Ref<Actor>& monster : monsters) {
            monster->InitData();
            monster->SetState(ActorState::Idle);
            monster->Self().SetActive(false);
            monster->Self().SetPosition(monster->_initpos);
            monster->Self().SetRotation(NO_ROTATION);
            // Only the monsters of the first room come back active; the address of the list tells
            // which room it is.
            monster->Self().SetActive(&monsters == &_monster.front());
        }
    }
}

void ActorManager::ResetPlayer() {
    GetPlayer()->InitData();
}

}  // namespace drav
