/*
 * Builds animation controllers from lines of clip text, plays them on an object with one child,
 * and checks which events fire, which state is playing and where the child ends up. Clips feeds
 * the lines to the controller's own reader, and Make attaches the result to an Animator and
 * records its events in the order heard. Time moves in frames of a sixtieth of a second, so the
 * step counts in the tests translate directly into shares of a clip.
 */
#include "engine/animation/animator.h"

#include "engine/storage/assets.h"
#include "engine/storage/word_file.h"
#include "engine/ui/rect_transform.h"
#include "support/engine_test.h"

namespace drav {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Numbers the lines from 1 under a made-up file name, which is what a reading error then quotes.
std::shared_ptr<AnimatorController> Clips(std::initializer_list<std::string_view> lines) {
    auto controller = std::make_shared<AnimatorController>();
    int number = 0;
    for (const std::string_view text : lines) {
        WordLine line("test.clips", ++number, text);
        controller->ReadLine(line);
    }
    return controller;
}

class AnimatorTest : public EngineTest {
protected:
    Animator& Make(std::initializer_list<std::string_view> lines) { return Make(Clips(lines)); }

    Animator& Make(std::shared_ptr<const AnimatorController> controller) {
        Object& object = Object::Create("Chest");
        lid = &object.AddChild("lid");
        // A rest position other than zero shows whether clips move the child from its rest or to
        // an absolute place.
        lid->SetLocalPosition(UP);
        auto& animator = object.Add<Animator>(std::move(controller));
        // Name and text are joined, so "event 0 Step Left" is heard as "StepLeft".
        animator.EventHandler.Add(nullptr,
                                  [this](const AnimationEvent& event) { heard.push_back(event.name + event.text); });
        return animator;
    }

