#pragma once

#include "engine/core/component.h"
#include "engine/core/scheduler.h"

#include <array>

namespace drav {

/// Owns every object and delivers the per-frame notifications. For the engine's own use.
class World {
public:
    World();
    static World& Current();

    /// The parents of the top-level objects. They have no transform, and `Object::Parent` never shows them.
    Object& SceneRoot() { return *_scene; }
    Object& PersistentRoot() { return *_persistent; }
    Scheduler& GetScheduler() { return _scheduler; }

    /// Destroys the scene's objects, then builds the next scene's whole before any of them wakes.
    void ReplaceScene(const std::function<void()>& build);
    void DestroyAll();

    void StartPending();
    void PhysicsStep() { Deliver(Component::PhysicsStep, &Component::OnPhysicsStep); }
    void Update() { Deliver(Component::Update, &Component::OnUpdate); }
    void LateUpdate() { Deliver(Component::LateUpdate, &Component::OnLateUpdate); }
    void NotifyPause(bool paused) { Broadcast(&Component::OnApplicationPause, paused); }
    void NotifyFocus(bool focused) { Broadcast(&Component::OnApplicationFocus, focused); }
    void DestroyPending();
    /// Frees what was destroyed. Only between frames.
    void FreeDestroyed();

private:
    friend class Component;
    friend class Object;

    void Enlist(Component& component);
    void DestroyAtEndOfFrame(Object& object) { _doomed.emplace_back(&object); }
    void Bury(std::unique_ptr<Object> object) { _deadObjects.push_back(std::move(object)); }
    void Bury(std::unique_ptr<Component> component) { _deadComponents.push_back(std::move(component)); }
    std::vector<Component*>& ActivationStack() { return _activationStack; }
    void Deliver(Component::Tick tick, void (Component::*notify)());
    void PruneTicking();
    void Broadcast(void (Component::*notify)(bool), bool value);

    std::unique_ptr<Object> _scene;
    std::unique_ptr<Object> _persistent;
    Scheduler _scheduler;
    std::vector<Ref<Component>> _starting;
    std::array<std::vector<Component*>, Component::TICK_COUNT> _ticking;
    std::vector<Component*> _activationStack;
    std::vector<Ref<Object>> _doomed;
    std::vector<std::unique_ptr<Object>> _deadObjects;
    std::vector<std::unique_ptr<Component>> _deadComponents;
};

}  // namespace drav
