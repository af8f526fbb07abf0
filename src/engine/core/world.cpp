/*
 * Holds the two object trees and passes notifications to their components. Enlist queues a
 * component for its start and its ticks, StartPending starts it, and Deliver calls those that are
 * live and started. Destroyed things are buried first and freed later by FreeDestroyed, so the raw
 * pointers in the tick lists must be pruned before that.
 */
#include "engine/core/world.h"

#include "engine/core/engine.h"

namespace drav {

World::World() : _scene(new Object("Scene")), _persistent(new Object("Persistent")) {}

World& World::Current() {
    return Engine::Current().GetWorld();
}

void World::ReplaceScene(const std::function<void()>& build) {
    _scene->DestroyNow();
    // The new root is in place before the build runs; the old one is buried, not freed here.
    Bury(std::exchange(_scene, std::unique_ptr<Object>(new Object("Scene"))));
    _scene->BuildAsleep([&](Object&) { build(); });
}

void World::DestroyAll() {
    _scene->DestroyNow();
    _persistent->DestroyNow();
    _scheduler.Clear();
    FreeDestroyed();
    for (Object* root : {_scene.get(), _persistent.get()}) root->_children.clear();
}

void World::Enlist(Component& component) {
    if (!component._started) _starting.emplace_back(&component);
    for (int tick = 0; tick < Component::TICK_COUNT; ++tick) {
        // The listed flag keeps a component from entering a tick list twice when it is enlisted
        // again.
        if (component._wanted[tick] && !std::exchange(component._listed[tick], true)) {
            _ticking[tick].push_back(&component);
        }
    }
}

void World::StartPending() {
    // The size is read anew each round, so components enlisted by an OnStart are started in this
    // same pass.
    for (std::size_t i = 0; i < _starting.size(); ++i) {
        Component* component = _starting[i];
        // Marked as started before the call, so a second entry for the same component does
        // nothing.
        if (!component || !component->_live || std::exchange(component->_started, true)) continue;
        Guarded([component] { component->OnStart(); });
    }
    _starting.clear();
}

void World::Deliver(Component::Tick tick, void (Component::*notify)()) {
    const std::vector<Component*>& components = _ticking[tick];
    // Components that join during the walk wait for the next delivery; indexing stays valid if the
    // list grows.
    for (std::size_t i = 0, count = components.size(); i < count; ++i) {
        Component* component = components[i];
        if (component->_live && component->_started) Guarded([&] { (component->*notify)(); });
    }
}

void World::Broadcast(void (Component::*notify)(bool), bool value) {
    std::vector<Component*> components;
    _persistent->CollectComponents(components);
    _scene->CollectComponents(components);
    for (Component* component : components) {
        // Checked just before each call, since an earlier handler may have changed it.
        if (component->_live) Guarded([&] { (component->*notify)(value); });
    }
}

void World::DestroyPending() {
    for (std::size_t i = 0; i < _doomed.size(); ++i) {
        // The Ref reads as null if the object has gone meanwhile, or was listed twice and already
        // freed.
        if (Object* object = _doomed[i]) object->DestroyNow();
    }
    _doomed.clear();
}

void World::FreeDestroyed() {
    // A destructor may destroy further objects, which then take a round of their own.
    do {
        // Must come before the freeing, because it reads flags of components that are about to go.
        PruneTicking();
        // The lists are moved into locals, so destructors can bury more in the members; the locals
        // are gone before the condition is read.
        const auto objects = std::exchange(_deadObjects, {});
        const auto components = std::exchange(_deadComponents, {});
    } while (!_deadObjects.empty() || !_deadComponents.empty());
}

void World::PruneTicking() {
    for (int tick = 0; tick < Component::TICK_COUNT; ++tick) {
        std::erase_if(_ticking[tick], [tick](Component* component) {
            // Written back so that a component dropped here can be enlisted again later.
            component->_listed[tick] = component->_live && component->_wanted[tick];
            return !component->_listed[tick];
        });
    }
}

}  // namespace drav
