#include "support/bot.h"

#include "combat/actors/player_actor.h"
#include "engine/navigation/path_agent.h"
#include "engine/navigation/pathfinder.h"
#include "engine/physics/collider.h"
#include "engine/render/world/camera.h"
#include "run/actor_manager.h"
#include "run/door.h"
#include "run/game_manager.h"
#include "run/gates.h"
#include "run/hud/in_game_ui.h"
#include "run/hud/select_cell.h"
#include "run/hud/tutorial_manager.h"
#include "run/hud/ui_result.h"
#include "run/hud/ui_revival.h"
#include "run/obstacle.h"
#include "run/obstacle_manager.h"
#include "run/room.h"
#include "run/select_manager.h"
#include "run/shrine.h"
#include "support/finger.h"

namespace drav {
namespace {

constexpr float LONGEST_CHAPTER_SECONDS = 30 * 60;
/// Below this share of its health it takes a heal, and above it anything else.
constexpr float HURT = 0.5f;
constexpr Vec2 STICK{360, 210};
/// How far the bot pulls the stick, in canvas pixels: beyond its reach, for full speed.
constexpr float STICK_PULL = 100;
/// A road that has not been walked by then is given up: the hero may be held by monsters or walls.
constexpr float ROAD_SECONDS = 20;
/// On average, seconds between two thoughts of a shrine.
constexpr float SHRINE_WHIM_SECONDS = 2;
/// How near a spot counts as being there, and how far past a door counts as being through it.
constexpr float THERE = 1, THROUGH = 0.5f;
/// A run that has changed in none of these ways for so long stands still.
constexpr float STALL_SECONDS = 3 * 60;

bool Holds(const std::vector<Ref<Object>>& objects, const Ref<Object>& object) {
    return std::ranges::find(objects, object) != objects.end();
}

float GroundDistance(Vec3 a, Vec3 b) {
    return Length(WithY(a - b, 0));
}

/// The rooms, counted from 0, that the hero can walk into: the one loaded last, and while the hero is on its way
/// there the one that it leaves, until its door shuts behind the hero.
std::vector<int> OpenRooms() {
    const int loaded = GameManager::Instance()->_roomNum - 1;
    const Room* left = ActorManager::Instance()->GetLastRoom();
    if (!ActorManager::Instance()->_moveNextRoom || !left || !left->IsEnabledExitDoor()) return {loaded};
    return {loaded - 1, loaded};
}

std::vector<Ref<Room>>& Rooms() {
    return ActorManager::Instance()->_room;
}

/// What changes while a run goes on: its room, its wave, and the number and health of the monsters.
auto RunMark() {
    const ActorManager& actors = *ActorManager::Instance();
    float health = 0;
    for (const Ref<Actor>& monster : actors.GetMonsters()) health += monster->_hp;
    return std::tuple(GameManager::Instance()->_roomNum, actors._moveNextRoom, actors.GetCurrentWave(),
                      actors.GetMonsterCount(), health);
}

bool TapIfReachable(const Object* object) {
    if (!object || !object->IsActive() || !Finger::CanReach(*object)) return false;
    Finger::Tap(*object);
    return true;
}

}  // namespace

bool Bot::IsResultShown() {
    return InGameUI::Instance() && InGameUI::Instance()->_resultUI->Self().IsActive();
}

bool Bot::Act() {
    if (!InGameUI::Instance()) return false;
    const PlayerActor& hero = *ActorManager::Instance()->GetPlayer();
    // Taps and drags need the pointer, and a walk needs the hero out and about.
    const bool canWalk = Time::Scale() > 0 && GameManager::Instance()->GetState() == GameState::Play &&
                         GameManager::Instance()->_isAuto && !hero.IsDead() && !IsResultShown();
    if (!canWalk) LetGo();
    return AnswerRevival() || PickCard() || FollowLesson() || SwitchAutoOn() || (canWalk && WalkRoad());
}

bool Bot::PickCard() {
    const SelectManager& choice = *SelectManager::Instance();
    if (!choice._uiSelect->IsActive()) return false;
    const PlayerActor& hero = *ActorManager::Instance()->GetPlayer();
    const bool wantsHeal = hero._hp < HURT * hero._hpMax;

    std::vector<SelectCell*> cards(choice._selectCell.begin(), choice._selectCell.end());
    std::erase_if(cards, [](const SelectCell* card) { return !card->Self().IsActive(); });
    // A card is only tapped once all have slid in.
    if (!std::ranges::all_of(cards, [](const SelectCell* card) { return Finger::CanReach(card->Self()); }))
        return false;
    std::ranges::rotate(cards, cards.begin() + static_cast<std::ptrdiff_t>(_random() % cards.size()));
    std::ranges::stable_partition(cards,
                                  [&](const SelectCell* card) { return (card->_explanation == "HpUp") == wantsHeal; });
    return TapIfReachable(&cards.front()->Self());
}

bool Bot::AnswerRevival() const {
    const UIRevival& offer = *InGameUI::Instance()->_revivalUI;
    if (!offer.Self().IsActive()) return false;
    if (!revives) return TapIfReachable(Finger::FindShown("RevivalPopup/Cancel"));
    if (Finger::FindShown("SampleAd")) {
        constexpr int FRAMES_TO_REWARD = 4 * 60;
        for (int frame = 0; frame < FRAMES_TO_REWARD; ++frame) Engine::Current().Step();
        return TapIfReachable(Finger::FindShown("SampleAd/Close"));
    }
    return TapIfReachable(offer._adBtn) || TapIfReachable(offer._jewelBtn);
}

bool Bot::FollowLesson() {
    const auto& tutorial = TutorialManager::Instance();
    if (!tutorial) return false;
    if (tutorial->IsActiveFeverBG()) return TapIfReachable(Finger::FindShown("FeverLesson/Fever"));
    if (tutorial->GetIndex() != TutorialIndex::_2_2 || Time::Scale() > 0) return false;
    Finger::Drag(STICK, STICK + Vec2(0, 80));
    return true;
}

bool Bot::SwitchAutoOn() {
    const InGameUI& display = *InGameUI::Instance();
    if (Time::Scale() == 0) return false;
    const Object* button = !GameManager::Instance()->_isAuto ? display._autoActiveImg->Parent()
                           : !display._isAutoFever           ? display._autoFeverActiveImg->Parent()
                                                             : nullptr;
    if (!button || !button->IsActive() || !Finger::CanReach(*button)) return false;
    LetGo();
    return TapIfReachable(button);
}

bool Bot::WalkRoad() {
    if (_road != Road::None) {
        const Progress progress = RoadProgress();
        if (progress == Progress::Walked) ++Tally(walked);
        if (progress == Progress::Going && Time::Now() > _giveUpAt) {
            ++Tally(givenUp);
            std::erase(_gatesToTake, _goal);
        }
        if (progress != Progress::Going || Time::Now() > _giveUpAt) _road = Road::None;
    }
    WatchGates();
    WatchDoors();
    // A chest is broken first, as soon as the hero can walk to it.
    if (_road == Road::None || _road == Road::Gate) ThinkOfAShrine();
    if (_road == Road::None) ChooseRoad();
    if (_road == Road::None) {
        LetGo();
        return false;
    }
    SteerTo(_spot);
    Engine::Current().Step();
    return true;
}

void Bot::WatchGates() {
    std::vector<Ref<Object>> openGates;
    for (const Ref<Room>& room : Rooms()) {
        if (room->IsEnableExitGate()) openGates.emplace_back(&room->_exitGate->Self());
    }
    std::erase_if(_gatesToTake, [&](const Ref<Object>& gate) { return !Holds(openGates, gate); });
    for (const Ref<Object>& gate : openGates) {
        if (!roads.gates || Holds(_openGates, gate)) continue;
        _gatesToTake.push_back(gate);
    }
    _openGates = std::move(openGates);
}

void Bot::WatchDoors() {
    std::vector<Ref<Object>> openDoors;
    for (const Ref<Room>& room : Rooms()) {
        for (const Door* door : {room->_enterDoor.Get(), room->_exitDoor.Get()}) {
            if (door->_doorCollider->IsEnabled()) continue;
            openDoors.emplace_back(&door->Self());
            if (Holds(_openDoors, &door->Self())) continue;
            // Only the hero opens doors, and it stands on the near side then.
            _openedDoor = &door->Self();
            _openedFrom = ActorManager::Instance()->GetPlayer()->Position();
            _turnsBack = roads.doorsBack && _random() % 2 == 0;
        }
    }
    _openDoors = std::move(openDoors);
    if (!_openedDoor || !Holds(_openDoors, _openedDoor)) return;

    const Vec3 door = _openedDoor->Position();
    const Vec3 across = _openedDoor->Forward();
    const Vec3 onward = Dot(door - _openedFrom, across) > 0 ? across : -across;
    if (_turnsBack && Dot(ActorManager::Instance()->GetPlayer()->Position() - door, onward) > THROUGH) {
        _turnsBack = false;
        TakeRoad(Road::DoorBack, *_openedDoor);
        _spot = _openedFrom;
    }
}

void Bot::ChooseRoad() {
    for (const int room : roads.chests ? OpenRooms() : std::vector<int>{}) {
        for (const Ref<Obstacle>& prop : Rooms().at(room)->_obstacles) {
            if (prop->IsTreasureChest() && !prop->IsDestroyed() && prop->Self().IsActive())
                return TakeRoad(Road::Chest, prop->Self());
        }
    }
    if (!_gatesToTake.empty()) TakeRoad(Road::Gate, *_gatesToTake.front());
}

void Bot::ThinkOfAShrine() {
    if (!roads.shrines) return;
    if (std::uniform_real_distribution<float>(0, SHRINE_WHIM_SECONDS)(_random) > Time::Delta()) return;
    std::vector<Shrine*> unused;
    for (const int room : OpenRooms()) {
        for (const Ref<Shrine>& shrine : ObstacleManager::Instance()->GetShrines(room)) {
            if (!shrine->_isShrineActive && shrine->Self().IsActive()) unused.push_back(shrine.Get());
        }
    }
    if (unused.empty()) return;
    TakeRoad(Road::Shrine, unused[_random() % unused.size()]->Self());
}

Bot::Progress Bot::RoadProgress() const {
    if (!_goal) return Progress::Dropped;
    const std::vector<int> open = OpenRooms();
    const auto isOpen = [&](int room) { return std::ranges::find(open, room) != open.end(); };
    const bool isThere = GroundDistance(ActorManager::Instance()->GetPlayer()->Position(), _spot) < THERE;
    switch (_road) {
        case Road::Chest: {
            const Obstacle& chest = *Ref<Obstacle>(_goal->Get<Obstacle>());
            return chest.IsDestroyed()        ? Progress::Walked
                   : isOpen(chest._roomIndex) ? Progress::Going
                                              : Progress::Dropped;
        }
        // The gate of a portal sends the hero on, and the gate beyond a door is shut by the next door: either way
        // it closes once the hero is through.
        case Road::Gate:
            return isThere || !Ref<ExitGate>(_goal->Get<ExitGate>())->IsEnabled() ? Progress::Walked : Progress::Going;
        case Road::Shrine: {
            const Shrine& shrine = *Ref<Shrine>(_goal->Get<Shrine>());
            return shrine._isShrineActive       ? Progress::Walked
                   : isOpen(shrine._roomNo - 1) ? Progress::Going
                                                : Progress::Dropped;
        }
        case Road::DoorBack:
            // The hero may have touched the far handle before it could turn, and the door has shut behind it.
            return isThere ? Progress::Walked : Holds(_openDoors, _goal) ? Progress::Going : Progress::Dropped;
        case Road::None: break;
    }
    return Progress::Dropped;
}

int& Bot::Tally(Roads::Count& count) const {
    switch (_road) {
        case Road::Chest: return count.chests;
        case Road::Gate: return count.gates;
        case Road::Shrine: return count.shrines;
        case Road::DoorBack: return count.doorsBack;
        case Road::None: break;
    }
    throw std::logic_error("No road is being walked.");
}

void Bot::TakeRoad(Road road, Object& goal) {
    _road = road;
    _goal = &goal;
    _spot = goal.Position();
    _giveUpAt = Time::Now() + ROAD_SECONDS;
}

void Bot::SteerTo(Vec3 spot) {
    const PlayerActor& hero = *ActorManager::Instance()->GetPlayer();
    const Vec3 from = hero.Position();
    Vec3 next = spot;
    std::vector<Vec3> corners;
    // A chest stands in its own way: the path then leads beside it, and the last steps go straight.
    if (Pathfinder* paths = Pathfinder::Active()) paths->FindPath(from, spot, hero._aiPath->radius, corners);
    const auto far = std::ranges::find_if(corners, [&](Vec3 corner) { return GroundDistance(corner, from) > 0.3f; });
    if (far != corners.end()) next = *far;
    // The stick is read as the hero reads it: up is the camera's way on the ground.
    const Vec3 ahead = Normalized(WithY(Camera::Main()->Self().Forward(), 0));
    const Vec3 right = AngleAxis(90, UP) * ahead;
    const Vec3 way = WithY(next - from, 0);
    const Vec2 pull = Length(way) < 0.1f ? Vec2(0) : Normalized(Vec2(Dot(way, right), Dot(way, ahead)));
    if (!_holding) {
        Input::PressPointer(STICK);
        _holding = true;
        return;
    }
    Input::MovePointer(STICK + pull * STICK_PULL);
}

void Bot::LetGo() {
    if (!std::exchange(_holding, false)) return;
    Input::ReleasePointer(STICK);
}

bool Bot::PlayUntil(const std::function<bool()>& done, float seconds) {
    const double deadline = Time::RealNow() + seconds;
    while (!done()) {
        if (Time::RealNow() > deadline) return false;
        if (!Act()) Engine::Current().Step();
    }
    return true;
}

bool Bot::PlayToResult() {
    auto mark = RunMark();
    double movedAt = Time::RealNow();
    return PlayUntil(
               [&] {
                   if (IsResultShown()) return true;
                   if (const auto now = RunMark(); now != mark) {
                       mark = now;
                       movedAt = Time::RealNow();
                   }
                   return Time::RealNow() > movedAt + STALL_SECONDS;
               },
               LONGEST_CHAPTER_SECONDS) &&
           IsResultShown();
}

}  // namespace drav
