/*
 * Fixes the order in which the frame loop calls components, hooks and services, also when
 * components come and go in the middle of a pass. Recorder components write their callbacks to a
 * Journal, a test steps the driver, and the entries taken from the journal are compared with the
 * expected list. Hooks passed to a Recorder run inside its callbacks, which is how the tests
 * change the scene during a pass. The journal has to outlive the driver, whose shutdown still
 * destroys components that refer to it.
 */
#include <gtest/gtest.h>
#include <string>

#include "engine/core/Errors.h"
#include "engine/headless/HeadlessDriver.h"
#include "engine/input/InputState.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/tween/Tweens.h"
#include "support/engine/scene/SceneTestSupport.h"

namespace {

using Engine::Callback;
using EngineTests::Entries;
using EngineTests::Journal;
using EngineTests::Recorder;

// Overrides Update only: the engine must not put it in the other per-frame lists.
class UpdateOnly : public Engine::Component {
public:
    explicit UpdateOnly(Journal& journal) : _journal(journal) {}
    void Update() override { _journal.Add("UpdateOnly.Update"); }

private:
    Journal& _journal;
};

class FrameLoop : public ::testing::Test {
protected:
    // Declared first so that it outlives the components the driver destroys at shutdown.
    Journal journal{{}, false};
    Engine::HeadlessDriver driver;
    Engine::Scene& scene = driver.Scenes().CreateScene("Test");

    // Awake and OnEnable run within AddComponent, so their entries are in the journal before the
    // first step. The hook runs after the callback's own entry is written, which is why New.Awake
    // follows A.Update in the lists below.
    Recorder& Add(const std::string& name, Recorder::Hook hook = {}) {
        return scene.CreateNode(name).AddComponent<Recorder>(journal, name, std::move(hook));
    }

