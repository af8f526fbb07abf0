#pragma once

#include "engine/core/event.h"
#include "engine/math/color.h"
#include "engine/math/math.h"
#include "engine/tween/ease.h"

namespace drav {

class Object;
struct TweenState;

/// What a tween animates: up to four numbers.
struct TweenValue {
    TweenValue() = default;
    TweenValue(float x) : parts{x, 0, 0, 0} {}
    TweenValue(Vec2 v) : parts{v.x, v.y, 0, 0} {}
    TweenValue(Vec3 v) : parts{v.x, v.y, v.z, 0} {}
    TweenValue(Color c) : parts{c.r, c.g, c.b, c.a} {}

    explicit operator float() const { return parts[0]; }
    explicit operator Vec2() const { return {parts[0], parts[1]}; }
    explicit operator Vec3() const { return {parts[0], parts[1], parts[2]}; }
    explicit operator Color() const { return {parts[0], parts[1], parts[2], parts[3]}; }

    /// Not clamped, so that an incremental loop can go on; 1 gives exactly `to`.
    static TweenValue Blend(const TweenValue& from, const TweenValue& to, float t);

    float parts[4] = {};
};

enum class LoopType { Restart, Yoyo, Incremental };

/// The clock that a tween follows.
enum class TweenUpdate { Scaled, RealTime, PhysicsStep };

/// A handle to a tween. It plays from the moment it is made, eases out-quadratic on scaled time, takes its start
/// value when its delay is over, and dies on completing or with its target. On a default or dead handle every
/// operation does nothing.
class Tween {
public:
    static constexpr int FOREVER = -1;
    static constexpr float SAME_DURATION = -1;

    Tween() = default;
    explicit Tween(std::shared_ptr<TweenState> state) : _state(std::move(state)) {}

    /// Whether it is alive.
    explicit operator bool() const;
    bool IsPlaying() const;

    Tween& SetEase(Ease ease);
    Tween& SetDelay(float seconds);
    Tween& SetLoops(int count, LoopType type = LoopType::Restart);
    Tween& SetUpdate(TweenUpdate update);
    Tween& RealTime() { return SetUpdate(TweenUpdate::RealTime); }
    /// Keeps it alive after completing, to be restarted.
    Tween& Keep();
    /// Adds to the callbacks run on completion.
    Tween& OnComplete(Callback<> callback);

    Tween& ChangeStartValue(TweenValue start, float duration = SAME_DURATION);
    Tween& ChangeEndValue(TweenValue end, float duration = SAME_DURATION);
    Tween& ChangeValues(TweenValue start, TweenValue end, float duration = SAME_DURATION);

    Tween& Pause();
    /// Plays from the beginning, delay included. A start value that is already known is shown at once.
    void Restart();
    /// Ends it where it is, without completing.
    void Kill();

protected:
    friend class Sequence;

    std::shared_ptr<TweenState> _state;
};

/// Tweens, waits and callbacks on one timeline. A tween given to it follows its clock and plays only there.
class Sequence : public Tween {
public:
    /// The sequence dies with `target`, which also owns the appended callbacks.
    explicit Sequence(const Tracked& target);

    Sequence& Append(const Tween& tween);
    /// Starts together with the last thing appended.
    Sequence& Join(const Tween& tween);
    Sequence& AppendInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> callback);
};

namespace Tweens {

/// The general form: `read` gives the start value, `apply` shows a share of the way from start to end.
Tween Custom(const Tracked& target, std::function<TweenValue()> read,
             std::function<void(const TweenValue& from, const TweenValue& to, float t)> apply, TweenValue end,
             float seconds);

/// Animates a float, vector or colour through a getter and a setter, which never run once `target` is gone.
template <class T, class Get, class Set>
Tween Value(const Tracked& target, Get get, Set set, T end, float seconds) {
    return Custom(
        target, [get] { return TweenValue(get()); },
        [set](const TweenValue& from, const TweenValue& to, float t) {
            set(static_cast<T>(TweenValue::Blend(from, to, t)));
        },
        end, seconds);
}

/// Kills the tweens and sequences of one target.
void Kill(const Tracked& target);
void KillAll();

Tween Move(Object& object, Vec3 end, float seconds);
Tween MoveY(Object& object, float end, float seconds);
Tween LocalMove(Object& object, Vec3 end, float seconds);
Tween LocalMoveY(Object& object, float end, float seconds);
Tween LocalMoveZ(Object& object, float end, float seconds);
Tween Scale(Object& object, Vec3 end, float seconds);

enum class Turn { ShortWay, Beyond360 };

/// To Euler angles.
Tween Rotate(Object& object, Vec3 end, float seconds, Turn turn = Turn::ShortWay);
Tween LocalRotate(Object& object, Vec3 end, float seconds, Turn turn = Turn::ShortWay);

/// One arc that rises `height` above the straight line to `end`.
Tween Jump(Object& object, Vec3 end, float height, float seconds);

/// Swings the scale out by `punch` and back, `vibrato` swings a second (two at least); `elasticity` is how far,
/// 0..1, it swings to the other side.
Tween PunchScale(Object& object, Vec3 punch, float seconds, int vibrato, float elasticity);

/// Rattles the local rotation by up to `degrees`, `vibrato` times a second, fading out. Each swing leaves opposite
/// the last, give or take `randomness` degrees.
Tween ShakeRotation(Object& object, float seconds, float degrees, int vibrato, float randomness);

}  // namespace Tweens
}  // namespace drav
