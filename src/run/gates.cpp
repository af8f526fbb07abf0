/*
 * Sends the hero from an exit gate to its partner, and swings simple doors. An enter gate puts
 * itself into a shared map under its link id when it starts and removes that id when it is
 * destroyed. An exit gate looks up its own id in that map on touch, and the enter gate it finds
 * places the hero. Doors take no part in this and work with a tween and a collider.
 */
#include "run/gates.h"

#include "combat/actors/player_actor.h"
#include "engine/physics/physics.h"
#include "run/actor_manager.h"

namespace drav {
namespace {

constexpr float SWING_SECONDS = 1;

std::map<int, Ref<EnterGate>>& EnterGates() {
    return Engine::Local<std::map<int, Ref<EnterGate>>>();
}

bool IsHero(const Collider& collider) {
    return &collider.Self() == &ActorManager::Instance()->GetPlayer()->Self();
}

}  // namespace

void EnterGate::OnStart() {
    // The id is read here, so the room has to set it before the gate starts.
    ExitGate::RegisterEnterGate(_linkId, *this);
}

void EnterGate::OnDestroy() {
    ExitGate::UnregisterEnterGate(_linkId);
}

void EnterGate::SponActor(Actor& actor) const {
    // Only x and z of the marker count; the actor always arrives at height 0.
    const Vec3 spot = WithY(_sponPosition->Position(), 0);
    if (Rigidbody* body = actor.Self().Get<Rigidbody>()) return body->Teleport(spot);
    actor.Self().SetPosition(spot);
}

void ExitGate::RegisterEnterGate(int id, EnterGate& gate) {
    if (!EnterGates().emplace(id, &gate).second) Log::Info("이미 해당 입구가 등록되어있습니다. {}", id);
}

void ExitGate::UnregisterEnterGate(int id) {
    EnterGates().erase(id);
}

void ExitGate::SetOpen(bool open) {
    _collider->SetEnabled(open);
    if (_exitMark) _exitMark->SetActive(open);
}

bool ExitGate::IsEnabled() const {
    return _collider->IsEnabled();
}

void ExitGate::OnTriggerEnter(Collider& other) {
    if (auto* hero = other.Self().Get<PlayerActor>()) ExitMap(*hero);
}

void ExitGate::ExitMap(Actor& player) const {
    const auto arrival = EnterGates().find(_linkId);
    if (arrival == EnterGates().end()) return Log::Info("이동할 입구가 없습니다. {}", _linkId);
    arrival->second->SponActor(player);
}

void Gate::OnTriggerEnter(Collider& other) {
    if (IsHero(other)) Tweens::LocalRotate(*_door, {0, 90, 0}, SWING_SECONDS);
}

void Gate::OnTriggerExit(Collider& other) {
    if (!IsHero(other)) return;
    EnableExit();
    NextLevel();
}

void Gate::EnableExit() {
    // The collider bars the way at once, while the door still takes SWING_SECONDS to swing shut.
    CloseDoor();
    Tweens::LocalRotate(*_door, ZERO, SWING_SECONDS);
}

void Gate::DisableExit() {
    _collider->SetEnabled(false);
}

void Gate::CloseDoor() {
    _collider->SetEnabled(true);
}

}  // namespace drav
