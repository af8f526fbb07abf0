/*
 * Runs tweens and sequences against simulated time and checks where their objects end up and how
 * often callbacks fire. Tweens are started through the Tweens functions and advance only as RunFor
 * or Step moves the engine on, so positions can be worked out by hand. The tests cover replay,
 * loops, scaled and real time, extreme durations, several steps falling in one frame, and targets
 * destroyed while their tweens run.
 */
#include "engine/tween/tween.h"

#include "support/engine_test.h"

namespace drav {
namespace {

using TweenTest = EngineTest;

TEST_F(TweenTest, EasesOutAfterItsDelayAndCanBeReplayedWithNewValues) {
    Object& object = Object::Create("object");
    int completions = 0;
    // Keep lets the finished tween be changed and restarted below. After one second, half of it
    // delay, the move is halfway through, and the default ease gives 1 - 0.5 * 0.5 = 0.75, so x is
    // 8 * 0.75 = 6.
    Tween tween =
        Tweens::Move(object, {8, 0, 0}, 1).SetDelay(0.5f).Keep().OnComplete({&object, [&] { ++completions; }});
    RunFor(1);
    EXPECT_THAT(object.Position(), IsNear({6, 0, 0}));
    RunFor(0.5f);
    EXPECT_EQ(object.Position(), Vec3(8, 0, 0));

    tween.ChangeValues(UP, FORWARD, 0.1f).Restart();
    // Restart puts the object at the new start value at once, before a frame has run.
    EXPECT_EQ(object.Position(), UP);
    RunFor(2);
    EXPECT_EQ(object.Position(), FORWARD);
    EXPECT_EQ(completions, 2);
}

TEST_F(TweenTest, LoopsAndClocks) {
    Object &yoyo = Object::Create("yoyo"), &spinner = Object::Create("spinner"), &real = Object::Create("real");
    Tweens::MoveY(yoyo, 4, 1).SetEase(Ease::Linear).SetLoops(Tween::FOREVER, LoopType::Yoyo);
    Tweens::LocalRotate(spinner, {0, 360, 0}, 1, Tweens::Turn::Beyond360)
        .SetEase(Ease::Linear)
        .SetLoops(Tween::FOREVER, LoopType::Incremental);
    // At 1.25 s the yoyo has gone up to 4 and a quarter of the way back, to 3. The spinner has
    // made one and a quarter turns, which leaves it facing RIGHT. Scaled time then stops, so both
    // hold still while the real-time tween finishes.
    RunFor(1.25f);
    Time::SetScale(0);
    Tweens::Scale(real, ZERO, 0.5f).RealTime();
    RunFor(1);
    EXPECT_THAT(yoyo.Position(), IsNear({0, 3, 0}));
    EXPECT_THAT(spinner.Forward(), IsNear(RIGHT));
    EXPECT_EQ(real.LocalScale(), ZERO);
}

/// Durations and delays come from tables that may hold any number: each frame ends, nothing is moved to a place that
/// is no place, and a length that is not a number is no length.
TEST_F(TweenTest, AnyDurationOrDelayEndsItsFrame) {
    constexpr float INF = std::numeric_limits<float>::infinity();
    for (const float seconds :
         {std::numeric_limits<float>::quiet_NaN(), INF, -INF, -2147483648.0f, 2147483647.0f, 0.0f, 1e-30f}) {
        SCOPED_TRACE(seconds);
        Object& object = Object::Create("object");
        int completions = 0;
        const Callback<> completed{&object, [&] { ++completions; }};
        Tweens::MoveY(object, 4, seconds).SetDelay(seconds).OnComplete(completed);
        Sequence(object).AppendInterval(seconds).AppendCallback([&] { ++completions; });
        // With no length, an endless loop could spin inside one frame without end, and so could
        // the two billion cycles below.
        Tweens::Scale(object, ZERO, seconds).SetLoops(Tween::FOREVER, LoopType::Yoyo);
        Tweens::LocalRotate(object, {0, 90, 0}, seconds).SetLoops(2147483647, LoopType::Incremental);
        RunFor(2);
        RunFor(1000);
        // The move and the sequence add one completion each. Positive infinity and 2147483647 are
        // still waiting after 1002 seconds; the zero, tiny, negative and NaN lengths have
        // finished.
        EXPECT_EQ(completions, seconds < 1000 || std::isnan(seconds) ? 2 : 0);
        EXPECT_TRUE(std::isfinite(object.Position().x) && std::isfinite(object.Position().y));
        EXPECT_TRUE(std::isfinite(object.Forward().x) && std::isfinite(object.LocalScale().x));
        // Ends the endless loops before the next length is tried.
        object.DestroyNow();
    }
}

TEST_F(TweenTest, ASequenceRunsEveryStepEvenInOneLongFrame) {
    Object& object = Object::Create("object");
    // The steps last 0.03 + 0.01 + 0.02 = 0.06 s, less than the single 0.1 s frame. The callback
    // must still see both joined tweens finished: RIGHT times a scale of 2 is (2, 0, 0).
    Vec3 between{};
    Sequence(object)
        .Append(Tweens::Move(object, RIGHT, 0.02f))
        .Join(Tweens::Scale(object, ONE * 2.0f, 0.03f))
        .AppendCallback([&] { between = object.Position() * object.LocalScale(); })
        .AppendInterval(0.01f)
        .Append(Tweens::Jump(object, FORWARD, 3, 0.02f));
    engine->Step(0.1f);
    EXPECT_EQ(between, Vec3(2, 0, 0));
    EXPECT_EQ(object.Position(), FORWARD);
}

TEST_F(TweenTest, EndsWithItsTargetEvenFromInsideItself) {
    Object &doomed = Object::Create("doomed"), &stopped = Object::Create("stopped");
    bool ranOn = false;
    Sequence(doomed).AppendCallback([&] { doomed.DestroyNow(); }).AppendCallback([&] { ranOn = true; });
    const Tween orphan = Tweens::Move(doomed, UP, 1);
    // With no owner, the callback is not tied to an object's life, so Kill alone has to keep it
    // from running.
    Tweens::Move(stopped, UP, 1).OnComplete({nullptr, [&] { ranOn = true; }});
    Tweens::Kill(stopped);
    RunFor(2);
    // The handle turns false once its target is destroyed.
    EXPECT_FALSE(ranOn || orphan);
    EXPECT_EQ(stopped.Position(), ZERO);
}

}  // namespace
}  // namespace drav
