/*
 * Drives nodes and components through a headless engine, one frame per Step, and compares the
 * exact order of the callbacks they receive. Recorder components write entries such as "A.Awake"
 * into the journal of the fixture, and Take hands over what has gathered and empties it, so an
 * expectation covers just the time since the previous Take. Some tests give a Recorder a hook that
 * destroys, adds or looks up objects from inside a callback, while the engine is walking the
 * scene. SetActive, SetEnabled and DestroyImmediate report within the call, while Destroy waits
 * for the end of the frame.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/headless/HeadlessDriver.h"
#include "engine/scene/Node.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "support/engine/scene/SceneTestSupport.h"

namespace {

using Engine::Callback;
using EngineTests::Entries;
using EngineTests::Journal;
using EngineTests::Recorder;

// GoogleTest builds a new fixture for each test, so no journal entries, nodes or pending
// destructions carry over from one test to the next.
class Lifecycle : public ::testing::Test {
protected:
    // Declared first so that it outlives the components the driver destroys at shutdown.
    Journal journal{{}, false};
    Engine::HeadlessDriver driver;
    // Has to follow the driver, whose scene manager creates and owns the scene; this is just a
    // reference to it.
    Engine::Scene& scene = driver.Scenes().CreateScene("Test");
};

TEST_F(Lifecycle, CallbacksComeInTheDocumentedOrderOverAComponentsLife) {
    // This test turns on the recording of FixedUpdate, to see where it falls in the frame; the
    // other expectations in this file list none.
    journal.RecordFixedUpdate = true;
    Engine::Node& node = scene.CreateNode("Node");
    node.AddComponent<Recorder>(journal, "A");
    EXPECT_EQ(journal.Take(), (Entries{"A.Awake", "A.OnEnable"})) << "Awake and OnEnable belong inside AddComponent";

    // Frame 1 holds a physics step, but Start has to come first: that step passes the component by.
    driver.Step(0.02);
    EXPECT_EQ(journal.Take(), (Entries{"A.Start", "A.Update", "A.LateUpdate"}));
    driver.Step(0.02);
    EXPECT_EQ(journal.Take(), (Entries{"A.FixedUpdate", "A.Update", "A.LateUpdate"}));

    Engine::Destroy(node);
    EXPECT_TRUE(journal.Take().empty()) << "Destroy is carried out at the end of the frame, not inside the call";
    // A step of 0.02 brought a FixedUpdate in the frame before, so its absence here shows that a
    // pending destruction is passed over in the physics step too, not just in Update and
    // LateUpdate.
    driver.Step(0.02);
    EXPECT_EQ(journal.Take(), (Entries{"A.OnDisable", "A.OnDestroy"}))
        << "a pending destruction gets no more per-frame callbacks";
    driver.Step(0.02);
    EXPECT_TRUE(journal.Take().empty());
}

TEST_F(Lifecycle, AComponentOnAnInactiveNodeWakesOnlyWhenTheNodeBecomesActive) {
    Engine::Node& parent = scene.CreateNode("Parent");
    parent.SetActive(false);
    // The child's own active flag is never touched. It is held back by its parent alone, which is
    // why activating the parent is enough to wake it.
    Engine::Node& child = parent.CreateChild("Child");
    auto& sleeper = child.AddComponent<Recorder>(journal, "Child");
    EXPECT_TRUE(journal.Take().empty()) << "no Awake while the node is outside the active hierarchy";
    EXPECT_FALSE(sleeper.IsActiveAndEnabled());

    driver.Step();
    EXPECT_TRUE(journal.Take().empty());

    parent.SetActive(true);
    EXPECT_EQ(journal.Take(), (Entries{"Child.Awake", "Child.OnEnable"}));
    driver.Step();
    EXPECT_EQ(journal.Take(), (Entries{"Child.Start", "Child.Update", "Child.LateUpdate"}));
}

TEST_F(Lifecycle, ADisabledComponentAwakesButIsNotEnabledUntilAskedTo) {
    Engine::Node& node = scene.CreateNode("Node");
    // Switching the node off first postpones Awake until SetEnabled(false) has been called. On an
    // active node, Awake and OnEnable would both have run inside AddComponent, before the
    // component could be disabled.
    node.SetActive(false);
    auto& recorder = node.AddComponent<Recorder>(journal, "A");
    recorder.SetEnabled(false);
    node.SetActive(true);
    // Awake depends on the node being active, OnEnable also on the component being enabled, so
    // here the pair is split.
    EXPECT_EQ(journal.Take(), (Entries{"A.Awake"}));
    driver.Step();
    EXPECT_TRUE(journal.Take().empty()) << "a disabled component gets no Start or Update";

    recorder.SetEnabled(true);
    recorder.SetEnabled(true); // no change, no callback
    EXPECT_EQ(journal.Take(), (Entries{"A.OnEnable"}));
    // Start was held over from the earlier frame: it comes in the first frame that finds the
    // component enabled, not in the first frame after Awake.
    driver.Step();
    EXPECT_EQ(journal.Take(), (Entries{"A.Start", "A.Update", "A.LateUpdate"}));
    recorder.SetEnabled(false);
    EXPECT_EQ(journal.Take(), (Entries{"A.OnDisable"}));
}

TEST_F(Lifecycle, ANeverAwokenComponentGetsNoOnDestroy) {
    Engine::Node& node = scene.CreateNode("Node");
    node.SetActive(false);
    node.AddComponent<Recorder>(journal, "A");
    Engine::Destroy(node);
    driver.Step();
    // The closing callbacks mirror the opening ones: with no OnEnable there is no OnDisable, and
    // with no Awake no OnDestroy. The root count shows that the node is removed all the same.
    EXPECT_TRUE(journal.Take().empty());
    EXPECT_EQ(scene.RootCount(), 0u);
}

TEST_F(Lifecycle, ActivationGoesParentsFirstAndDeactivationChildrenFirst) {
    // The tree is P with the children C1, C2 and Off, and G below C1. It has both depth and
    // siblings, so that a walk by level and a walk by branch would give different orders.
    Engine::Node& parent = scene.CreateNode("P");
    Engine::Node& first = parent.CreateChild("C1");
    Engine::Node& grandchild = first.CreateChild("G");
    Engine::Node& second = parent.CreateChild("C2");
    Engine::Node& off = parent.CreateChild("Off");
    off.SetActive(false);
    parent.AddComponent<Recorder>(journal, "P");
    first.AddComponent<Recorder>(journal, "C1");
    grandchild.AddComponent<Recorder>(journal, "G");
    second.AddComponent<Recorder>(journal, "C2");
    off.AddComponent<Recorder>(journal, "Off");
    // Drops the Awake and OnEnable entries of the four active nodes. Off adds none, because its
    // node was switched off before it got its component.
    journal.Take();

    parent.SetActive(false);
    // A node reports after its whole subtree, and siblings keep their creation order: G before C1,
    // then C2, then P. The way back up is therefore not simply this list reversed, which would put
    // C2 before C1.
    EXPECT_EQ(journal.Take(), (Entries{"G.OnDisable", "C1.OnDisable", "C2.OnDisable", "P.OnDisable"}));
    EXPECT_FALSE(grandchild.ActiveInHierarchy());
    EXPECT_TRUE(grandchild.ActiveSelf());

    parent.SetActive(true);
    // No Awake appears, since each of these components had its one Awake when it was added.
    EXPECT_EQ(journal.Take(), (Entries{"P.OnEnable", "C1.OnEnable", "G.OnEnable", "C2.OnEnable"}))
        << "a child that is inactive itself stays inactive";
    EXPECT_FALSE(off.ActiveInHierarchy());
}

TEST_F(Lifecycle, CallbacksOfAnActivationSeeTheWholeSubtreeActive) {
    Engine::Node& parent = scene.CreateNode("P");
    Engine::Node& child = parent.CreateChild("C");
    parent.SetActive(false);
    child.AddComponent<Recorder>(journal, "C");
    bool childSeenActive = false;
    parent.AddComponent<Recorder>(journal, "P", [&](Recorder&, Callback callback) {
        if (callback == Callback::Awake) {
            // The lookup runs during P.Awake, when C has not had its own Awake yet. It can succeed
            // only if the whole subtree is marked active before the first callback goes out, so a
            // parent may find a child's component that is not yet initialised.
            childSeenActive = child.GetComponentInChildren<Recorder>() != nullptr;
        }
    });
    parent.SetActive(true);
    EXPECT_TRUE(childSeenActive) << "the parent's Awake could not find the child's component";
    EXPECT_EQ(journal.Take(), (Entries{"P.Awake", "P.OnEnable", "C.Awake", "C.OnEnable"}));
}

TEST_F(Lifecycle, ComponentsAddedInsideACallbackAreWokenAtOnce) {
    Engine::Node& node = scene.CreateNode("Node");
    node.AddComponent<Recorder>(journal, "A", [&](Recorder& self, Callback callback) {
        if (callback == Callback::Awake) {
            self.GetNode().AddComponent<Recorder>(journal, "B");
        }
    });
    // B's Awake and OnEnable nest inside A's Awake, because AddComponent completes them before it
    // returns. A.OnEnable follows only after the hook is done. The entry for a callback is written
    // before its hook runs, so A.Awake stands first.
    EXPECT_EQ(journal.Take(), (Entries{"A.Awake", "B.Awake", "B.OnEnable", "A.OnEnable"}));
    EXPECT_EQ(node.ComponentCount(), 2u);
}

TEST_F(Lifecycle, DestroyingAnEarlierNeighbourDuringActivationSkipsNoOne) {
    Engine::Node& node = scene.CreateNode("Node");
    node.SetActive(false);
    auto& first = node.AddComponent<Recorder>(journal, "A");
    node.AddComponent<Recorder>(journal, "B", [&](Recorder&, Callback callback) {
        if (callback == Callback::Awake) {
            // Removing A while B is being woken moves B from index 0+1 to 0 and C from 2 to 1. A
            // walk that simply went on to index 2 would miss C, so the activation has to cope with
            // a list that shrinks under it.
            Engine::DestroyImmediate(first);
        }
    });
    node.AddComponent<Recorder>(journal, "C");
    node.SetActive(true);
    EXPECT_EQ(journal.Take(), (Entries{"A.Awake", "A.OnEnable", "B.Awake", "A.OnDisable", "A.OnDestroy", "B.OnEnable",
                                       "C.Awake", "C.OnEnable"}))
        << "the component after the destroyed one must still wake";
}

TEST_F(Lifecycle, DestructionIsDeferredToTheEndOfTheFrameChildrenFirst) {
    Engine::Node& parent = scene.CreateNode("Parent");
    Engine::Node& child = parent.CreateChild("Child");
    auto& parentRecorder = parent.AddComponent<Recorder>(journal, "Parent");
    child.AddComponent<Recorder>(journal, "Child");
    Engine::WeakRef<Engine::Node> parentRef = &parent;
    Engine::WeakRef<Engine::Node> childRef = &child;
    Engine::WeakRef<Recorder> recorderRef = &parentRecorder;
    bool stillThereInLateUpdate = false;
    // Keeps the kill out of the first frame, whose Start entries would clutter the expected order.
    // The hook clears it again so that Destroy is requested once and parentRef is not dereferenced
    // after the node has gone.
    bool armed = false;
    // Created after Parent, so Parent and Child have already had their Update when the kill is
    // requested. The missing LateUpdate entries are then due to the pending destruction alone.
    Engine::Node& killer = scene.CreateNode("Killer");
    killer.AddComponent<Recorder>(journal, "Killer", [&](Recorder&, Callback callback) {
        if (callback == Callback::Update && armed) {
            Engine::Destroy(*parentRef);
            armed = false;
        }
        if (callback == Callback::LateUpdate) {
            // Find still returns a node whose destruction is pending; IsDestroyRequested is what
            // tells it apart. The hook also writes this flag in the first frame, but the value
            // checked below comes from the second.
            stillThereInLateUpdate = scene.Find("Parent/Child") != nullptr && parentRef->IsDestroyRequested();
        }
    });
    driver.Step();
    journal.Take();
    armed = true;
    driver.Step();
    EXPECT_TRUE(stillThereInLateUpdate) << "the node must exist until the end of the frame";
    const Entries entries = journal.Take();
    EXPECT_EQ(entries, (Entries{"Parent.Update", "Child.Update", "Killer.Update", "Killer.LateUpdate",
                                "Child.OnDisable", "Parent.OnDisable", "Child.OnDestroy", "Parent.OnDestroy"}))
        << "a node whose destruction is pending gets no LateUpdate, and goes children first";
    EXPECT_FALSE(parentRef) << "a WeakRef must read empty once the destruction is done";
    EXPECT_FALSE(childRef);
    EXPECT_FALSE(recorderRef);
    // IsSet stays true for a reference that once had a target, while the conversion to bool asks
    // whether the target still exists. Together they tell "destroyed" from "never assigned".
    EXPECT_TRUE(parentRef.IsSet());
    EXPECT_EQ(scene.Find("Parent"), nullptr);
    EXPECT_EQ(scene.RootCount(), 1u);
}

TEST_F(Lifecycle, AComponentThatDestroysItselfInUpdateIsGoneAtTheEndOfThatFrame) {
    Engine::Node& node = scene.CreateNode("Node");
    auto& self = node.AddComponent<Recorder>(journal, "A", [](Recorder& me, Callback callback) {
        if (callback == Callback::Update) {
            Engine::Destroy(me);
        }
    });
    node.AddComponent<Recorder>(journal, "B");
    Engine::WeakRef<Recorder> ref = &self;
    journal.Take();
    driver.Step();
    // A loses its LateUpdate once it has asked for destruction, B loses nothing, and A's closing
    // callbacks wait until B has had LateUpdate.
    EXPECT_EQ(journal.Take(),
              (Entries{"A.Start", "B.Start", "A.Update", "B.Update", "B.LateUpdate", "A.OnDisable", "A.OnDestroy"}));
    EXPECT_FALSE(ref);
    EXPECT_EQ(node.ComponentCount(), 1u) << "only the component goes, not its node";
    driver.Step();
    EXPECT_EQ(journal.Take(), (Entries{"B.Update", "B.LateUpdate"}));
}

TEST_F(Lifecycle, DestroyImmediateRunsTheCallbacksInsideTheCall) {
    Engine::Node& node = scene.CreateNode("Node");
    auto& a = node.AddComponent<Recorder>(journal, "A");
    node.AddComponent<Recorder>(journal, "B");
    Engine::Node& child = node.CreateChild("Child");
    child.AddComponent<Recorder>(journal, "C");
    Engine::WeakRef<Recorder> ref = &a;
    journal.Take();

    // No Step is taken in this test, so whatever the journal holds comes from the calls
    // themselves. The reference a must not be used after this call; the WeakRef is asked instead.
    Engine::DestroyImmediate(a);
    EXPECT_EQ(journal.Take(), (Entries{"A.OnDisable", "A.OnDestroy"}));
    EXPECT_FALSE(ref);
    EXPECT_EQ(node.ComponentCount(), 1u);

    Engine::DestroyImmediate(node);
    // Disabling covers the whole subtree before the first OnDestroy, children first in both
    // passes. A is absent because it is already gone.
    EXPECT_EQ(journal.Take(), (Entries{"C.OnDisable", "B.OnDisable", "C.OnDestroy", "B.OnDestroy"}));
    EXPECT_EQ(scene.RootCount(), 0u);
}

TEST_F(Lifecycle, AnExceptionInACallbackIsLoggedAndTheFrameGoesOn) {
    Engine::LogCapture log;
    Engine::Node& node = scene.CreateNode("Node");
    node.AddComponent<Recorder>(journal, "A", [](Recorder&, Callback callback) {
        if (callback == Callback::Update) {
            throw std::runtime_error("shelf fell over");
        }
    });
    node.AddComponent<Recorder>(journal, "B");
    journal.Take();
    driver.Step();
    // The throw ends just A's Update: B still gets its own, and A itself stays in play and gets
    // LateUpdate.
    EXPECT_EQ(journal.Take(), (Entries{"A.Start", "B.Start", "A.Update", "B.Update", "A.LateUpdate", "B.LateUpdate"}));
    ASSERT_EQ(log.Errors().size(), 1u);
    // The logged text is built from the component's type, the callback's name and what() of the
    // exception.
    EXPECT_EQ(log.Errors()[0], "Exception in Recorder.Update: shelf fell over");
}

} // namespace
