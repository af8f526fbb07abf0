/*
 * Covers the shared helpers: singletons, object and resource pools, step sequences, the back key,
 * and number and placeholder text. The components find each other through static Instance calls,
 * so the tests create objects in a deliberate order and load an empty scene to see what survives.
 * Misuse is reported through the log rather than thrown, and TakeErrors checks the exact messages.
 * Sequences are driven by simulated time and write letters to a trace, which shows the order of
 * their steps.
 */
#include "engine/core/scenes.h"
#include "engine/input/input.h"
#include "foundation/object_pool.h"
#include "foundation/resource_pool.h"
#include "foundation/sequence_ex.h"
#include "foundation/ui_popup.h"
#include "foundation/util.h"
#include "support/engine_test.h"
#include "tables/ui_text_localization.h"

namespace drav {
namespace {

using testing::ElementsAre;
using Foundation = EngineTest;

// Passing the class to its own base gives each singleton type a separate instance.
class Local : public MonoSingleton<Local> {};
class Lasting : public DontMonoSingleton<Lasting> {};
class Service : public ServiceSingleton<Service> {};
class Token : public Component {};

TEST_F(Foundation, SingletonsDifferInWhichCopyWinsAndHowLongItLives) {
    Object::Create("first").Add<Local>();
    Local& last = Object::Create("last").Add<Local>();
    // The newest Local replaces the earlier one, whereas the first Lasting and the first Service
    // keep their place.
    EXPECT_EQ(Local::Instance(), &last);

    Lasting& lasting = Object::Create("lasting").Add<Lasting>();
    // A second Lasting is destroyed as soon as it is added, so the Ref is already empty. A second
    // Service is checked after a step.
    EXPECT_FALSE(Ref(&Object::Create("copy").Add<Lasting>()));
    // No Service has been placed, so asking for the instance creates one.
    Service* service = Service::Instance();
    const Ref<Service> serviceCopy = &Object::Create("copy").Add<Service>();
    Step();
    EXPECT_FALSE(serviceCopy);

    Scenes::Instance().Register("empty", [] {});
    // Loading a scene clears the objects of the old one: Local goes, the other two remain.
    Scenes::Instance().LoadNow("empty");
    EXPECT_FALSE(Local::Instance());
    EXPECT_EQ(Lasting::Instance(), &lasting);
    EXPECT_EQ(Service::Instance(), service);
}

TEST_F(Foundation, APoolReusesItsCopiesGrowsAndRefusesStrangers) {
    const Template token("token", [](Object& root) { root.Add<Token>(); });
    Template("pool", [&](Object& root) {
        // The same template is listed twice on purpose; the repeat is reported and the pool still
        // works.
        root.Add<ObjectPool<Token>>()._prefabInfos = {{token, 1}, {token, 5}};
    }).Instantiate();
    EXPECT_THAT(TakeErrors(), ElementsAre("token is already in originals."));
    ObjectPool<Token>& pool = *ObjectPool<Token>::Instance();

    Token* first = pool.RentalObject("token");
    Token* second = pool.RentalObject("token");
    ASSERT_TRUE(first && second && first != second && second->Self().IsActive());
    pool.ReturnObject(*first);
    // The second return must change nothing. If the token were stored twice, the two rentals below
    // would both hand it out.
    pool.ReturnObject(*first);
    EXPECT_FALSE(first->Self().IsActive());
    EXPECT_EQ(pool.RentalObject("token"), first);
    EXPECT_NE(pool.RentalObject("token"), first);
    pool.ForceReturnAllObjects();
    EXPECT_EQ(pool.Peek("token"), second);

    // This token comes from the same template but was not handed out by the pool. It is destroyed
    // without an error, while the stranger, whose name the pool does not know, is destroyed with
    // one.
    const Ref<Token> lookalike = token.Instantiate().Get<Token>();
    const Ref<Token> stranger = &Object::Create("stranger").Add<Token>();
    pool.ReturnObject(*lookalike);
    pool.ReturnObject(*stranger);
    Step();
    // The unknown name is asked for last, since || reaches it only if both Refs are empty. That
    // call adds the second error.
    EXPECT_FALSE(lookalike || stranger || pool.RentalObject("none"));
    EXPECT_THAT(TakeErrors(), ElementsAre("stranger is not existing.", "none is not existing."));
}

TEST_F(Foundation, AResourcePoolSharesItsEntries) {
    Template("pool", [](Object& root) {
        root.Add<TexturePool>()._prefabs = {Texture("a"), Texture("a")};
    }).Instantiate();
    EXPECT_EQ(TexturePool::Instance()->RentalObject("a")->Name(), "a");
    EXPECT_EQ(TexturePool::Instance()->RentalObject("b"), nullptr);
    EXPECT_THAT(TakeErrors(), ElementsAre("a is already in originals.", "b is not existing."));
}

TEST_F(Foundation, AStepSequenceRunsItsCyclesOnScaledTimeAndCanBeReplayed) {
    Object& object = Object::Create("object");
    std::string trace;
    SequenceEx sequence;
    // There is no step to join yet, so the result is -1 and one error is logged.
    EXPECT_EQ(sequence.Join({}), -1);
    EXPECT_EQ(TakeErrors().size(), 1u);
    // The returned number identifies the step, and ChangeValues uses it later to give the move new
    // ends.
    const int move = sequence.Append(Tweens::Move(object, RIGHT, 0.5f));
    EXPECT_EQ(sequence.Join(Tweens::Scale(object, ZERO, 0.5f)), 10000);
    sequence.AppendCallback({nullptr, [&] { trace += 'c'; }});
    sequence.AppendInterval(0.5f);
    // One cycle lasts 0.5 s of moving plus 0.5 s of waiting, with the callback between them.
    sequence.SetLoops(2).OnComplete({nullptr, [&] { trace += '!'; }}).Play();

    RunFor(0.6f);
    Time::SetScale(0);
    // Five seconds pass with scaled time stopped, so the trace stays at one c.
    RunFor(5);
    EXPECT_EQ(trace, "c");
    EXPECT_EQ(object.LocalScale(), ZERO);
    Time::SetScale(1);
    sequence.ChangeValues(move, ZERO, UP);
    // Play starts again from the first cycle. Two cycles fit in 2.1 s and add "cc", then the
    // completion adds "!".
    sequence.Play();
    RunFor(2.1f);
    EXPECT_EQ(trace, "ccc!");
    EXPECT_EQ(object.Position(), UP);
}

/// Lengths come from tables that may hold any number. A sequence whose steps take no time goes on looping, a
/// bounded number of cycles a frame; a wait that is not a number is no wait.
TEST_F(Foundation, AStepSequenceEndsItsFrameWhateverItsStepsLast) {
    Object& object = Object::Create("object");
    for (const float seconds : {std::numeric_limits<float>::quiet_NaN(), 0.0f, -2147483648.0f}) {
        int cycles = 0;
        SequenceEx sequence;
        sequence.AppendCallback({nullptr, [&] { ++cycles; }});
        sequence.AppendInterval(seconds);
        sequence.Append(Tweens::Move(object, RIGHT, seconds));
        sequence.SetLoops(Tween::FOREVER).Play();
        Step(3);
        // More than one cycle has run, so the loop goes on although its steps take no time.
        EXPECT_GT(cycles, 1) << seconds;
        const int before = cycles;
        sequence.Stop();
        Step(3);
        EXPECT_EQ(cycles, before) << seconds;
    }
    int calls = 0;
    SequenceEx callbacks;
    callbacks.AppendCallback({nullptr, [&] { ++calls; }});
    callbacks.SetLoops(Tween::FOREVER).Play();
    Step(3);
    EXPECT_GT(calls, 3);
    // Without a limit per frame, an endless loop of callbacks would never give the frame back.
    EXPECT_LT(calls, 10000);
    callbacks.Stop();
    const int before = calls;
    Step(3);
    EXPECT_EQ(calls, before);
}

TEST_F(Foundation, AStepSequenceCanBeStoppedReplayedKilledOrDestroyedInsideItsOwnStep) {
    using Owner = std::unique_ptr<SequenceEx>;
    const std::pair<void (*)(Owner&), std::string> cases[] = {
        {[](Owner& sequence) { sequence->Stop(); }, "a"},
        {[](Owner& sequence) { sequence->Play(); }, "aab"},
        {[](Owner& sequence) { sequence->Kill(); }, "a"},
        {[](Owner& sequence) { sequence.reset(); }, "a"},
    };
    for (const auto& [interfere, expected] : cases) {
        std::string trace;
        Owner sequence = SequenceEx::Create();
        sequence->AppendInterval(0.1f);
        sequence->AppendCallback({nullptr, [&] {
                                      // Interferes at the first a only; otherwise Play would
                                      // restart the sequence each time and b would never be
                                      // reached.
                                      if ((trace += 'a').size() == 1) interfere(sequence);
                                  }});
        sequence->AppendCallback({nullptr, [&] { trace += 'b'; }});
        sequence->Play();
        RunFor(1);
        EXPECT_EQ(trace, expected);
    }
}

TEST_F(Foundation, TheBackKeyClosesPopupsNewestFirst) {
    Object::Create("observer").Add<BackKeyObserver>();
    const Object& older = Object::Create("older").Add<UIPopup>().Self();
    const Object& newer = Object::Create("newer").Add<UIPopup>().Self();
    Input::PressKey(Key::Escape);
    Step();
    // One press closes one popup, the newest, and leaves the older one open.
    EXPECT_TRUE(older.IsActive() && !newer.IsActive());
    Input::PressKey(Key::Escape);
    Step();
    EXPECT_EQ(BackKeyObserver::Instance()->GetPopupCount(), 0);
}

TEST(Util, BigNumbersGetTheirUnits) {
    // Digits are split into groups of three. A later group keeps its leading zeros, as in "1k
    // 050", and a group of zeros is left out, as in "2M 500". Past the T unit the result is empty.
    const std::pair<std::int64_t, const char*> cases[] = {
        {999, "999"},        {1000, "1k"},          {1050, "1k 050"},       {1234567, "1M 234k 567"},
        {2000500, "2M 500"}, {7000000000000, "7T"}, {1000000000000000, ""},
    };
    for (const auto& [number, text] : cases) EXPECT_EQ(Util::BingIntegerToUnitString(number), text);
}

TEST(TextLocalization, ABrokenPlaceholderLeavesTheTextUnfilled) {
    EXPECT_EQ(TextLocalizationUtil::Fill("{1}, {0} {{x}}", {"a", "b"}), "b, a {x}");
    // The cases are an index with no argument, an unclosed brace, a stray closing brace, a name
    // and a negative index. The whole text comes back as it was, with even the valid {0} unfilled.
    for (const char* broken : {"{0} {2}", "{0} {", "{0} }", "{x}", "{-1}"}) {
        EXPECT_EQ(TextLocalizationUtil::Fill(broken, {"a", "b"}), broken);
    }
}

TEST_F(Foundation, ALastingSingletonFoundBeforeItWokeStillOutlivesItsScene) {
    struct EarlyReader : Component {
        void OnAwake() override { Lasting::Instance(); }
    };
    Ref<Lasting> placed;
    Template("managers", [&](Object& root) {
        // The reader is added first, so its OnAwake asks for the instance before Lasting has
        // woken. Being found early must not cost Lasting its protection from the scene change.
        root.Add<EarlyReader>();
        placed = &root.Add<Lasting>();
    }).Instantiate();
    Scenes::Instance().Register("empty", [] {});
    Scenes::Instance().LoadNow("empty");
    EXPECT_TRUE(placed);
}

}  // namespace
}  // namespace drav
