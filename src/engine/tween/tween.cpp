/*
 * Gives callers handles through which they configure and control tweens whose state is shared with
 * the system that advances them. The setters check that the tween is alive, change the shared
 * state and return the handle for chaining. A sequence is a tween without an `apply` function: it
 * holds steps placed at times on its own timeline, and its duration grows as they are added.
 */
#include "engine/tween/tween.h"

#include "engine/core/time.h"
#include "engine/tween/tween_state.h"

namespace drav {

TweenValue TweenValue::Blend(const TweenValue& from, const TweenValue& to, float t) {
    // Arithmetic could miss the target by a rounding error, so the end value is returned as it is.
    if (t == 1) return to;
    TweenValue value;
    for (int i = 0; i < 4; ++i) value.parts[i] = from.parts[i] + (to.parts[i] - from.parts[i]) * t;
    return value;
}

Tween::operator bool() const {
    return _state && _state->IsAlive();
}

bool Tween::IsPlaying() const {
    return *this && _state->playing;
}

Tween& Tween::SetEase(Ease ease) {
    if (*this) _state->ease = ease;
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    if (*this) _state->delay = Time::Span(seconds);
    return *this;
}

Tween& Tween::SetLoops(int count, LoopType type) {
    if (!*this) return *this;
    // Zero and negative counts other than `FOREVER` become one loop.
    _state->loops = count == FOREVER ? FOREVER : std::max(count, 1);
    _state->loopType = type;
    return *this;
}

Tween& Tween::SetUpdate(TweenUpdate update) {
    if (*this) _state->update = update;
    return *this;
}

Tween& Tween::Keep() {
    if (*this) _state->kept = true;
    return *this;
}

Tween& Tween::OnComplete(Callback<> callback) {
    if (*this) _state->completed.Add(std::move(callback));
    return *this;
}

Tween& Tween::ChangeStartValue(TweenValue start, float duration) {
    // Sequences have no value to start from. A start set here is also why `read` is not called
    // later.
    if (!*this || !_state->apply) return *this;
    _state->start = start;
    return ChangeEndValue(_state->end, duration);
}

Tween& Tween::ChangeEndValue(TweenValue end, float duration) {
    if (!*this) return *this;
    _state->end = end;
    if (duration >= 0) _state->duration = duration;
    return *this;
}

Tween& Tween::ChangeValues(TweenValue start, TweenValue end, float duration) {
    return ChangeStartValue(start).ChangeEndValue(end, duration);
}

Tween& Tween::Pause() {
    if (*this) _state->playing = false;
    return *this;
}

void Tween::Restart() {
    if (!*this) return;
    _state->Rewind();
    // A tween inside a sequence is only rewound, since the sequence moves it.
    _state->playing = !_state->nested;
}

void Tween::Kill() {
    // Only a mark: the state leaves the system's list at the next sweep, so this may be called
    // from a tween's own callback.
    if (*this) _state->killed = true;
}

Sequence::Sequence(const Tracked& target) : Tween(TweenState::Make(target)) {}

Sequence& Sequence::Append(const Tween& tween) {
    // The empty interval moves the joining point to the present end. After a tween of 1 second
    // joined by one of 2, the next appended tween starts at 2.
    return AppendInterval(0).Join(tween);
}

Sequence& Sequence::Join(const Tween& tween) {
    if (!tween) return *this;
    tween._state->nested = true;
    // Stops the system from advancing it as well, which would move it twice.
    tween._state->playing = false;
    _state->steps.push_back({.at = _state->lastAppendedAt, .tween = tween._state});
    // The length is taken once, here: set the tween's delay, loops and duration before handing it
    // over.
    _state->duration = std::max(_state->duration, _state->lastAppendedAt + tween._state->TotalSeconds());
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    _state->lastAppendedAt = _state->duration;
    _state->duration += Time::Span(seconds);
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    _state->steps.push_back({.at = _state->duration, .callback = std::move(callback)});
    // Moves the joining point, so that a tween joined next starts together with the callback.
    return AppendInterval(0);
}

Tween Tweens::Custom(const Tracked& target, std::function<TweenValue()> read,
                     std::function<void(const TweenValue&, const TweenValue&, float)> apply, TweenValue end,
                     float seconds) {
    auto state = TweenState::Make(target);
    state->read = std::move(read);
    state->apply = std::move(apply);
    state->end = end;
    state->duration = Time::Span(seconds);
    return Tween(std::move(state));
}

}  // namespace drav