    Ref<Object> lid;
    std::vector<std::string> heard;
};

TEST_F(AnimatorTest, EventsFireOnceAPassAtAnySpeed) {
    for (const float speed : {1.0f, 7.0f, 150.0f}) {
        heard.clear();
        Animator& animator = Make({"clip Walk 1 loop", "event 0 Step Left", "event .7 Step Right"});
        animator.speed = speed;
        // However it is divided into frames, the time comes to about 2.5 passes: 150 frames at
        // speed 1, a single frame at speed 150. Left is due at 0, 1 and 2, Right at 0.7 and 1.7.
        Step(RoundToInt(150 / speed));
        EXPECT_THAT(heard, ElementsAre("StepLeft", "StepRight", "StepLeft", "StepRight", "StepLeft")) << speed;
        // Gone before the next round, so that it cannot add to what is heard there.
        animator.Self().DestroyNow();
    }
}

/// Speeds and lengths come from tables that may hold any number; none may hold up the frame or leave a pose that is
/// no place. Events of a frame that covers a great many passes fire for a few of them only.
TEST_F(AnimatorTest, NoSpeedOrLengthHoldsUpTheFrame) {
    constexpr float INF = std::numeric_limits<float>::infinity();
    constexpr float NOT_A_NUMBER = std::numeric_limits<float>::quiet_NaN();
    for (const float speed : {-2147483648.0f, 2147483647.0f, INF, NOT_A_NUMBER, 150.0f}) {
        for (const float length : {1.0f, 0.0f, 1e-30f, -1.0f, INF, NOT_A_NUMBER}) {
            heard.clear();
            const auto controller = Clips(
                {"clip Kick 1 then Walk", "event .5 Kick", "clip Walk 1 loop", "move lid 1: 0 1 0", "event 0 Step"});
            // Written after reading, so the lengths reach the animator without passing the reader.
            for (Clip& clip : controller->clips) clip.length = length;
            Animator& animator = Make(controller);
            animator.speed = speed;
            Step(3);
            const std::string state(animator.CurrentState());
            SCOPED_TRACE(testing::Message() << "speed " << speed << ", length " << length);
            EXPECT_LT(heard.size(), 100u);
            EXPECT_TRUE(std::isfinite(lid->LocalPosition().y));
            // With time running forward, even a length of zero, below zero or not a number must
            // let Kick end and Walk follow; just an infinite one may hold it. The negated
            // comparison below also catches a speed that is not a number, under which nothing may
            // fire.
            if (speed > 0 && length != INF) {
                EXPECT_EQ(state, "Walk");
            } else if (!(speed > 0)) {
                EXPECT_THAT(heard, testing::IsEmpty());
            }
            animator.Self().DestroyNow();
        }
    }
}

TEST_F(AnimatorTest, AskingForThePlayingStateDoesNotRestartIt) {
    Animator& animator = Make({"clip Idle 1 loop", "clip Attack 1 then Idle", "event 0 Begin", "event 1 End"});
    for (int frame = 0; frame < 50; ++frame) {
        animator.Play("Attack");
        animator.CrossFade("Attack", 0.1f);
        Step();
    }
    // Together 62 frames, just over the clip's 60. Had the repeated calls restarted it, Begin
    // would be heard again and End would not have come yet.
    Step(12);
    EXPECT_THAT(heard, ElementsAre("Begin", "End"));
    EXPECT_EQ(animator.CurrentState(), "Idle");

    animator.Play("Fly");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Fly")));
}

// The clip is shorter than a frame, so A and B fall due in the same step. Once the listener has
// ended the clip during A, B must not follow, and the animator must not go on using a clip, or
// itself, that is gone.
TEST_F(AnimatorTest, AListenerMayEndTheClipThatCalledIt) {
    const std::function<void(Animator&)> endings[] = {
        [](Animator& animator) { animator.Play("Idle"); },
        [](Animator& animator) { animator.SetController(nullptr); },
        [](Animator& animator) { animator.Self().SetActive(false); },
        [](Animator& animator) { animator.Self().DestroyNow(); },
    };
    for (const auto& end : endings) {
        heard.clear();
        Animator& animator = Make({"clip Open .01", "move lid 1: 0 1 0", "event .2 A", "event .4 B", "clip Idle 1"});
        animator.EventHandler.Add(nullptr, [&] { end(animator); });
        Step(3);
        EXPECT_THAT(heard, ElementsAre("A"));
    }
}

TEST_F(AnimatorTest, MovesObjectsFromTheirRestAndPutsThemBack) {
    Animator& animator = Make({"clip Shut 1", "when isOpen Open", "clip Open 1", "move lid linear 1: 0 2 0",
                               "fade lid 1: 0", "show lid .9: 0"});
    Step(5);
    animator.SetBool("isOpen", true);
    // Half of the one-second clip: half of the 2 units on top of the rest at 1, and half faded.
    Step(30);
    EXPECT_THAT(lid->LocalPosition(), IsNear(UP * 2.0f));
    EXPECT_NEAR(lid->Get<RectTransform>()->tint.a, 0.5f, 1e-3f);
    Step(60);
    // The full 2 units above the rest, hidden since 0.9 of the clip.
    EXPECT_THAT(lid->LocalPosition(), IsNear(UP * 3.0f));
    EXPECT_FALSE(lid->IsActive());

    animator.Rebind();
    Step(5);
    EXPECT_THAT(lid->LocalPosition(), IsNear(UP));
    EXPECT_TRUE(lid->IsActive());
    EXPECT_EQ(lid->Get<RectTransform>()->tint, WHITE);
}

TEST_F(AnimatorTest, CrossFadesOverAShareOfTheStateItLeaves) {
    Animator& animator = Make({"clip Low 2 loop", "move lid 0: 0 0 0", "clip High 9 loop", "move lid 0: 0 4 0"});
    // The fade takes a tenth of the 2 s clip being left, that is 12 frames. After 6 the pose is
    // midway between the child's rest at 1 and High's 4 above it, at 3.
    animator.CrossFade("High", 0.1f);
    Step(6);
    EXPECT_THAT(lid->LocalPosition(), IsNear(UP * 3.0f));
}

TEST(ClipFormatTest, NamesTheFileAndLineOfAMistake) {
    for (const std::string_view line :
         {"move lid 2: 0 0 0", "move lid .5: 1 .2: 1", "tint lid 0: red", "event 3 Late", "turn lid", "clip Empty 0"}) {
        EXPECT_THAT(
            [&] {
                Clips({"clip Open 1", line});
            },
            testing::ThrowsMessage<AssetError>(HasSubstr("test.clips, line 2")))
            << line;
    }
}

}  // namespace
}  // namespace drav
