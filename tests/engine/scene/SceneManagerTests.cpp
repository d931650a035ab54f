/*
 * Checks how the scene manager loads, swaps and unloads scenes, and how nodes are found in them.
 * SetUp registers two scenes by build index with functions that fill them, and the tests load them
 * at once with LoadScene or over several frames with LoadSceneAsync. An asynchronous load climbs
 * to 0.9 and then waits for permission before the old scene is replaced, and nodes moved to the
 * persistent scene outlive that swap. Recorder entries in the shared journal show the order in
 * which old components go and new ones arrive.
 */
#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "engine/core/Errors.h"
#include "engine/core/Log.h"
#include "engine/headless/HeadlessDriver.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Time.h"
#include "support/engine/scene/SceneTestSupport.h"

namespace {

using EngineTests::Entries;
using EngineTests::Journal;
using EngineTests::Recorder;

class Scenes : public ::testing::Test {
protected:
    // Declared ahead of the driver because components write to it while the driver shuts down.
    Journal journal{{}, false};
    Engine::HeadlessDriver driver;
    Engine::SceneManager& scenes = driver.Scenes();

    void SetUp() override {
        // The function is called when the scene is loaded, not on registration, and uses the
        // journal through this. The entries "Old" and "New" therefore mark the moments at which
        // each scene is torn down or built.
        scenes.Register(0, "Preload", [this](Engine::Scene& scene) {
            scene.CreateNode("Loader").AddComponent<Recorder>(journal, "Old");
        });
        scenes.Register(1, "Game", [this](Engine::Scene& scene) {
            Engine::Node& world = scene.CreateNode("World");
            world.CreateChild("Shelves").CreateChild("Shelf 1").AddComponent<Recorder>(journal, "New");
        });
    }

