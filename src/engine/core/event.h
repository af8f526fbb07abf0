#pragma once

#include "engine/core/ref.h"

#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

namespace drav {

/// A function with an owner: calling it does nothing when it is empty or its owner is gone.
///
/// Written `{this, &Screen::OnReply}` or `{this, [this](bool ok) {...}}`. The function may take all the arguments
/// or none. A null owner is for what outlives every caller. It may be replaced or destroyed while it runs.
template <class... Args>
class Callback {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}

    template <class Owner, class Function>
    Callback(Owner* owner, Function function) {
        if constexpr (std::is_member_function_pointer_v<Function>) {
            Bind(owner, [owner, function](Args... args) {
                if constexpr (std::is_invocable_v<Function, Owner*, Args...>) {
                    (owner->*function)(std::forward<Args>(args)...);
                } else {
                    (owner->*function)();
                }
            });
        } else {
            Bind(owner, std::move(function));
        }
    }

    template <class Function>
    Callback(std::nullptr_t, Function function) {
        Bind(nullptr, std::move(function));
    }

    explicit operator bool() const { return _target && (!_target->owner || _target->lifetime.IsAlive()); }
    bool IsOwnedBy(const Tracked* owner) const { return _target && _target->owner == owner; }

    void operator()(Args... args) const {
        if (!*this) return;
        const auto target = _target;
        target->function(std::forward<Args>(args)...);
    }

private:
    struct Target {
        const Tracked* owner = nullptr;
        Lifetime lifetime;
        std::function<void(Args...)> function;
    };

    template <class Function>
    void Bind(const Tracked* owner, Function function) {
        _target = std::make_shared<Target>();
        _target->owner = owner;
        if (owner) _target->lifetime = owner->GetLifetime();
        if constexpr (std::is_invocable_v<Function&, Args...>) {
            _target->function = std::move(function);
        } else {
            _target->function = [function = std::move(function)](Args...) mutable { function(); };
        }
    }

    std::shared_ptr<Target> _target;
};

/// Listeners called in the order they were added. One whose owner is destroyed leaves by itself.
///
/// A listener added while the event is raised hears the next raise; one removed then is not called any more.
template <class... Args>
class Event {
public:
    template <class Owner, class Function>
    void Add(Owner owner, Function function) {
        Add(Callback<Args...>(owner, std::move(function)));
    }

    void Add(Callback<Args...> callback) {
        RemoveIf([](const Callback<Args...>& other) { return !other; });
        Editable().push_back(std::make_shared<Callback<Args...>>(std::move(callback)));
    }

    /// Makes this the only listener.
    template <class Owner, class Function>
    void Set(Owner owner, Function function) {
        Clear();
        Add(owner, std::move(function));
    }

    /// Removes every listener of that owner.
    void Remove(const Tracked* owner) {
        RemoveIf([owner](const Callback<Args...>& callback) { return callback.IsOwnedBy(owner); });
    }

    void Clear() {
        RemoveIf([](const Callback<Args...>&) { return true; });
    }

    void operator()(Args... args) const {
        const auto listeners = _listeners;
        if (!listeners) return;
        for (const auto& listener : *listeners) (*listener)(args...);
    }

private:
    using Listeners = std::vector<std::shared_ptr<Callback<Args...>>>;

    /// A raise under way holds the list, so a change then goes to a copy.
    Listeners& Editable() {
        if (!_listeners) _listeners = std::make_shared<Listeners>();
        if (_listeners.use_count() > 1) _listeners = std::make_shared<Listeners>(*_listeners);
        return *_listeners;
    }

    template <class Predicate>
    void RemoveIf(Predicate matches) {
        if (!_listeners) return;
        std::erase_if(Editable(), [&](const auto& listener) {
            if (!matches(*listener)) return false;
            *listener = nullptr;
            return true;
        });
    }

    std::shared_ptr<Listeners> _listeners;
};

}  // namespace drav
