/*
 * Checks when routines, the coroutines a component runs, start, resume and end. StartRoutine runs
 * the body up to its first wait, and later steps of the headless driver resume it between Update
 * and LateUpdate. Tests leave notes stamped with the frame number, so a string such as "step@2"
 * proves both the order and the timing. The tests on stopping place a FrameGuard in the coroutine
 * to see that its frame is really destroyed and not just left suspended. Stopping, an exception,
 * and the loss of the owner or its node are all covered as ways to end.
 */
#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Errors.h"
#include "engine/core/Log.h"
#include "engine/headless/HeadlessDriver.h"
#include "engine/scene/Node.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "support/engine/scene/SceneTestSupport.h"

namespace {

using EngineTests::Entries;
using EngineTests::Journal;
using EngineTests::Recorder;

// Binary fractions keep the sums of frame deltas exact.
constexpr double Delta = 1.0 / 64.0;

// Sets a flag when the coroutine frame holding it is destroyed.
struct FrameGuard {
    // Must point at a flag that outlives the coroutine, which may not be freed until the driver
    // shuts down.
    bool* Destroyed;
    // Runs when the body finishes as well as when a suspended routine is destroyed, so it tells a
    // freed frame from a forgotten one.
    ~FrameGuard() { *Destroyed = true; }
};

class Routines : public ::testing::Test {
protected:
    // Comes before the driver so that it is still there when the driver's shutdown destroys the
    // owner, which reports to it.
    Journal journal{{}, false};
    Engine::HeadlessDriver driver;
    Engine::Scene& scene = driver.Scenes().CreateScene("Test");
    Engine::Node& node = scene.CreateNode("Node");
    // Adding the owner already writes its Awake and OnEnable, so the journal is not empty when a
    // test begins.
    Recorder& owner = node.AddComponent<Recorder>(journal, "Owner");

    // The '@' does more than mark the frame: Notes uses it to tell these entries from callback
    // entries.
    void Note(const std::string& what) { journal.Add(what + "@" + std::to_string(Engine::Time::FrameCount())); }

    // Makes count + 1 notes: one at once and one after each wait. A count of 2 started at frame 0
    // gives begin@0, step@1 and step@2.
    Engine::Routine Frames(int count) {
        Note("begin");
        for (int i = 0; i < count; ++i) {
            co_await Engine::WaitFrame{};
            Note("step");
        }
    }

    Engine::Routine Forever(bool* destroyed) {
        // The loop has no exit, so the guard can fire only when someone else destroys the
        // suspended frame.
        FrameGuard guard{destroyed};
        for (;;) {
            co_await Engine::WaitFrame{};
            Note("tick");
        }
    }

