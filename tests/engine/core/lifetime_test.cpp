/*
 * Pins down the order in which components are notified and what remains when objects are
 * destroyed, scenes change or callbacks fail. Each Probe appends its object's name and the
 * notification to the trace of the fixture, and Take empties that trace, so an expectation sees
 * what happened since the last Take. Setting when and act on a probe runs test code inside one of
 * its own notifications. Two further tests cover the transforms of children and the repeatability
 * of random draws.
 */
#include "engine/core/random.h"
#include "engine/core/scenes.h"
#include "support/engine_test.h"

namespace drav {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Trace = std::vector<std::string>;

/// Writes down its notifications, and can act in the one whose name is `when`.
class Probe : public Component {
public:
    explicit Probe(Trace& trace) : _trace(trace) {}

    // The entry is written before act runs, so the trace has the notification even if act destroys
    // the probe.
    void Note(const std::string& what) {
        _trace.push_back(Self().Name() + "." + what);
        if (what == when) act();
    }

    // The first pass runs within StartRoutine, up to the first wait, so a routine leaves one entry
    // before any frame is stepped.
    Routine Repeat(Wait wait) {
        while (true) {
            Note("routine");
            co_await Wait(wait);
        }
    }

    std::string when;
    std::function<void()> act;

private:
    void OnAwake() override { Note("awake"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnPhysicsStep() override { Note("step"); }
    void OnUpdate() override { Note("update"); }
    void OnLateUpdate() override { Note("late"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }

    Trace& _trace;
};

class Lifetimes : public EngineTest {
protected:
    // Probes write to the trace while the engine ends. The members of this class are destroyed
    // before those of its base, so the engine has to go here, while the trace still exists.
    ~Lifetimes() override { engine.reset(); }

    Probe& Make(std::string name, Object* parent = nullptr) {
        return Object::Create(std::move(name), parent).Add<Probe>(trace);
    }
    Trace Take() { return std::exchange(trace, {}); }

    Trace trace;
};

TEST_F(Lifetimes, AFrameRunsInOrder) {
    Probe& probe = Make("a");
    probe.StartRoutine(probe.Repeat(NextFrame()));
    probe.StartRoutine(probe.Repeat(EndOfFrame()));
    probe.CallLater(0, {&probe, [&] { probe.Note("call"); }});
    EXPECT_THAT(Take(), ElementsAre("a.awake", "a.enable", "a.routine", "a.routine"));

    // Physics steps are 0.02 s apart, so a frame of 0.021 s contains exactly one.
    engine->Step(0.021f);
    // The routine waiting for the next frame resumes after the updates and the call that is due;
    // the one waiting for the end of the frame resumes after the late update.
    EXPECT_THAT(Take(), ElementsAre("a.start", "a.step", "a.update", "a.call", "a.routine", "a.late", "a.routine"));
}

TEST_F(Lifetimes, ATemplateIsBuiltWholeBeforeItWakes) {
    const Template recipe("root", [&](Object& root) {
        root.Add<Probe>(trace);
        Make("child", &root);
        Make("hidden", &root).Self().SetActive(false);
        trace.push_back("built");
    });
    Object& copy = recipe.Instantiate();
    // The hidden child leaves no entry here or on destruction, because it was never active and so
    // never woke.
    EXPECT_THAT(Take(), ElementsAre("built", "root.awake", "root.enable", "child.awake", "child.enable"));

    copy.DestroyNow();
    // The whole tree is disabled before the first object in it hears of its destruction.
    EXPECT_THAT(Take(), ElementsAre("root.disable", "child.disable", "root.destroy", "child.destroy"));
}

TEST_F(Lifetimes, AnObjectCanBeDestroyedInsideAnyOfItsOwnNotifications) {
    for (const char* when : {"start", "step", "update", "routine", "late", "disable"}) {
        SCOPED_TRACE(when);
        const Ref<Probe> probe = &Make("a");
        probe->StartRoutine(probe->Repeat(NextFrame()));
        probe->when = when;
        probe->act = [&] { probe->Self().DestroyNow(); };
        Step(3);
        // Nothing in the three frames disables the probe, so in the "disable" case it is still
        // there and is switched off here. In the other cases the reference is empty by now.
        if (probe) probe->Self().SetActive(false);
        Step();
        EXPECT_FALSE(probe);
        EXPECT_EQ(Take().back(), "a.destroy");
    }
}

TEST_F(Lifetimes, CleanUpMayRescueAChildOrDestroyMoreWhileMemoryIsFreed) {
    struct Keeper : Component {
        // This runs when the memory of the parent is freed, which is later than its destroy
        // notification, and destroys another object at that moment.
        ~Keeper() override { kept->Self().DestroyNow(); }
        Ref<Probe> kept;
    };
    Probe& parent = Make("parent");
    const Ref<Probe> child = &Make("child", &parent.Self());
    parent.Self().Add<Keeper>().kept = child;
    parent.when = "destroy";
    // Moving the child out of the tree during the parent's destroy notification spares it, so it
    // is still live right after DestroyNow.
    parent.act = [&] { child->Self().SetParent(nullptr); };
    Step();

    parent.Self().DestroyNow();
    EXPECT_TRUE(child->IsLive());
    // Freeing the parent destroys the child through Keeper, and the child then has to be freed in
    // its turn.
    Step(2);
    EXPECT_FALSE(child);
    EXPECT_EQ(trace.back(), "child.destroy");
}

TEST_F(Lifetimes, ATemplateThatFailsLeavesNothingBehind) {
    Object& parent = Object::Create("parent");
    const Template broken("broken", [](Object&) { throw std::runtime_error("no model"); });
    EXPECT_THROW(broken.Instantiate(&parent), std::runtime_error);
    // The half-built object was already attached to the parent when the exception left the recipe,
    // so it has to be taken off again.
    EXPECT_TRUE(parent.Children().empty());
}

TEST_F(Lifetimes, AnEmptyReferenceEndsOnlyTheNotificationThatUsedIt) {
    const Ref<Probe> gone = &Make("gone");
    gone->Self().Destroy();
    // Destroy takes effect later in the frame, so the reference holds until the next Step.
    EXPECT_TRUE(gone);
    Step();

    Probe& user = Make("user");
    user.when = "update";
    user.act = [&] { gone->Note("used"); };
    Step();
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Probe")));
    // The failed use ended the update of this probe, but its late update in the same frame still
    // ran.
    EXPECT_EQ(trace.back(), "user.late");
}

TEST_F(Lifetimes, RoutinesFollowTheirClockAndEndOnDeactivation) {
    Probe& probe = Make("a");
    // A disabled probe gets no updates, so the trace counts passes of the routines alone, which
    // run on regardless.
    probe.SetEnabled(false);
    const RoutineHandle scaled = probe.StartRoutine(probe.Repeat(Seconds(1)));
    const RoutineHandle real = probe.StartRoutine(probe.Repeat(RealSeconds(1)));
    Take();

    Time::SetScale(0);
    RunFor(2);
    // At scale 0 the scaled routine stands still, and both entries come from the one on real time.
    EXPECT_EQ(Take().size(), 2u);
    Time::SetScale(1);
    probe.StopRoutine(real);
    RunFor(3);
    EXPECT_EQ(Take().size(), 3u);

    // Deactivation ends a routine for good; activating the object again does not resume it.
    probe.Self().SetActive(false);
    probe.Self().SetActive(true);
    RunFor(2);
    EXPECT_FALSE(scaled.IsRunning());
    EXPECT_THAT(Take(), ElementsAre());
}

/// Waits and time scales come from tables that may hold any number: a wait that is not a number is no wait, and a
/// frame of any scale ends, its physics catching up a bounded number of steps.
TEST_F(Lifetimes, NoWaitOrTimeScaleHoldsUpTheFrame) {
    Probe& probe = Make("a");
    probe.SetEnabled(false);
    const float waits[] = {std::numeric_limits<float>::quiet_NaN(), -std::numeric_limits<float>::infinity(),
                           -2147483648.0f};
    for (const float seconds : waits) {
        probe.StartRoutine(probe.Repeat(Seconds(seconds)));
        probe.StartRoutine(probe.Repeat(RealSeconds(seconds)));
        probe.CallLater(seconds, {&probe, [&] { probe.Note("call"); }});
    }
    Take();
    Step(2);
    // Each of the 3 waits has two routines that pass once in each of 2 frames, and one call that
    // runs once: 2 * (2 * 3) + 3 = 15.
    EXPECT_EQ(Take().size(), 2 * (2 * std::size(waits)) + std::size(waits));
    probe.Self().SetActive(false);

    Probe& stepper = Make("b");
    for (const float scale :
         {std::numeric_limits<float>::infinity(), 2147483647.0f, 1e30f, std::numeric_limits<float>::quiet_NaN()}) {
        Time::SetScale(scale);
        Take();
        Step(2);
        const auto steps = std::ranges::count(trace, std::string("b.step"));
        EXPECT_LT(steps, 1000) << scale;
        EXPECT_TRUE(std::isfinite(Time::Now())) << scale;
    }
    Time::SetScale(1);
    Take();
    RunFor(1);
    // Back at scale 1 a second has its usual 50 steps, so no backlog is left from the huge scales.
    EXPECT_NEAR(std::ranges::count(trace, std::string("b.step")), 50, 2);
    stepper.Self().DestroyNow();
}

TEST_F(Lifetimes, AnEventCanGainAndLoseListenersWhileRaised) {
    Probe &a = Make("a"), &b = Make("b"), &c = Make("c"), &d = Make("d");
    Event<> event;
    // This listener is the first in line, so all its changes happen while the others are still to
    // be called.
    event.Add(&a, [&] {
        event.Remove(&a);
        event.Remove(&b);
        c.Self().DestroyNow();
        event.Add(&d, [&] { d.Note("heard"); });
    });
    for (Probe* probe : {&b, &c}) event.Add(probe, [probe] { probe->Note("heard"); });
    Take();

    event();
    // The listener of b was removed, the one of c lost its owner, and the one of d came too late
    // for this raise.
    EXPECT_THAT(Take(), ElementsAre("c.disable", "c.destroy"));
    event();
    EXPECT_THAT(Take(), ElementsAre("d.heard"));
}

TEST_F(Lifetimes, ASceneWaitsForActivationAndSparesWhatIsKept) {
    Scenes::Instance().Register("next", [&] { Make("new"); });
    const Ref<Probe> old = &Make("old");
    const Ref<Probe> kept = &Make("kept");
    kept->Self().KeepAcrossScenes();

    const auto load = Scenes::Instance().Load("next");
    load->allowActivation = false;
    Step(20);
    // Loading stops at exactly 0.9 until activation is allowed, and the old scene stays until
    // then.
    EXPECT_EQ(load->progress, 0.9f);
    EXPECT_TRUE(old);

    load->allowActivation = true;
    Step();
    EXPECT_TRUE(load->done && kept && !old);
    EXPECT_EQ(trace.back(), "new.enable");
    EXPECT_THROW(Scenes::Instance().Load("nowhere"), std::invalid_argument);
}

TEST_F(Lifetimes, ChildrenFollowTheirParentsTransform) {
    Object& parent = Object::Create("parent");
    Object& child = parent.AddChild("child");
    child.SetLocalPosition(FORWARD);
    EXPECT_THAT(child.Position(), IsNear(FORWARD));

    parent.SetPosition({1, 0, 0});
    parent.SetRotation(Euler({0, 90, 0}));
    parent.SetLocalScale(2);
    // The local (0, 0, 1) is doubled and turned to (2, 0, 0), and the parent's (1, 0, 0) is added.
    EXPECT_THAT(child.Position(), IsNear({3, 0, 0}));

    // Keeping the world placement moves the parent's turn and scale into the child's own local
    // values.
    child.SetParent(nullptr, Object::Keep::World);
    EXPECT_THAT(child.LocalPosition(), IsNear({3, 0, 0}));
    EXPECT_THAT(child.Forward() * child.LocalScale(), IsNear({2, 0, 0}));
}

TEST_F(Lifetimes, OneSeedGivesOneSeriesOfDraws) {
    const auto draw = [] { return std::pair(Random::Range(0, 1000000), Random::Percent()); };
    const auto first = draw();
    EXPECT_NE(draw(), first);
    Restart();
    EXPECT_EQ(draw(), first);
}

}  // namespace
}  // namespace drav
