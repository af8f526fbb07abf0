#pragma once

#include <concepts>
#include <stdexcept>
#include <typeinfo>
#include <utility>

namespace drav {

/// Tells whether a `Tracked` thing is still there, without keeping it so. A default one is not alive.
class Lifetime {
public:
    Lifetime() = default;
    Lifetime(const Lifetime& other) : _state(other._state) {
        if (_state) ++_state->watchers;
    }
    Lifetime(Lifetime&& other) noexcept : _state(std::exchange(other._state, nullptr)) {}
    Lifetime& operator=(Lifetime other) noexcept {
        std::swap(_state, other._state);
        return *this;
    }
    ~Lifetime() {
        if (_state) Release();
    }

    bool IsAlive() const { return _state && _state->alive; }

private:
    friend class Tracked;
    struct State {
        int watchers = 1;
        bool alive = true;
    };

    void Release();

    State* _state = nullptr;
};

/// Base of whatever a `Ref` can point at, or can own a callback or a tween: objects, components, and any plain
/// class that derives from it.
class Tracked {
public:
    Tracked() { _lifetime._state = new Lifetime::State; }
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;

    const Lifetime& GetLifetime() const { return _lifetime; }
    bool IsAlive() const { return _lifetime.IsAlive(); }

protected:
    ~Tracked() { Expire(); }

    /// Empties every reference to this now, ahead of the destructor.
    void Expire() { _lifetime._state->alive = false; }

private:
    Lifetime _lifetime;
};

/// Thrown on using an empty `Ref`. The engine logs it as an error and abandons the notification that was running.
class EmptyRefError : public std::logic_error {
public:
    [[noreturn]] static void Throw(const std::type_info& pointerType);

private:
    using std::logic_error::logic_error;
};

/// A stored reference that reads as null once its target is destroyed. `T` may be incomplete where one is declared.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : _target(target) {
        if (target) _lifetime = target->GetLifetime();
    }
    template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other) : Ref(other.Get()) {}

    T* Get() const { return _lifetime.IsAlive() ? _target : nullptr; }
    operator T*() const { return Get(); }
    T* operator->() const {
        if (!_lifetime.IsAlive()) EmptyRefError::Throw(typeid(T*));
        return _target;
    }
    T& operator*() const { return *operator->(); }

private:
    T* _target = nullptr;
    Lifetime _lifetime;
};

}  // namespace drav