    // The frame numbers at which the notes were made, in order.
    Entries Notes() {
        Entries notes;
        // Take empties the journal, so callback entries such as "Owner.Update" are dropped here
        // for good and a later Take will not show them.
        for (const std::string& entry : journal.Take()) {
            if (entry.find('@') != std::string::npos) {
                notes.push_back(entry);
            }
        }
        return notes;
    }
};

TEST_F(Routines, TheFirstStepRunsAtOnceAndEachWaitFrameLastsOneFrame) {
    const Engine::RoutineHandle handle = owner.StartRoutine(Frames(2));
    // No frame has been stepped yet, hence frame 0; the body has run inside StartRoutine.
    EXPECT_EQ(Notes(), (Entries{"begin@0"}));
    EXPECT_TRUE(owner.IsRoutineRunning(handle));
    driver.StepFrames(3, Delta);
    EXPECT_EQ(Notes(), (Entries{"step@1", "step@2"}));
    EXPECT_FALSE(owner.IsRoutineRunning(handle));
}

TEST_F(Routines, RoutinesResumeAfterUpdateAndBeforeLateUpdate) {
    // Gets Owner.Start out of the way, so that the frame examined below holds just the regular
    // phases.
    driver.Step(Delta);
    journal.Take();
    journal.RecordFixedUpdate = false;
    owner.StartRoutine(Frames(1));
    driver.Step(Delta);
    EXPECT_EQ(journal.Take(), (Entries{"begin@1", "Owner.Update", "step@2", "Owner.LateUpdate"}));
}

TEST_F(Routines, ARoutineStartedInUpdateWaitsForTheNextFrame) {
    bool started = false;
    owner.SetHook([&](Recorder& self, Engine::Callback callback) {
        if (callback == Engine::Callback::Update && !started) {
            started = true;
            // Routines resume after Update, so this one is already waiting when frame 1 reaches
            // that phase. It must not be resumed there, or its wait would last less than a frame.
            self.StartRoutine(Frames(1));
        }
    });
    driver.StepFrames(2, Delta);
    EXPECT_EQ(Notes(), (Entries{"begin@1", "step@2"}));
}

TEST(RoutineWaits, TimedWaitsResumeAtTheFirstFrameWhoseClockHasReachedThem) {
    struct Case {
        const char* Name;
        bool Real;
        float Seconds;
        float TimeScale;
        std::int64_t ExpectedFrame; // -1: never within the frames stepped
    };
    // One frame adds 1/64 s to real time and 1/64 s times the scale to game time. 0.25 s is thus
    // 16 frames at full speed and 32 at half speed, and is never reached at scale 0, while real
    // waits take 16 frames at any of these scales.
    const Case cases[] = {
        {"scaled", false, 0.25f, 1.0f, 16},
        {"scaled at half speed", false, 0.25f, 0.5f, 32},
        {"scaled, frozen", false, 0.25f, 0.0f, -1},
        {"real at half speed", true, 0.25f, 0.5f, 16},
        {"real, frozen game time", true, 0.25f, 0.0f, 16},
        {"zero still waits a frame", false, 0.0f, 1.0f, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Journal timing;
        // Declared before the driver because the routine keeps a reference to it, and in the
        // frozen case the routine is still suspended when the driver goes.
        std::int64_t resumedAt = -1;
        Engine::HeadlessDriver local;
        Engine::Node& n = local.Scenes().CreateScene("Local").CreateNode("N");
        auto& component = n.AddComponent<Recorder>(timing, "R");
        Engine::Time::SetTimeScale(c.TimeScale);
        // Takes what it needs as parameters and captures nothing: parameters are kept in the
        // coroutine frame, whereas captures stay in the lambda object, which would have to outlive
        // the routine.
        auto wait = [](Case test, std::int64_t& at) -> Engine::Routine {
            if (test.Real) {
                co_await Engine::WaitRealSeconds{test.Seconds};
            } else {
                co_await Engine::WaitSeconds{test.Seconds};
            }
            at = Engine::Time::FrameCount();
        };
        component.StartRoutine(wait(c, resumedAt));
        // Twice the longest expected wait of 32 frames, so a result of -1 means the wait did not
        // end, not that the test stopped too early.
        local.StepFrames(64, Delta);
        EXPECT_EQ(resumedAt, c.ExpectedFrame);
    }
}

TEST_F(Routines, AnAwaitedRoutineRunsInPlace) {
    auto inner = [this](bool waits) -> Engine::Routine {
        Note("inner begin");
        if (waits) {
            co_await Engine::WaitFrame{};
        }
        Note("inner end");
    };
    // The bodies read their captures through the lambda objects, so inner and outer have to stay
    // alive while their routines can still be resumed.
    auto outer = [this, inner](bool waits) -> Engine::Routine {
        Note("outer begin");
        co_await inner(waits);
        Note("outer after inner");
        co_await Engine::WaitFrame{};
        Note("outer end");
    };
    owner.StartRoutine(outer(true));
    EXPECT_EQ(Notes(), (Entries{"outer begin@0", "inner begin@0"}));
    driver.Step(Delta);
    EXPECT_EQ(Notes(), (Entries{"inner end@1", "outer after inner@1"}))
        << "the outer routine continues in the phase the inner one finished in";
    driver.Step(Delta);
    EXPECT_EQ(Notes(), (Entries{"outer end@2"}));

    owner.StartRoutine(outer(false));
    EXPECT_EQ(Notes(), (Entries{"outer begin@2", "inner begin@2", "inner end@2", "outer after inner@2"}))
        << "an inner routine that never waits lets the outer one go on at once";
}

TEST_F(Routines, NestedRoutinesAreStoppedAndFreedTogether) {
    bool innerFreed = false;
    bool outerFreed = false;
    // Not a coroutine itself; it passes on the routine made by Forever, so just two frames are
    // nested here.
    auto inner = [this, &innerFreed]() -> Engine::Routine { return Forever(&innerFreed); };
    auto outer = [&]() -> Engine::Routine {
        FrameGuard guard{&outerFreed};
        co_await inner();
    };
    const Engine::RoutineHandle handle = owner.StartRoutine(outer());
    driver.StepFrames(2, Delta);
    // The handle names the outer routine, but the suspended point lies in the inner one, so
    // stopping has to free both. The flags are read without another Step, which shows that it
    // happens within the call.
    owner.StopRoutine(handle);
    EXPECT_TRUE(innerFreed);
    EXPECT_TRUE(outerFreed);
    EXPECT_FALSE(owner.IsRoutineRunning(handle));
}

TEST(RoutineStops, RoutinesStopWithTheirOwnerOrItsNodeButNotWhenOnlyDisabled) {
    struct Case {
        const char* Name;
        void (*Act)(Recorder& owner);
        bool KeepsRunning;
    };
    // Disabling the component is the one case that leaves the routine running, although the
    // component then gets no Update. A plain function pointer is enough for Act, as these lambdas
    // capture nothing.
    const Case cases[] = {
        {"component disabled", [](Recorder& r) { r.SetEnabled(false); }, true},
        {"node deactivated", [](Recorder& r) { r.GetNode().SetActive(false); }, false},
        {"parent deactivated", [](Recorder& r) { r.GetNode().Parent()->SetActive(false); }, false},
        {"component destroyed", [](Recorder& r) { Engine::Destroy(r); }, false},
        {"node destroyed", [](Recorder& r) { Engine::Destroy(r.GetNode()); }, false},
        {"StopAllRoutines", [](Recorder& r) { r.StopAllRoutines(); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // Declared before the driver: its shutdown frees the routines that still run.
        Journal local;
        bool freed = false;
        int ticks = 0;
        Engine::HeadlessDriver localDriver;
        Engine::Node& parent = localDriver.Scenes().CreateScene("Local").CreateNode("Parent");
        Engine::Node& child = parent.CreateChild("Child");
        auto& component = child.AddComponent<Recorder>(local, "R");
        auto count = [](bool* destroyed, int* counter) -> Engine::Routine {
            FrameGuard guard{destroyed};
            for (;;) {
                co_await Engine::WaitFrame{};
                ++*counter;
            }
        };
        // The component is gone after two of the cases, so the checks further down reach it
        // through this reference and not through the variable.
        Engine::WeakRef<Recorder> ref = &component;
        const Engine::RoutineHandle handle = component.StartRoutine(count(&freed, &ticks));
        localDriver.Step(Delta);
        ASSERT_EQ(ticks, 1);
        c.Act(component);
        localDriver.StepFrames(3, Delta);
        if (c.KeepsRunning) {
            // One tick before the act and one in each of the three frames after it.
            EXPECT_EQ(ticks, 4);
            EXPECT_TRUE(component.IsRoutineRunning(handle));
        } else {
            EXPECT_LE(ticks, 1) << "the routine went on after it should have stopped";
            EXPECT_TRUE(freed) << "the routine's frame was not destroyed";
            if (ref) {
                EXPECT_FALSE(ref->IsRoutineRunning(handle));
            }
        }
        // Picks the "node deactivated" row by its function, at index 1; the index has to change if
        // rows are moved. Activating the child again makes its component active, but the frame of
        // the stopped routine has been destroyed.
        if (c.Act == cases[1].Act) {
            child.SetActive(true);
            localDriver.StepFrames(2, Delta);
            EXPECT_EQ(ticks, 1) << "reactivating the node must not bring a stopped routine back";
        }
    }
}

TEST_F(Routines, ARoutineMayStopItselfAndStartOthers) {
    Engine::RoutineHandle self;
    auto second = [this]() -> Engine::Routine {
        Note("second");
        co_await Engine::WaitFrame{};
        Note("second again");
    };
    auto first = [&]() -> Engine::Routine {
        // This wait lets StartRoutine return and fill in self. Without it, StopRoutine would run
        // while self is still an empty handle.
        co_await Engine::WaitFrame{};
        owner.StartRoutine(second());
        // A running coroutine cannot be destroyed under its own feet, so the stop takes hold at
        // the next wait: the note below is still made, the one after the wait is not.
        owner.StopRoutine(self);
        Note("first goes on until it waits");
        co_await Engine::WaitFrame{};
        Note("first must not get here");
    };
    self = owner.StartRoutine(first());
    driver.StepFrames(3, Delta);
    // second runs its first part inside StartRoutine, ahead of the rest of first, and lives on
    // after the routine that started it has ended.
    EXPECT_EQ(Notes(), (Entries{"second@1", "first goes on until it waits@1", "second again@2"}));
    EXPECT_FALSE(owner.IsRoutineRunning(self));
}

TEST_F(Routines, AnExceptionIsLoggedAndEndsTheRoutine) {
    Engine::LogCapture log;
    auto failing = [this]() -> Engine::Routine {
        co_await Engine::WaitFrame{};
        Note("before");
        throw std::runtime_error("the till is empty");
    };
    auto outer = [&]() -> Engine::Routine {
        // The exception crosses from the inner routine into the outer one here. As outer does not
        // catch it either, both end, and comparing the whole error list shows that it is logged
        // once and not per level.
        co_await failing();
        Note("outer must not go on");
    };
    const Engine::RoutineHandle handle = owner.StartRoutine(outer());
    driver.StepFrames(2, Delta);
    EXPECT_EQ(Notes(), (Entries{"before@1"}));
    EXPECT_FALSE(owner.IsRoutineRunning(handle));
    EXPECT_EQ(log.Errors(), (std::vector<std::string>{"Exception in a routine of Recorder: the till is empty"}));
}

TEST_F(Routines, StartingOnAnInactiveNodeDoesNotRunTheRoutine) {
    Engine::LogCapture log;
    node.SetActive(false);
    // Calling Frames only creates the routine. "begin" would be noted on starting it, so the empty
    // notes prove that not even the first part ran. The refusal shows as an empty handle and a
    // warning, not as an exception.
    const Engine::RoutineHandle handle = owner.StartRoutine(Frames(1));
    EXPECT_FALSE(handle);
    EXPECT_TRUE(Notes().empty());
    EXPECT_EQ(log.Warnings().size(), 1u);
}

TEST(Routine, ResettingIsNotSupported) {
    auto body = []() -> Engine::Routine { co_return; };
    // Works without a driver or an owner, as the body does not run until the routine is started.
    Engine::Routine routine = body();
    try {
        routine.Reset();
        FAIL() << "Reset must throw";
    } catch (const Engine::NotSupportedError& e) {
        EXPECT_STREQ(e.what(), "Resetting a routine is not supported.");
    }
    EXPECT_TRUE(routine.IsValid()) << "a routine that is never started is still freed by its destructor";
}

} // namespace