    // For tests that care about one entry and not about the full list around it.
    static bool Contains(const Entries& entries, const std::string& entry) {
        return std::find(entries.begin(), entries.end(), entry) != entries.end();
    }
};

TEST_F(Scenes, AHeldBackLoadStopsAtNinetyPercentUntilActivationIsAllowed) {
    Engine::Scene& preload = scenes.LoadScene(0);
    Engine::Node& window = preload.CreateNode("Preload window");
    window.AddComponent<Recorder>(journal, "Keep");
    // Moves the node out of the preload scene before the load begins; the swap would otherwise
    // destroy it with that scene.
    scenes.DontDestroyOnLoad(window);
    journal.Take();

    Engine::AsyncOperation& load = scenes.LoadSceneAsync(1);
    load.SetAllowSceneActivation(false);
    int completed = 0;
    // The handler refers to locals of this test, so the load has to complete before the test
    // returns.
    load.Completed().Add([&](Engine::AsyncOperation& op) {
        ++completed;
        EXPECT_EQ(&op, &load);
        EXPECT_TRUE(op.IsDone()) << "Completed must be raised after the load is done";
    });

    std::vector<float> progress;
    for (int frame = 0; frame < 6; ++frame) {
        driver.Step();
        progress.push_back(load.Progress());
    }
    // Exact comparison of floats: each of the first three frames must report precisely these
    // literals, and the value must then hold still.
    EXPECT_EQ(progress, (std::vector<float>{0.3f, 0.6f, 0.9f, 0.9f, 0.9f, 0.9f}));
    EXPECT_FALSE(load.IsDone());
    EXPECT_EQ(scenes.ActiveScene(), &preload) << "a held-back load must not replace the scene";
    EXPECT_FALSE(Contains(journal.Entries, "Old.OnDestroy"));

    load.SetAllowSceneActivation(true);
    // Clears the journal so that the entries below belong to the one frame that swaps the scenes.
    journal.Take();
    // Permission alone changes nothing; the swap happens within the next frame.
    driver.Step();
    const Entries entries = journal.Take();
    EXPECT_TRUE(load.IsDone());
    EXPECT_FLOAT_EQ(load.Progress(), 1.0f);
    EXPECT_EQ(completed, 1);
    ASSERT_NE(scenes.ActiveScene(), nullptr);
    EXPECT_EQ(scenes.ActiveScene()->BuildIndex(), 1);
    EXPECT_EQ(scenes.ActiveScene()->Name(), "Game");
    // The persistent scene holds the window at this point and is not counted.
    EXPECT_EQ(scenes.LoadedCount(), 1u) << "the old scene must be unloaded";
    const auto oldGone = std::find(entries.begin(), entries.end(), "Old.OnDestroy");
    const auto newAwake = std::find(entries.begin(), entries.end(), "New.Awake");
    // Both entries must be checked for presence: a missing New.Awake would leave newAwake at the
    // end, and the order test would then pass by itself.
    EXPECT_TRUE(oldGone != entries.end() && newAwake != entries.end() && oldGone < newAwake)
        << "the old scene is destroyed before the new one is built";
    EXPECT_FALSE(Contains(entries, "Keep.OnDisable")) << "a persistent node must survive the load";
    EXPECT_EQ(scenes.PersistentScene().Find("Preload window"), &window);
    EXPECT_EQ(window.GetScene(), &scenes.PersistentScene());
    EXPECT_NE(scenes.ActiveScene()->Find("World/Shelves/Shelf 1"), nullptr);
    EXPECT_NE(scenes.FindFirst<Recorder>(), nullptr);

    driver.Step();
    EXPECT_EQ(completed, 1) << "Completed is raised once";
}

// Without a call to SetAllowSceneActivation, activation is allowed. Frames 1 to 3 bring the load
// to 0.9 and frame 4 swaps, so even an unhindered load takes a frame more than the climb.
TEST_F(Scenes, ALoadAllowedFromTheStartActivatesAfterReachingNinetyPercent) {
    scenes.LoadScene(0);
    Engine::AsyncOperation& load = scenes.LoadSceneAsync(1);
    driver.StepFrames(3);
    EXPECT_FALSE(load.IsDone());
    driver.Step();
    EXPECT_TRUE(load.IsDone());
    EXPECT_EQ(scenes.ActiveScene()->BuildIndex(), 1);
}

TEST_F(Scenes, ARoutineOnAPersistentNodeCanDriveAHeldBackLoad) {
    // The loading screen's pattern: wait a frame, load with activation held back, wait for
    // 0.9 and one more frame, allow activation, then close a quarter second after the load.
    Engine::Scene& preload = scenes.LoadScene(0);
    Engine::Node& window = preload.CreateNode("Window");
    auto& holder = window.AddComponent<Recorder>(journal, "Window");
    // The routine below lives on this window. Left in the preload scene, the owner would be
    // destroyed by the very load it drives, and the routine would stop with it.
    scenes.DontDestroyOnLoad(window);
    std::int64_t allowedAt = 0;
    // Zero stands for "not loaded yet", which works because the load cannot complete before the
    // first frame.
    std::int64_t loadedAt = 0;
    std::int64_t closedAt = 0;
    auto load = [&]() -> Engine::Routine {
        co_await Engine::WaitFrame{};
        Engine::AsyncOperation& operation = scenes.LoadSceneAsync(1);
        operation.SetAllowSceneActivation(false);
        operation.Completed().Add([&](Engine::AsyncOperation&) { loadedAt = Engine::Time::FrameCount(); });
        while (!operation.IsDone()) {
            if (operation.Progress() >= 0.9f) {
                co_await Engine::WaitFrame{};
                operation.SetAllowSceneActivation(true);
                allowedAt = Engine::Time::FrameCount();
                // Leaves the loop without waiting for IsDone; from here the routine watches
                // loadedAt, which the Completed handler sets.
                break;
            }
            co_await Engine::WaitFrame{};
        }
        while (loadedAt == 0) {
            co_await Engine::WaitFrame{};
        }
        co_await Engine::WaitSeconds{0.25f};
        closedAt = Engine::Time::FrameCount();
    };
    holder.StartRoutine(load());
    // Well beyond the expected end at frame 22, so a routine that closes late shows up as a wrong
    // number and not as a zero.
    driver.StepFrames(40, 1.0 / 64.0);
    // Frame 1 starts the load; frames 2-4 bring it to 0.9, seen by the routine in frame 4;
    // the scene swaps in at the start of frame 6, whose routine phase starts the wait.
    EXPECT_EQ(allowedAt, 5);
    EXPECT_EQ(loadedAt, 6);
    EXPECT_EQ(closedAt, 22) << "a quarter second is 16 frames of 1/64 s after frame 6";
    EXPECT_EQ(scenes.ActiveScene()->BuildIndex(), 1);
}

TEST_F(Scenes, UnknownBuildIndexesAreRefused) {
    for (int index : {7, -1}) {
        SCOPED_TRACE(index);
        const std::string expected = "No scene is registered under build index " + std::to_string(index) + ".";
        try {
            scenes.LoadScene(index);
            // ADD_FAILURE records the failure and carries on, so the asynchronous call and the
            // other index are still tried.
            ADD_FAILURE() << "LoadScene accepted an unknown index";
        } catch (const Engine::ArgumentError& e) {
            EXPECT_EQ(e.what(), expected);
        }
        try {
            // The error has to come from the call itself, not from a later frame; no Step is taken
            // here.
            scenes.LoadSceneAsync(index);
            ADD_FAILURE() << "LoadSceneAsync accepted an unknown index";
        } catch (const Engine::ArgumentError& e) {
            EXPECT_EQ(e.what(), expected);
        }
    }
}

TEST_F(Scenes, UnloadDisablesEverythingBeforeDestroyingAnything) {
    Engine::Scene& scene = scenes.CreateScene("Test");
    Engine::Node& a = scene.CreateNode("A");
    a.AddComponent<Recorder>(journal, "A");
    a.CreateChild("A child").AddComponent<Recorder>(journal, "AChild");
    scene.CreateNode("B").AddComponent<Recorder>(journal, "B");
    journal.Take();
    scenes.Unload(scene);
    // The two passes span all roots: B is disabled before AChild, in another tree, gets OnDestroy.
    // An OnDisable can thus still reach any component of the scene before its OnDestroy.
    EXPECT_EQ(journal.Take(), (Entries{"AChild.OnDisable", "A.OnDisable", "B.OnDisable", "AChild.OnDestroy",
                                       "A.OnDestroy", "B.OnDestroy"}));
    EXPECT_EQ(scenes.LoadedCount(), 0u);
    EXPECT_EQ(scenes.ActiveScene(), nullptr);
}

TEST_F(Scenes, LoadingFromAComponentOfTheUnloadedSceneIsSafe) {
    scenes.LoadScene(0);
    Engine::Scene& current = *scenes.ActiveScene();
    bool loaded = false;
    current.CreateNode("Button").AddComponent<Recorder>(journal, "Button", [&](Recorder& self, Engine::Callback c) {
        if (c == Engine::Callback::Update && !loaded) {
            loaded = true;
            // Unloads the scene whose component is executing this hook. After the call, current
            // must no longer be used, and self only until the frame ends.
            scenes.LoadScene(1);
            // The component has had OnDestroy but its memory lasts until the end of the frame.
            EXPECT_FALSE(self.IsActiveAndEnabled());
        }
    });
    // The second frame runs after the old scene's memory has been given up, so a leftover entry
    // for Button in the update walk would surface there.
    driver.StepFrames(2);
    EXPECT_TRUE(loaded);
    EXPECT_EQ(scenes.ActiveScene()->BuildIndex(), 1);
}

TEST_F(Scenes, DontDestroyOnLoadOnlyMovesRootNodes) {
    Engine::LogCapture log;
    Engine::Scene& scene = scenes.LoadScene(0);
    Engine::Node& root = scene.CreateNode("Root");
    Engine::Node& child = root.CreateChild("Child");
    scenes.DontDestroyOnLoad(child);
    // The refusal is a warning, not an exception, and the child stays where it was, still below
    // its parent.
    EXPECT_EQ(child.GetScene(), &scene);
    EXPECT_EQ(log.Warnings().size(), 1u);
    scenes.DontDestroyOnLoad(root);
    EXPECT_EQ(child.GetScene(), &scenes.PersistentScene()) << "the subtree moves with its root";
    scenes.LoadScene(1);
    // Comparing addresses shows that the same node came through the load, not a new one of the
    // same name.
    EXPECT_EQ(scenes.PersistentScene().Find("Root/Child"), &child);
}

TEST_F(Scenes, FindFollowsPathsOfNames) {
    Engine::Scene& scene = scenes.CreateScene("Test");
    Engine::Node& world = scene.CreateNode("World");
    Engine::Node& shelves = world.CreateChild("Shelves");
    Engine::Node& shelf = shelves.CreateChild("Shelf 1");
    struct Case {
        const char* Path;
        Engine::Node* Expected;
    };
    // Each name must match exactly one level, starting at the roots: "World/Shelf 1" skips a level
    // and "Shelves" is not a root, so both find nothing.
    const Case cases[] = {
        {"World", &world},          {"World/Shelves", &shelves}, {"World/Shelves/Shelf 1", &shelf},
        {"World/Shelf 1", nullptr}, {"Shelves", nullptr},        {"", nullptr},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(scene.Find(c.Path), c.Expected) << "path \"" << c.Path << "\"";
    }
    // From a node, the path starts with its children and leaves out its own name.
    EXPECT_EQ(world.Find("Shelves/Shelf 1"), &shelf);
    EXPECT_EQ(world.FindChild("Shelves"), &shelves);
    EXPECT_EQ(world.Find("Shelf 1"), nullptr) << "Find is relative to the node, one level per name";
    EXPECT_EQ(shelf.SiblingIndex(), 0u);
}

TEST_F(Scenes, FindFirstSkipsInactiveNodesAndDisabledComponentsUnlessAsked) {
    Engine::Scene& scene = scenes.CreateScene("Test");
    Engine::Node& hidden = scene.CreateNode("Hidden");
    hidden.SetActive(false);
    hidden.AddComponent<Recorder>(journal, "Hidden");
    auto& disabled = scene.CreateNode("Disabled").AddComponent<Recorder>(journal, "Disabled");
    disabled.SetEnabled(false);
    EXPECT_EQ(scenes.FindFirst<Recorder>(), nullptr);
    // Passing true brings in the disabled component. The one on the inactive node is still not the
    // result, although its node was created first.
    EXPECT_EQ(scenes.FindFirst<Recorder>(true), &disabled);
    auto& visible = scene.CreateNode("Visible").AddComponent<Recorder>(journal, "Visible");
    EXPECT_EQ(scenes.FindFirst<Recorder>(), &visible);
}

} // namespace
