/*
 * Turns changes of the enabled flag, the object's activity and destruction into component
 * notifications. Synchronize compares the wanted state with the recorded one, so callers change
 * their flag first and then call it.
 */
#include "engine/core/component.h"

#include "engine/core/engine.h"
#include "engine/core/scheduler.h"
#include "engine/core/world.h"

namespace drav {

void Component::SetEnabled(bool enabled) {
    _enabled = enabled;
    if (_object) Synchronize();
}

// Each flag is set before its callback, so a nested call finds the new state and does not notify
// twice.
void Component::Synchronize() {
    if (!_awake && !_ended && _object->IsActive()) {
        _awake = true;
        Guarded([this] { OnAwake(); });
    }
    // Worked out after OnAwake, which may have disabled the component.
    const bool live = _enabled && !_ended && _object->IsActive();
    if (live == _live) return;
    _live = live;
    if (live) World::Current().Enlist(*this);
    Guarded([this, live] { live ? OnEnable() : OnDisable(); });
}

void Component::NotifyDestroyed() {
    if (std::exchange(_ended, true)) return;
    // With _ended set this can only disable, not wake.
    Synchronize();
    if (_awake) Guarded([this] { OnDestroy(); });
}

void Component::Remove() {
    if (_ended) return;
    NotifyDestroyed();
    Expire();
    auto& siblings = _object->_components;
    // Looked up after the callbacks, which may have changed the list.
    const auto slot = std::ranges::find(siblings, this, &std::unique_ptr<Component>::get);
    World::Current().Bury(std::move(*slot));
    siblings.erase(slot);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!_object->IsActive() || _ended) return {};
    return World::Current().GetScheduler().Start(*this, std::move(routine));
}

void Component::StopRoutine(const RoutineHandle& routine) {
    Scheduler::Stop(routine);
}

void Component::CallLater(float seconds, Callback<> call) {
    World::Current().GetScheduler().CallLater(seconds, std::move(call));
}

}  // namespace drav
