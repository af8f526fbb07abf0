#pragma once

#include "engine/core/event.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/core/time.h"

namespace drav {

class Collider;
struct Collision;

/// One piece of behaviour on an object. An exception that leaves a notification is logged and ends only that call.
class Component : public Tracked {
public:
    virtual ~Component() = default;

    /// The object it sits on. Not yet known in the constructor: see `OnAttach`.
    Object& Self() const { return *_object; }
    Vec3 Position() const { return _object->Position(); }

    bool IsEnabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    /// Enabled, on an active object: between `OnEnable` and `OnDisable`.
    bool IsLive() const { return _live; }

    /// Takes the component off its object at once.
    void Remove();

    /// Runs the routine up to its first wait. It ends when the object is deactivated, and on an inactive object it
    /// does not start.
    RoutineHandle StartRoutine(Routine routine);
    /// A routine that stops itself runs on to its next wait.
    static void StopRoutine(const RoutineHandle& routine);
    void StopAllRoutines() { ++_routineEpoch; }

    /// Makes a call after some scaled seconds, even if the object is inactive by then.
    void CallLater(float seconds, Callback<> call);

    // Contacts, reported during the physics step.
    virtual void OnTriggerEnter(Collider&) {}
    virtual void OnTriggerStay(Collider&) {}
    virtual void OnTriggerExit(Collider&) {}
    virtual void OnCollisionEnter(const Collision&) {}
    virtual void OnCollisionStay(const Collision&) {}
    virtual void OnCollisionExit(const Collision&) {}

protected:
    /// As soon as it is added, while its template may still be half built. For engine components.
    virtual void OnAttach() {}
    /// Once, when its object is first active, enabled or not.
    virtual void OnAwake() {}
    virtual void OnEnable() {}
    /// Once, at the beginning of the first frame in which it is live; no per-frame callback comes before it.
    virtual void OnStart() {}
    virtual void OnDisable() {}
    /// Only if it has woken. References to everything destroyed along with it still hold.
    virtual void OnDestroy() {}
    virtual void OnParentChanged() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}

private:
    friend class Object;
    friend class Scheduler;
    friend class World;

    enum Tick { PhysicsStep, Update, LateUpdate, TICK_COUNT };

    // Override these freely. They are private because the defaults take the component off the frame's lists.
    virtual void OnPhysicsStep() { _wanted[PhysicsStep] = false; }
    virtual void OnUpdate() { _wanted[Update] = false; }
    virtual void OnLateUpdate() { _wanted[LateUpdate] = false; }

    void Synchronize();
    void NotifyDestroyed();

    Object* _object = nullptr;
    std::uint32_t _routineEpoch = 0;
    bool _enabled = true;
    bool _awake = false;
    bool _live = false;
    bool _started = false;
    bool _ended = false;
    bool _wanted[TICK_COUNT] = {true, true, true};
    bool _listed[TICK_COUNT] = {};
};

}  // namespace drav
