/*
 * Builds the ready-made tweens for an object's position, scale and rotation on top of
 * `Tweens::Value` and `Tweens::Custom`. Each one passes the object as the target and supplies
 * closures that read the start value and show a share of the way. Punches and shakes work out a
 * list of offsets when they are made, and their closures then only walk through it.
 */
#include "engine/core/object.h"
#include "engine/core/random.h"
#include "engine/tween/tween.h"

namespace drav::Tweens {
namespace {

using GetVector = Vec3 (Object::*)() const;
using SetVector = void (Object::*)(Vec3);

// The closures hold the object by reference, which is why it must also be the target: the tween
// then ends with it.
Tween Vector(Object& object, GetVector get, SetVector set, Vec3 end, float seconds) {
    return Value(
        object, [&object, get] { return (object.*get)(); }, [&object, set](Vec3 value) { (object.*set)(value); }, end,
        seconds);
}

Tween Axis(Object& object, GetVector get, SetVector set, int axis, float end, float seconds) {
    const auto setAxis = [&object, get, set, axis](float value) {
        // Reads the whole vector anew at each step and replaces one component, so that tweens on
        // different axes of one object can run together.
        Vec3 vector = (object.*get)();
        vector[axis] = value;
        (object.*set)(vector);
    };
    return Value(
        object, [&object, get, axis] { return (object.*get)()[axis]; }, setAxis, end, seconds);
}

Tween Angles(Object& object, Quat (Object::*get)() const, void (Object::*set)(Quat), Vec3 end, float seconds,
             Turn turn) {
    const auto apply = [&object, set, turn](const TweenValue& from, const TweenValue& to, float t) {
        Vec3 change = static_cast<Vec3>(to) - static_cast<Vec3>(from);
        for (int axis = 0; axis < 3 && turn == Turn::ShortWay; ++axis) {
            // Brings each change into -180..180 degrees: from 350 to 10 the change of -340 becomes
            // 20, and the turn passes through 360. `Beyond360` skips this, so that a change of 720
            // makes two full turns.
            change[axis] = std::remainder(change[axis], 360.0f);
        }
        (object.*set)(Euler(static_cast<Vec3>(from) + change * t));
    };
    return Custom(
        object, [&object, get] { return TweenValue(ToEuler((object.*get)())); }, apply, end, seconds);
}

int SwingCount(int vibrato, float seconds) {
    // Two swings are the least that leave one offset between the zeros at both ends. A vibrato of
    // 10 over 0.5 seconds gives 5.
    return std::max(2, static_cast<int>(static_cast<float>(vibrato) * seconds));
}

/// Walks through offsets that begin and end at zero.
Vec3 AlongSwings(const std::vector<Vec3>& offsets, float t) {
    // The clamp holds the last offset when an incremental loop passes a share above 1. With six
    // offsets, a share of 0.5 gives place 2.5: between offsets 2 and 3, eased from 0.5 to 0.75.
    const float place = Clamp01(t) * static_cast<float>(offsets.size() - 1);
    // At a share of 1 the place is the last index, which has no successor; the last pair is used
    // instead, with a share of 1.
    const std::size_t from = std::min(static_cast<std::size_t>(place), offsets.size() - 2);
    return Lerp(offsets[from], offsets[from + 1], Eased(Ease::OutQuad, place - static_cast<float>(from)));
}

}  // namespace

Tween Move(Object& object, Vec3 end, float seconds) {
    return Vector(object, &Object::Position, &Object::SetPosition, end, seconds);
}

Tween MoveY(Object& object, float end, float seconds) {
    return Axis(object, &Object::Position, &Object::SetPosition, 1, end, seconds);
}

Tween LocalMove(Object& object, Vec3 end, float seconds) {
    return Vector(object, &Object::LocalPosition, &Object::SetLocalPosition, end, seconds);
}

Tween LocalMoveY(Object& object, float end, float seconds) {
    return Axis(object, &Object::LocalPosition, &Object::SetLocalPosition, 1, end, seconds);
}

Tween LocalMoveZ(Object& object, float end, float seconds) {
    return Axis(object, &Object::LocalPosition, &Object::SetLocalPosition, 2, end, seconds);
}

Tween Scale(Object& object, Vec3 end, float seconds) {
    return Vector(object, &Object::LocalScale, &Object::SetLocalScale, end, seconds);
}

Tween Rotate(Object& object, Vec3 end, float seconds, Turn turn) {
    return Angles(object, &Object::Rotation, &Object::SetRotation, end, seconds, turn);
}

Tween LocalRotate(Object& object, Vec3 end, float seconds, Turn turn) {
    return Angles(object, &Object::LocalRotation, &Object::SetLocalRotation, end, seconds, turn);
}

Tween Jump(Object& object, Vec3 end, float height, float seconds) {
    const auto apply = [&object, height](const TweenValue& from, const TweenValue& to, float t) {
        // The parabola is 0 at both ends and reaches `height` at half time; a quarter of the way
        // it stands at 0.75 of it.
        object.SetPosition(static_cast<Vec3>(TweenValue::Blend(from, to, t)) + UP * (height * 4 * t * (1 - t)));
    };
    return Custom(
               object, [&object] { return TweenValue(object.Position()); }, apply, end, seconds)
        .SetEase(Ease::Linear);
}

Tween PunchScale(Object& object, Vec3 punch, float seconds, int vibrato, float elasticity) {
    const int swings = SwingCount(vibrato, seconds);
    std::vector<Vec3> offsets(swings + 1, ZERO);
    for (int i = 1; i < swings; ++i) {
        // Odd swings go out and even ones to the other side, each weaker than a full swing by its
        // place. Four swings with a punch of 1 and an elasticity of 0.5 give 0, 1, -0.375, 0.5, 0.
        offsets[i] = punch * (1 - static_cast<float>(i - 1) / swings) * (i % 2 == 1 ? 1 : -elasticity);
    }
    const auto apply = [&object, offsets](const TweenValue& from, const TweenValue&, float t) {
        object.SetLocalScale(static_cast<Vec3>(from) + AlongSwings(offsets, t));
    };
    return Custom(
               object, [&object] { return TweenValue(object.LocalScale()); }, apply, {}, seconds)
        .SetEase(Ease::Linear);
}

Tween ShakeRotation(Object& object, float seconds, float degrees, int vibrato, float randomness) {
    const int swings = SwingCount(vibrato, seconds);
    std::vector<Vec3> offsets(swings + 1, ZERO);
    float heading = Random::Range(0.0f, 360.0f);
    for (int i = 1; i < swings; ++i) {
        // Drawn when the tween is made, so loops and restarts repeat the same shake.
        heading += 180 + Random::Range(-randomness, randomness);
        // Turning `FORWARD` about `UP` yields an offset with no part along `UP`. The angles shrink
        // in even steps: 10 degrees over four swings gives 10, 7.5 and 5.
        offsets[i] = AngleAxis(heading, UP) * FORWARD * (degrees * (1 - static_cast<float>(i - 1) / swings));
    }
    const auto apply = [&object, offsets](const TweenValue& from, const TweenValue&, float t) {
        object.SetLocalRotation(Euler(static_cast<Vec3>(from) + AlongSwings(offsets, t)));
    };
    return Custom(
               object, [&object] { return TweenValue(ToEuler(object.LocalRotation())); }, apply, {}, seconds)
        .SetEase(Ease::Linear);
}

}  // namespace drav::Tweens
