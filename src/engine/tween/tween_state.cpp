/*
 * Advances all tweens once per phase and turns elapsed time into values, callbacks and completion.
 * `Seek` finds the loop and the share within it, `Show` applies the value or runs a sequence's
 * steps, and those steps call `Seek` on the tweens they hold. Callbacks may restart or kill the
 * very tween that is running them, so a rewind counter is compared after each such call. Killing
 * only sets a mark, and dead states are removed in one sweep after the frame's tweens have run.
 */
#include "engine/tween/tween_state.h"

#include "engine/core/engine.h"
#include "engine/core/time.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace drav {
namespace {

/// Sums of single-precision frame lengths fall a hair short of round durations.
constexpr float TIME_TOLERANCE = 1e-5f;

class TweenSystem {
public:
    TweenSystem() {
        Engine::Current().On(Phase::PhysicsTweens).Add(nullptr, [this] { Advance(true); });
        Engine::Current().On(Phase::Tweens).Add(nullptr, [this] {
            Advance(false);
            Sweep();
        });
    }

    std::vector<std::shared_ptr<TweenState>> tweens;

private:
    void Advance(bool inPhysicsStep) {
        const float scaled = Time::Delta();
        const float real = Time::RealDelta();
        // The count is fixed first, so tweens made by callbacks wait for the next pass. An index
        // survives the list growing, which would invalidate iterators.
        for (std::size_t i = 0, count = tweens.size(); i < count; ++i) {
            TweenState& tween = *tweens[i];
            if (!tween.playing || (tween.update == TweenUpdate::PhysicsStep) != inPhysicsStep) continue;
            const float delta = tween.update == TweenUpdate::RealTime ? real : scaled;
            if (delta > 0 && tween.IsAlive()) Guarded([&] { tween.Seek(tween.elapsed + delta); });
        }
    }

    void Sweep() {
        std::erase_if(tweens, [](const auto& tween) {
            // A use count of one means that this list alone holds it, so nobody could start it
            // again.
            const bool unreachable = !tween->playing && tween.use_count() == 1;
            return !tween->IsAlive() || tween->nested || unreachable;
        });
    }
};

}  // namespace

std::shared_ptr<TweenState> TweenState::Make(const Tracked& target) {
    auto state = std::make_shared<TweenState>();
    state->target = &target;
    // The address above serves only to match targets in `Kill`; this tells whether the target
    // still exists.
    state->lifetime = target.GetLifetime();
    return Engine::Local<TweenSystem>().tweens.emplace_back(std::move(state));
}

// Returns true only when this call completes the tween, which tells an enclosing sequence that the
// step is done. With a delay of 1, a duration of 2 and three loops, time 4.5 gives 1.75 cycles:
// cycle 1 at a share of 0.75.
bool TweenState::Seek(double time) {
    elapsed = time;
    const double running = time - delay;
    if (running < -TIME_TOLERANCE) return false;

    const bool ends = loops != Tween::FOREVER && time + TIME_TOLERANCE >= TotalSeconds();
    const double cycles = duration > 0 ? std::max(running, 0.0) / duration : 0;
    // A loop of a tiny duration may have run more cycles than an int counts; their number then no longer shows.
    const double whole = std::min(std::floor(cycles), double{std::numeric_limits<int>::max()});
    // The end belongs to the last loop at a share of 1, not to the start of one more.
    const int cycle = ends ? loops - 1 : static_cast<int>(whole);
    const int rewinds = _rewinds;
    Show(cycle, ends ? 1 : static_cast<float>(std::clamp(cycles - whole, 0.0, 1.0)));
    if (!ends || !IsAlive() || rewinds != _rewinds) return false;

    playing = false;
    // Set before the callbacks run, so that a kept tween restarted by one of them goes on playing.
    // Nested tweens stay alive for their sequence's next loop.
    killed = !kept && !nested;
    completed();
    return true;
}

void TweenState::Show(int cycle, float share) {
    if (!apply) {
        if (std::exchange(_cycle, cycle) != cycle) {
            // Finishes what the last loop had left before starting anew. If a long frame skips
            // several loops, those in between do not run.
            RunSteps(duration);
            RearmSteps();
        }
        // Not a number in an endless sequence, which never gets on.
        return RunSteps(share > 0 ? share * duration : 0);
    }
    // Read only now, after the delay, and kept for all later loops and restarts.
    if (!start) start = read();
    if (loopType == LoopType::Yoyo && cycle % 2 == 1) share = 1 - share;
    const float laps = loopType == LoopType::Incremental ? static_cast<float>(cycle) : 0;
    // Whole laps are added to the eased share: in cycle 2, a linear 0.5 gives 2.5, so a way from 0
    // to 10 shows 25.
    apply(*start, end, laps + (share >= 1 ? 1 : Eased(ease, share)));
}

void TweenState::RunSteps(float time) {
    const int rewinds = _rewinds;
    for (std::size_t i = 0; i < steps.size() && IsAlive() && rewinds == _rewinds; ++i) {
        if (steps[i].done || steps[i].at > time + TIME_TOLERANCE) continue;
        if (const auto tween = steps[i].tween) {
            const bool done = !tween->IsAlive() || tween->Seek(time - steps[i].at);
            // If the sequence was rewound meanwhile, its steps are armed again and must stay so.
            steps[i].done = done && rewinds == _rewinds;
        } else {
            // Marked before the call, or a callback that restarts the sequence would have its
            // rearmed step marked done afterwards.
            steps[i].done = true;
            steps[i].callback();
        }
    }
}

void TweenState::RearmSteps() {
    for (Step& step : steps) {
        step.done = false;
        if (step.tween) step.tween->RearmSteps();
    }
}

void TweenState::Rewind() {
    // Tells any `Seek` or `RunSteps` of this tween still under way to stop.
    ++_rewinds;
    _cycle = 0;
    elapsed = 0;
    playing = false;
    RearmSteps();
    if (start) apply(*start, end, 0);
}

void Tweens::Kill(const Tracked& target) {
    for (const auto& tween : Engine::Local<TweenSystem>().tweens) {
        if (tween->target == &target) tween->killed = true;
    }
}

void Tweens::KillAll() {
    for (const auto& tween : Engine::Local<TweenSystem>().tweens) tween->killed = true;
}

}  // namespace drav
