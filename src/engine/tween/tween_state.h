#pragma once

#include "engine/tween/tween.h"

#include <optional>

namespace drav {

/// The workings behind a `Tween` handle.
struct TweenState {
    /// An entry of a sequence: a tween or a callback.
    struct Step {
        float at = 0;
        std::shared_ptr<TweenState> tween;
        std::function<void()> callback;
        bool done = false;
    };

    /// Makes a state that the engine advances from now on.
    static std::shared_ptr<TweenState> Make(const Tracked& target);

    bool IsAlive() const { return !killed && lifetime.IsAlive(); }
    float TotalSeconds() const { return delay + duration * static_cast<float>(loops); }

    /// Shows the state at that time since the start; true if that completed it.
    bool Seek(double time);
    void Rewind();

    const Tracked* target = nullptr;
    Lifetime lifetime;
    bool playing = true;
    bool killed = false;
    bool kept = false;
    bool nested = false;
    TweenUpdate update = TweenUpdate::Scaled;
    double elapsed = 0;

    Ease ease = Ease::OutQuad;
    LoopType loopType = LoopType::Restart;
    int loops = 1;
    float delay = 0;
    float duration = 0;
    Event<> completed;

    std::function<TweenValue()> read;
    std::function<void(const TweenValue&, const TweenValue&, float)> apply;
    std::optional<TweenValue> start;
    TweenValue end;

    std::vector<Step> steps;
    float lastAppendedAt = 0;

private:
    void Show(int cycle, float share);
    void RunSteps(float time);
    void RearmSteps();

    int _cycle = 0;
    /// Counts rewinds, so that a seek notices a callback restarting the tween under it.
    int _rewinds = 0;
};

}  // namespace drav
