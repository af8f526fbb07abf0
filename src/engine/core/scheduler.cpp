/*
 * Runs coroutines and delayed calls against the engine's clocks. A routine runs up to its first
 * wait inside Start; from then on its State records what it waits for, and ResumeTimed or
 * ResumeAtEndOfFrame continues it. Stopping only marks a routine, and the sweep at the end of the
 * frame frees it.
 */
#include "engine/core/scheduler.h"

#include "engine/core/component.h"
#include "engine/core/engine.h"

namespace drav {
namespace {

/// Frame lengths are single precision, so sixty of them fall a hair short of a second.
constexpr double TIME_TOLERANCE = 1e-5;

}  // namespace

struct RoutineHandle::State {
    Routine routine;
    Ref<Component> owner;
    // The owner's count at the start; once the owner's differs, the routine counts as stopped.
    std::uint32_t epoch = 0;
    bool stopped = false;
    Wait::Kind waiting = Wait::Kind::Seconds;
    double due = 0;
    // The frame of the last resume, which keeps a wait of 0 from ending in the frame it began.
    std::int64_t since = 0;
};

bool RoutineHandle::IsRunning() const {
    const auto state = _state.lock();
    return state && Scheduler::IsRunning(*state);
}

bool Scheduler::IsRunning(const RoutineHandle::State& state) {
    return !state.stopped && state.owner && state.owner->_routineEpoch == state.epoch;
}

RoutineHandle Scheduler::Start(Component& owner, Routine routine) {
    const auto state = std::make_shared<RoutineHandle::State>(std::move(routine), &owner, owner._routineEpoch);
    _routines.push_back(state);
    Resume(*state);
    RoutineHandle handle;
    handle._state = state;
    return handle;
}

void Scheduler::Stop(const RoutineHandle& handle) {
    if (const auto state = handle._state.lock()) state->stopped = true;
}

void Scheduler::Resume(RoutineHandle::State& state) {
    const auto handle = state.routine._handle;
    handle.resume();
    const auto& promise = handle.promise();
    if (handle.done()) state.stopped = true;
    // The exception was stored in the promise; it is thrown again here so that Guarded deals with
    // it.
    if (promise.error) Guarded([&] { std::rethrow_exception(promise.error); });
    state.waiting = promise.wait.kind;
    // Each kind of wait has its own clock, and ResumeTimed must compare with the same one.
    // Seconds(0.5) awaited at 2.0 is due at 2.5.
    state.due =
        (state.waiting == Wait::Kind::Seconds ? Time::Now() : Time::RealNow()) + Time::Span(promise.wait.seconds);
    state.since = Time::Frame();
}

void Scheduler::ResumeTimed() {
    // By index, because a resumed routine may start others and so move the vector's storage. The
    // states themselves stay put, and the newcomers are skipped by their frame number.
    for (std::size_t i = 0; i < _routines.size(); ++i) {
        RoutineHandle::State& state = *_routines[i];
        if (state.waiting == Wait::Kind::EndOfFrame || state.since == Time::Frame() || !IsRunning(state)) continue;
        const double now = state.waiting == Wait::Kind::Seconds ? Time::Now() : Time::RealNow();
        if (now + TIME_TOLERANCE >= state.due) Resume(state);
    }
}

void Scheduler::ResumeAtEndOfFrame() {
    // Listed before any is resumed, so a routine that awaits the end of the frame again is not
    // resumed twice in one pass.
    _ending.clear();
    for (const auto& state : _routines) {
        if (state->waiting == Wait::Kind::EndOfFrame) _ending.push_back(state.get());
    }
    for (RoutineHandle::State* state : _ending) {
        if (IsRunning(*state)) Resume(*state);
    }
    // The only place where a routine's frame is freed, so none is ever freed while it runs.
    std::erase_if(_routines, [](const auto& state) { return !IsRunning(*state); });
}

void Scheduler::CallLater(float seconds, Callback<> call) {
    _calls.push_back({Time::Now() + Time::Span(seconds), std::move(call)});
}

void Scheduler::RunDueCalls() {
    // The count is fixed first: calls added by these calls wait for the next run.
    for (std::size_t i = 0, count = _calls.size(); i < count; ++i) {
        // Moved out before it runs, since it may add calls and move the storage; the emptied entry
        // is what the sweep below removes.
        if (Time::Now() + TIME_TOLERANCE >= _calls[i].due) Guarded(std::exchange(_calls[i].call, nullptr));
    }
    std::erase_if(_calls, [](const DelayedCall& delayed) { return !delayed.call; });
}

void Scheduler::Clear() {
    _routines.clear();
    _calls.clear();
}

}  // namespace drav