    // The Update entries of one frame.
    Entries UpdatesOfNextFrame() {
        // Drops the entries left by adding or enabling components, so that the next Take holds one
        // frame.
        journal.Take();
        driver.Step();
        Entries updates;
        for (const std::string& entry : journal.Take()) {
            // The dot matters: A.LateUpdate ends with Update but not with .Update.
            if (entry.ends_with(".Update")) {
                updates.push_back(entry);
            }
        }
        return updates;
    }
};

TEST_F(FrameLoop, UpdatesRunInTheOrderOfLastEnabling) {
    Recorder& a = Add("A");
    Add("B");
    Add("C");
    EXPECT_EQ(UpdatesOfNextFrame(), (Entries{"A.Update", "B.Update", "C.Update"}));
    a.SetEnabled(false);
    a.SetEnabled(true);
    EXPECT_EQ(UpdatesOfNextFrame(), (Entries{"B.Update", "C.Update", "A.Update"}))
        << "a component enabled again moves to the end of the list";
}

TEST_F(FrameLoop, OnlyOverriddenCallbacksAreCalled) {
    scene.CreateNode("N").AddComponent<UpdateOnly>(journal);
    const auto& info = Engine::ComponentTypeOf<UpdateOnly>();
    // UpdateOnly could not record a call to a callback it merely inherits, so the mask is what
    // shows that the engine knows of Update alone.
    EXPECT_EQ(info.Overrides, static_cast<std::uint32_t>(Callback::Update));
    driver.StepFrames(2, 0.05);
    EXPECT_EQ(journal.Take(), (Entries{"UpdateOnly.Update", "UpdateOnly.Update"}));
}

TEST_F(FrameLoop, AComponentAddedDuringUpdateStartsAndUpdatesFromTheNextFrame) {
    bool added = false;
    Add("A", [&](Recorder& self, Callback callback) {
        // Without the flag, A would add another component in its Update of the second frame, and
        // the second list would not match.
        if (callback == Callback::Update && !added) {
            added = true;
            self.GetNode().AddComponent<Recorder>(journal, "New");
        }
    });
    Add("Z");
    driver.Step();
    EXPECT_EQ(journal.Take(),
              (Entries{"A.Awake", "A.OnEnable", "Z.Awake", "Z.OnEnable", "A.Start", "Z.Start", "A.Update", "New.Awake",
                       "New.OnEnable", "Z.Update", "A.LateUpdate", "Z.LateUpdate"}))
        << "the new component must not get Start, Update or LateUpdate in the frame it was added";
    driver.Step();
    EXPECT_EQ(journal.Take(), (Entries{"New.Start", "A.Update", "Z.Update", "New.Update", "A.LateUpdate",
                                       "Z.LateUpdate", "New.LateUpdate"}));
}

TEST_F(FrameLoop, AComponentAddedInStartWaitsForItsOwnStartNextFrame) {
    bool added = false;
    Add("A", [&](Recorder& self, Callback callback) {
        if (callback == Callback::Start && !added) {
            added = true;
            self.GetNode().AddComponent<Recorder>(journal, "New");
        }
    });
    journal.Take();
    driver.Step();
    // New is awake and enabled at once, but without its Start it gets no Update or LateUpdate in
    // this frame either.
    EXPECT_EQ(journal.Take(), (Entries{"A.Start", "New.Awake", "New.OnEnable", "A.Update", "A.LateUpdate"}));
    driver.Step();
    EXPECT_EQ(journal.Take(), (Entries{"New.Start", "A.Update", "New.Update", "A.LateUpdate", "New.LateUpdate"}));
}

// Does not use the FrameLoop fixture, because each case makes its own driver and a second runtime
// beside the fixture's would be refused.
TEST(FrameLoopRemoval, RemovingTheNextComponentDuringAPassSkipsItSafely) {
    struct Case {
        const char* Name;
        void (*Remove)(Recorder& victim);
    };
    const Case cases[] = {
        {"disabled", [](Recorder& victim) { victim.SetEnabled(false); }},
        {"node deactivated", [](Recorder& victim) { victim.GetNode().SetActive(false); }},
        {"destroyed at the end of the frame", [](Recorder& victim) { Engine::Destroy(victim); }},
        {"destroyed at once", [](Recorder& victim) { Engine::DestroyImmediate(victim); }},
        {"node destroyed at once", [](Recorder& victim) { Engine::DestroyImmediate(victim.GetNode()); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // Must come before the driver, so that it is still there when the driver's shutdown
        // destroys the recorders.
        Journal local{{}, false};
        Engine::HeadlessDriver localDriver;
        Engine::Scene& localScene = localDriver.Scenes().CreateScene("Local");
        // The hook of A captures this variable by reference, and it is filled in once B exists.
        // That is early enough, as the hook acts first during Step.
        Recorder* victim = nullptr;
        bool removed = false;
        localScene.CreateNode("A").AddComponent<Recorder>(local, "A", [&](Recorder&, Callback callback) {
            // The flag also protects the second Step: by then the victim may be destroyed, and
            // removing it again would go through a dangling pointer.
            if (callback == Callback::Update && !removed) {
                removed = true;
                c.Remove(*victim);
            }
        });
        victim = &localScene.CreateNode("B").AddComponent<Recorder>(local, "B");
        localScene.CreateNode("C").AddComponent<Recorder>(local, "C");
        localDriver.Step();
        Entries updates;
        for (const std::string& entry : local.Take()) {
            // No dot here, so both Update and LateUpdate entries are kept; fixed updates are not
            // being recorded.
            if (entry.ends_with("Update")) {
                updates.push_back(entry);
            }
        }
        EXPECT_EQ(updates, (Entries{"A.Update", "C.Update", "A.LateUpdate", "C.LateUpdate"}))
            << "the removed component must not be called again in the frame, and the one after it must be";
        // One more frame, to run the loop after the removal has taken full effect, including the
        // destruction put off to the end of the frame.
        localDriver.Step();
    }
}

TEST_F(FrameLoop, HooksRunAroundTheCallbacks) {
    journal.RecordFixedUpdate = true;
    Add("A");
    Engine::Runtime& runtime = driver.GetRuntime();
    const auto before = runtime.BeforeUpdate().Add([&] { journal.Add("BeforeUpdate"); });
    const auto after = runtime.AfterLateUpdate().Add([&] { journal.Add("AfterLateUpdate"); });
    const auto physicsBefore = runtime.BeforePhysicsStep().Add([&] { journal.Add("BeforePhysicsStep"); });
    const auto physicsAfter = runtime.AfterPhysicsStep().Add([&] { journal.Add("AfterPhysicsStep"); });
    // Takes Awake, OnEnable and Start out of the way, so the second step shows an ordinary frame.
    // A step of 0.02 s brings one physics step.
    driver.Step(0.02);
    journal.Take();
    driver.Step(0.02);
    EXPECT_EQ(journal.Take(), (Entries{"BeforePhysicsStep", "A.FixedUpdate", "AfterPhysicsStep", "BeforeUpdate",
                                       "A.Update", "A.LateUpdate", "AfterLateUpdate"}));
    runtime.BeforeUpdate().Remove(before);
    runtime.AfterLateUpdate().Remove(after);
    runtime.BeforePhysicsStep().Remove(physicsBefore);
    runtime.AfterPhysicsStep().Remove(physicsAfter);
}

// A hook subscribed before a service was made still sees that service's work of the same point:
// the input of this frame in FrameStarted, the tweened position of this frame in AfterLateUpdate.
TEST_F(FrameLoop, ServicesStepBeforeTheHookOfTheirPointHoweverLateTheyWereMade) {
    Engine::Runtime& runtime = driver.GetRuntime();
    bool keySeen = false;
    float tweenedX = -1.0f;
    Engine::Node& node = scene.CreateNode("Moved");
    const auto started =
        runtime.FrameStarted().Add([&] { keySeen = Engine::InputState::Current()->GetKey(Engine::Key::Space); });
    const auto late = runtime.AfterLateUpdate().Add([&] { tweenedX = node.Position().x; });
    // Existing reports the input state without making one, while Current makes it on demand. The
    // hook above calls Current too, but not before the first step.
    ASSERT_EQ(Engine::InputState::Existing(), nullptr) << "the input state must be made after the hook here";
    Engine::InputState::Current()->KeyEvent(Engine::Key::Space, true);
    Engine::Tweens::Move(node, Engine::Vector3(2.0f, 0.0f, 0.0f), 1.0f).SetEase(Engine::Ease::Linear);
    // Half of a linear one second move over 2 units puts the node at x 1. The starting value of -1
    // would remain if the hook did not run.
    driver.Step(0.5);
    EXPECT_TRUE(keySeen);
    EXPECT_FLOAT_EQ(tweenedX, 1.0f);
    runtime.FrameStarted().Remove(started);
    runtime.AfterLateUpdate().Remove(late);
}

TEST_F(FrameLoop, OnlyOneRuntimeExistsAtATime) {
    EXPECT_EQ(Engine::Runtime::Current(), &driver.GetRuntime());
    EXPECT_THROW({ Engine::Runtime second; }, Engine::InvalidOperationError);
    EXPECT_EQ(Engine::Runtime::Current(), &driver.GetRuntime()) << "a refused runtime must not unregister the first";
}

} // namespace
