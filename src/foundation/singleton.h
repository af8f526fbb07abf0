#pragma once

#include "engine/core/component.h"
#include "engine/core/engine.h"
#include "engine/core/world.h"

namespace drav {

/// The registered instance of a singleton component. It ends with the engine.
template <class T>
Ref<T>& SingletonSlot() {
    return Engine::Local<Ref<T>>();
}

/// A manager that lives with its scene. The copy that wakes last is the instance.
template <class T>
class MonoSingleton : public Component {
public:
    /// Never creates one: empty before a copy has woken, and once its scene is gone.
    static const Ref<T>& Instance() { return SingletonSlot<T>(); }

protected:
    void OnAwake() override { SingletonSlot<T>() = static_cast<T*>(this); }
};

/// A manager that survives scene loads if it sits on a top-level object. A second copy destroys its object on waking,
/// so an override of `OnAwake` returns early when `IsAlive` is false after calling this one.
template <class T>
class DontMonoSingleton : public Component {
public:
    /// Finds an active copy, or else makes a hidden one, which has nothing that a scene would have set.
    static const Ref<T>& Instance() {
        Ref<T>& slot = SingletonSlot<T>();
        if (slot) return slot;
        World::Current().SceneRoot().ForEachInChildren<T>([&](T& copy) {
            if (!slot && copy.Self().IsActive()) slot = &copy;
        });
        if (!slot) slot = &Object::CreateHidden().Add<T>();
        return slot;
    }

    void OnAwake() override {
        Ref<T>& slot = SingletonSlot<T>();
        if (slot && slot != this) return Self().DestroyNow();
        // Also for a copy that `Instance` found before it woke, which would otherwise be lost with its scene.
        Self().KeepAcrossScenes();
        slot = static_cast<T*>(this);
    }
};

/// A service of the SDK: made on first use on a hidden object. A second copy destroys its object.
template <class T>
class ServiceSingleton : public Component {
public:
    static const Ref<T>& Instance() {
        Ref<T>& slot = SingletonSlot<T>();
        if (!slot) slot = &Object::CreateHidden().Add<T>();
        return slot;
    }

    void OnAwake() override {
        if (SingletonSlot<T>()) return Self().Destroy();
        SingletonSlot<T>() = static_cast<T*>(this);
    }
};

/// A plain object made on first use, which lives until it is replaced or the engine ends.
template <class T>
class Singleton : public Tracked {
public:
    virtual ~Singleton() = default;

    static T* Instance() {
        auto& slot = Engine::Local<std::unique_ptr<T>>();
        if (!slot) slot = std::make_unique<T>();
        return slot.get();
    }

    static void SetInstance(std::unique_ptr<T> instance) { Engine::Local<std::unique_ptr<T>>() = std::move(instance); }
};

}  // namespace drav
