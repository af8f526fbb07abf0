#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <utility>

namespace drav {

/// What a routine can `co_await`.
class Wait {
public:
    enum class Kind { Seconds, RealSeconds, EndOfFrame };

    // Not an aggregate: g++ 12 destroys the members of an awaited aggregate twice.
    explicit Wait(Kind kind, float seconds = 0) : kind(kind), seconds(seconds) {}

    Kind kind;
    float seconds;
};

/// Scaled time; resumes in a later frame even for 0.
inline Wait Seconds(float seconds) {
    return Wait(Wait::Kind::Seconds, seconds);
}

/// Runs on while the time scale is 0.
inline Wait RealSeconds(float seconds) {
    return Wait(Wait::Kind::RealSeconds, seconds);
}

inline Wait NextFrame() {
    return RealSeconds(0);
}

/// Resumes after this frame is drawn; awaited there, after the next one is.
inline Wait EndOfFrame() {
    return Wait(Wait::Kind::EndOfFrame);
}

/// The return type of a coroutine that `Component::StartRoutine` runs. Nothing runs before that call.
///
/// Take arguments by value (objects as `Ref`), and never make a capturing lambda a routine.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        std::suspend_always await_transform(Wait next) {
            wait = next;
            return {};
        }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        Wait wait = NextFrame();
        std::exception_ptr error;
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : _handle(std::exchange(other._handle, nullptr)) {}
    Routine& operator=(Routine other) noexcept {
        std::swap(_handle, other._handle);
        return *this;
    }
    ~Routine() {
        if (_handle) _handle.destroy();
    }

private:
    friend class Scheduler;
    explicit Routine(std::coroutine_handle<promise_type> handle) : _handle(handle) {}

    std::coroutine_handle<promise_type> _handle;
};

/// Names one started routine. A default one names none.
class RoutineHandle {
public:
    /// False once the routine has ended or been stopped.
    bool IsRunning() const;

private:
    friend class Scheduler;
    friend class Component;
    struct State;

    std::weak_ptr<State> _state;
};

}  // namespace drav
