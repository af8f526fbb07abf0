/*
 * Plays a list of steps by passing control from each to the next. `RunStep` starts the step at
 * `_index`; a tween's completion, a returning callback or `TweenManagerEx` at the end of a wait
 * then calls `FinishStep`, which moves on, begins another cycle or reports completion. `Stop`,
 * which `Play` and `Kill` go through, raises `_stops`, so that work left over from an earlier run
 * can tell that it is out of date.
 */
#include "foundation/sequence_ex.h"

#include "engine/core/time.h"
#include "engine/core/world.h"
#include "foundation/tween_manager_ex.h"

namespace drav {
namespace {

/// Cycles of a looping sequence begun in one frame at most.
constexpr int MOST_CYCLES_A_FRAME = 100;

}  // namespace

int SequenceEx::Add(TweenContainer step) {
    _sequentialTweens.push_back(std::move(step));
    return static_cast<int>(_sequentialTweens.size()) - 1;
}

int SequenceEx::Append(Tween tween) {
    // Paused so that it waits for `RunStep`, and kept so that it can be restarted after it has
    // completed.
    tween.Pause().Keep().OnComplete({this, &SequenceEx::FinishStep});
    return Add({._type = TweenType::Tweener, ._tweener = tween});
}

int SequenceEx::AppendCallback(Callback<> callback) {
    return Add({._type = TweenType::TweenCallback, ._callback = std::move(callback)});
}

int SequenceEx::AppendInterval(float seconds) {
    return Add({._type = TweenType::Interval, ._interval = Time::Span(seconds)});
}

int SequenceEx::Join(Tween tween) {
    constexpr int JOINS_PER_STEP = 10000;
    if (_sequentialTweens.empty()) {
        Log::Error("Join은 Append된 Tweener 뒤에 추가할 수 있습니다.");
        return -1;
    }
    std::vector<Tween>& joins = _sequentialTweens.back()._join;
    joins.push_back(tween.Pause().Keep());
    // The second join on the third step gives 3 * 10000 + 2 - 1 = 30001. The `Change` methods look
    // a step up by the number that `Add` returned, not by this one.
    return static_cast<int>(_sequentialTweens.size() * JOINS_PER_STEP + joins.size() - 1);
}

SequenceEx& SequenceEx::OnComplete(Callback<> callback) {
    _completeCallback = std::move(callback);
    return *this;
}

SequenceEx& SequenceEx::SetLoops(int cycles) {
    _repeatCount = cycles == Tween::FOREVER ? cycles : std::max(cycles, 1);
    return *this;
}

SequenceEx& SequenceEx::SetUpdate(TweenUpdate update) {
    _updateType = update;
    return *this;
}

void SequenceEx::ChangeValues(int step, TweenValue start, TweenValue end, float duration) {
    _sequentialTweens.at(step)._tweener.ChangeValues(start, end, duration);
}

void SequenceEx::ChangeStartValue(int step, TweenValue start, float duration) {
    _sequentialTweens.at(step)._tweener.ChangeStartValue(start, duration);
}

void SequenceEx::ChangeEndValue(int step, TweenValue end, float duration) {
    _sequentialTweens.at(step)._tweener.ChangeEndValue(end, duration);
}

void SequenceEx::ChangeInterval(int step, float seconds) {
    // A wait already running keeps its length, since the manager counts down its own copy; the new
    // one holds from the step's next run.
    _sequentialTweens.at(step)._interval = Time::Span(seconds);
}

void SequenceEx::Play() {
    // Without this a wait or a postponed cycle of the previous run would still arrive and move the
    // new run on.
    Stop();
    _index = 0;
    _repeatTicker = 0;
    if (_sequentialTweens.empty()) return Log::Warning("시퀀스가 비어있습니다.");
    for (TweenContainer& step : _sequentialTweens) step._tweener.SetUpdate(_updateType);
    RunStep();
}

void SequenceEx::RunStep() {
    TweenContainer& step = _sequentialTweens[_index];
    switch (step._type) {
        case TweenType::Tweener:
            step._tweener.Restart();
            for (Tween& joined : step._join) joined.Restart();
            break;
        case TweenType::TweenCallback: {
            // The callback may destroy, stop or replay this sequence. `self` is tested first,
            // because `_stops` can be read only while the sequence exists, and `step` is not
            // touched again, as `Kill` clears the list it lies in.
            const Ref<SequenceEx> self = this;
            const int stops = _stops;
            step._callback();
            if (self && stops == _stops) FinishStep();
            break;
        }
        case TweenType::Interval: TweenManagerEx::Instance()->RegisterInterval(*this, step._interval); break;
    }
}

void SequenceEx::FinishStep() {
    if (_sequentialTweens.empty()) return;
    if (++_index < _sequentialTweens.size()) return RunStep();
    _index = 0;
    // With `_repeatCount` 3 the ticker reaches 1 and 2, which begin new cycles, and then 3, which
    // ends the run. An endless sequence does not count here.
    if (_repeatCount == Tween::FOREVER || ++_repeatTicker < _repeatCount) return StartCycle();
    _repeatTicker = 0;
    _completeCallback();
}

void SequenceEx::StartCycle() {
    if (std::exchange(_cycleFrame, Time::Frame()) != Time::Frame()) _cyclesThisFrame = 0;
    if (++_cyclesThisFrame <= MOST_CYCLES_A_FRAME) return RunStep();
    // Steps that take no time would repeat for ever within this frame; the next cycle waits for the next one.
    const int stops = _stops;
    World::Current().GetScheduler().CallLater(0, {this, [this, stops] {
                                                      if (stops == _stops) StartCycle();
                                                  }});
}

void SequenceEx::Stop() {
    ++_stops;
    if (_sequentialTweens.empty()) return;
    TweenContainer& step = _sequentialTweens[_index];
    step._tweener.Pause();
    for (Tween& joined : step._join) joined.Pause();
    if (step._type != TweenType::Interval) return;
    // Without a manager there is no wait to cancel, and a scene on its way out must not be given a new one.
    if (const auto& manager = MonoSingleton<TweenManagerEx>::Instance()) manager->UnRegisterInterval(*this);
}

void SequenceEx::Kill() {
    // First, while the steps still exist: `Stop` needs the current one to know whether a wait has
    // to be cancelled.
    Stop();
    _completeCallback = nullptr;
    for (TweenContainer& step : _sequentialTweens) {
        step._tweener.Kill();
        for (Tween& joined : step._join) joined.Kill();
    }
    _sequentialTweens.clear();
    _index = 0;
}

}  // namespace drav
