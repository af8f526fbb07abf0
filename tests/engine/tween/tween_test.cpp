#include "engine/tween/tween.h"

#include "support/engine_test.h"

namespace drav {
namespace {

using TweenTest = EngineTest;

TEST_F(TweenTest, EasesOutAfterItsDelayAndCanBeReplayedWithNewValues) {
    Object& object = Object::Create("object");
    int completions = 0;
    Tween tween =
        Tweens::Move(object, {8, 0, 0}, 1).SetDelay(0.5f).Keep().OnComplete({&object, [&] { ++completions; }});
    RunFor(1);
    EXPECT_THAT(object.Position(), IsNear({6, 0, 0}));
    RunFor(0.5f);
    EXPECT_EQ(object.Position(), Vec3(8, 0, 0));

    tween.ChangeValues(UP, FORWARD, 0.1f).Restart();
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
    RunFor(1.25f);
    Time::SetScale(0);
    Tweens::Scale(real, ZERO, 0.5f).RealTime();
    RunFor(1);
    EXPECT_THAT(yoyo.Position(), IsNear({0, 3, 0}));
    EXPECT_THAT(spinner.Forward(), IsNear(RIGHT));
    EXPECT_EQ(real.LocalScale(), ZERO);
}

TEST_F(TweenTest, ASequenceRunsEveryStepEvenInOneLongFrame) {
    Object& object = Object::Create("object");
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
    Tweens::Move(stopped, UP, 1).OnComplete({nullptr, [&] { ranOn = true; }});
    Tweens::Kill(stopped);
    RunFor(2);
    EXPECT_FALSE(ranOn || orphan);
    EXPECT_EQ(stopped.Position(), ZERO);
}

}  // namespace
}  // namespace drav
