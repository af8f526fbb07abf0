#pragma once

#include "engine/tween/tween.h"

#include <memory>
#include <vector>

namespace drav {

/// Tweens, callbacks and waits, one after the other. It keeps its tweens, so it is built once, given new values and
/// played again and again. It may be stopped, replayed or killed from inside its own step; destroying it kills it.
class SequenceEx : public Tracked {
public:
    static std::unique_ptr<SequenceEx> Create() { return std::make_unique<SequenceEx>(); }
    ~SequenceEx() { Kill(); }

    // Each returns the number of the new step.
    int Append(Tween tween);
    int AppendCallback(Callback<> callback);
    /// Waits on scaled time, whatever `SetUpdate` says; a wait below 0 or not a number is none.
    int AppendInterval(float seconds);

    /// Starts the tween together with the last step, whose own tween alone decides when the step ends.
    /// Returns 10000 times the number of steps plus the join's place in its step; -1 without a step.
    int Join(Tween tween);

    SequenceEx& OnComplete(Callback<> callback);
    /// -1 repeats for ever; anything else counts as at least 1.
    SequenceEx& SetLoops(int cycles);
    SequenceEx& SetUpdate(TweenUpdate update);

    void ChangeValues(int step, TweenValue start, TweenValue end, float duration = Tween::SAME_DURATION);
    void ChangeStartValue(int step, TweenValue start, float duration = Tween::SAME_DURATION);
    void ChangeEndValue(int step, TweenValue end, float duration = Tween::SAME_DURATION);
    void ChangeInterval(int step, float seconds);

    /// From the first step, whatever was running.
    void Play();
    void Stop();
    /// Kills the tweens and forgets every step.
    void Kill();

private:
    friend class TweenManagerEx;

    enum class TweenType { Tweener, TweenCallback, Interval };

    struct TweenContainer {
        TweenType _type;
        Tween _tweener;
        Callback<> _callback;
        float _interval = -1;
        std::vector<Tween> _join;
    };

    int Add(TweenContainer step);
    void RunStep();
    /// Runs the first step again, unless this frame has begun too many cycles already.
    void StartCycle();
    void FinishStep();

    TweenUpdate _updateType = TweenUpdate::Scaled;
    std::vector<TweenContainer> _sequentialTweens;
    std::size_t _index = 0;
    Callback<> _completeCallback;
    int _repeatCount = 1;
    int _repeatTicker = 0;
    /// Counts stops, so that a callback step notices that its sequence was stopped or replayed under it.
    int _stops = 0;
    /// The frame that began cycles last, and how many it began.
    std::int64_t _cycleFrame = -1;
    int _cyclesThisFrame = 0;
};

}  // namespace drav
