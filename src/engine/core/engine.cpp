/*
 * Drives the running game one frame at a time: Step advances the clock, then runs phases,
 * component callbacks and scheduler work in a fixed order. Objects, class-wide locals and the
 * world are torn down in that order when the engine ends.
 */
#include "engine/core/engine.h"

#include "engine/core/scenes.h"
#include "engine/core/world.h"

namespace drav {
namespace {

/// After a longer stall the game slows down instead of jumping, which also bounds the physics catch-up.
constexpr float LONGEST_FRAME = 0.1f;
constexpr float SMOOTHING = 0.2f;
/// A frame makes up for this many physics steps at most; at a high time scale the world then moves slower than asked
/// rather than stall the frame.
constexpr int MOST_PHYSICS_STEPS = 10;

}  // namespace

Engine::Engine(EngineOptions options) : _options(std::move(options)), _world(std::make_unique<World>()) {
    // Thrown before _current changes, so the engine already running stays current.
    if (_current) throw std::logic_error("Only one engine can run at a time.");
    _current = this;
}

Engine::~Engine() {
    _world->DestroyAll();
    while (!_locals.empty()) {
        // Copied and popped first, because a destructor may call Local and append a new entry; the
        // loop then destroys that one too.
        const OwnedLocal local = _locals.back();
        _locals.pop_back();
        local.destroy(_slots[local.slot]);
        _slots[local.slot] = nullptr;
    }
    _world.reset();
    _current = nullptr;
}

std::size_t Engine::NewSlot() {
    // Shared by all engines: a type keeps its slot number for the whole process, while each engine
    // has its own _slots.
    static std::size_t count = 0;
    return count++;
}

void Engine::Install(std::size_t slot, void* local, void (*destroy)(void*)) {
    if (slot >= _slots.size()) _slots.resize(slot + 1);
    _slots[slot] = local;
    // Local constructs the object before calling this, so whatever its constructor requested is
    // already listed and is destroyed after it.
    _locals.push_back({slot, destroy});
}

void Engine::Run(Phase phase) {
    Guarded(On(phase));
}

void Engine::Step(float realSeconds) {
    ++clock.frame;
    clock.realDelta = realSeconds;
    clock.realNow += realSeconds;
    clock.smoothDelta = Lerp(clock.smoothDelta, realSeconds, SMOOTHING);
    // Capped before scaling: a 0.5 s frame at scale 2 gives 0.2 s.
    clock.delta = std::min(realSeconds, LONGEST_FRAME) * clock.scale;
    clock.now += clock.delta;
    Scheduler& scheduler = _world->GetScheduler();

    Run(Phase::Input);
    Run(Phase::Services);
    _world->StartPending();
    RunPhysicsSteps();

    Run(Phase::Pointer);
    _world->Update();
    scheduler.RunDueCalls();
    scheduler.ResumeTimed();
    Run(Phase::Tweens);
    Run(Phase::Animation);

    _world->LateUpdate();
    Run(Phase::Layout);
    Run(Phase::Drawing);

    scheduler.ResumeAtEndOfFrame();
    _world->DestroyPending();
    Scenes::Instance().EndFrame();
    _world->FreeDestroyed();
}

void Engine::RunPhysicsSteps() {
    clock.physicsDebt = std::min(clock.physicsDebt + clock.delta, double{MOST_PHYSICS_STEPS * Time::PHYSICS_STEP});
    // Code run during a step reads the step length as its delta; the frame's own value returns
    // before AfterPhysics.
    const float frameDelta = std::exchange(clock.delta, Time::PHYSICS_STEP);
    // With 2.5 steps of debt, two run and half a step carries over.
    for (; clock.physicsDebt >= Time::PHYSICS_STEP; clock.physicsDebt -= Time::PHYSICS_STEP) {
        _world->PhysicsStep();
        Run(Phase::PhysicsTweens);
        Run(Phase::Physics);
    }
    clock.delta = frameDelta;
    Run(Phase::AfterPhysics);
}

void Engine::SetPaused(bool paused) {
    if (std::exchange(_paused, paused) == paused) return;
    _world->NotifyPause(paused);
    PauseChanged(paused);
}

void Engine::SetFocused(bool focused) {
    if (std::exchange(_focused, focused) == focused) return;
    _world->NotifyFocus(focused);
    FocusChanged(focused);
}

}  // namespace drav
