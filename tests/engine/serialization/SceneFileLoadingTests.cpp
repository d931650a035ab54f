/*
 * Loads well-formed scene files and checks the tree that comes out: transforms, active flags,
 * fields, references, templates with overrides, and the order of waking. Each test registers a
 * file under a number, loads it by that number, at once or over several frames, and looks at the
 * active scene. AwakeLog records what a component could see when it woke, which shows that fields
 * and references are set by then. The expected values mirror the fixture files, so a change to
 * Small.json or Store.json must be matched here.
 */
#include <cmath>
#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/headless/HeadlessDriver.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/serialization/SceneFileError.h"
#include "engine/serialization/SceneFiles.h"
#include "support/engine/serialization/SceneFileTestSupport.h"

namespace {

using SceneFileTests::AwakeLog;
using SceneFileTests::Everything;
using SceneFileTests::Metronome;
using SceneFileTests::Probe;
using SceneFileTests::Side;
using Strings = std::vector<std::string>;

// Turned and scaled vectors carry rounding errors, so they are compared within this margin on each
// axis.
constexpr float Tolerance = 1e-4f;

void ExpectNear(Engine::Vector3 actual, Engine::Vector3 expected, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, Tolerance) << what;
    EXPECT_NEAR(actual.y, expected.y, Tolerance) << what;
    EXPECT_NEAR(actual.z, expected.z, Tolerance) << what;
}

class SceneFileLoading : public ::testing::Test {
protected:
    SceneFileTests::FixtureData data;
    Engine::HeadlessDriver driver;
    Engine::SceneManager& scenes = driver.Scenes();

    void SetUp() override {
        SceneFileTests::RegisterComponents();
        AwakeLog().clear();
    }

    // Throws instead of returning null, so a missing node ends the test with its path in the
    // message rather than with a crash. A scene must be active before the call.
    Engine::Node& Find(const std::string& path) {
        Engine::Node* node = scenes.ActiveScene()->Find(path);
        if (node == nullptr) {
            throw std::runtime_error("the loaded scene has no node \"" + path + "\"");
        }
        return *node;
    }

    template <typename T>
    T& Get(const std::string& path) {
        T* component = Find(path).GetComponent<T>();
        if (component == nullptr) {
            throw std::runtime_error("no component of the expected type on \"" + path + "\"");
        }
        return *component;
    }
};

TEST_F(SceneFileLoading, BuildsTheTreeWithTransformsAndActiveFlags) {
    Engine::SceneFiles::Register(scenes, 1, "Small", "Scenes/Small.json");
    Engine::Scene& scene = scenes.LoadScene(1);

    ASSERT_EQ(scene.RootCount(), 2u);
    EXPECT_EQ(scene.Root(0).Name(), "World");
    EXPECT_EQ(scene.Root(1).Name(), "Asleep");
    Engine::Node& world = scene.Root(0);
    ASSERT_EQ(world.ChildCount(), 4u);
    EXPECT_EQ(world.Child(3).Name(), "Everything");

    // These three values explain the world position further down: a quarter turn about y takes the
    // 4 along z to x, the scale doubles it to 8, and 1 + 8 gives 9, while y and z keep the
    // parent's 2 and 3.
    ExpectNear(world.LocalPosition(), {1, 2, 3}, "World's position");
    ExpectNear(world.LocalEulerAngles(), {0, 90, 0}, "World's rotation");
    ExpectNear(world.LocalScale(), {2, 2, 2}, "World's scale");
    // Transforms are local: Shelf 1 sits 4 along the parent's forward axis, which is turned to x
    // and scaled by 2.
    ExpectNear(Find("World/Shelves/Shelf 1").Position(), {9, 2, 3}, "Shelf 1's world position");

    EXPECT_TRUE(world.ActiveInHierarchy());
    EXPECT_FALSE(Find("World/Hidden").ActiveSelf());
    EXPECT_FALSE(scene.Root(1).ActiveSelf()) << "a root the file leaves inactive must stay inactive";
    EXPECT_TRUE(Find("World/Shelves/Shelf 2").ActiveInHierarchy());
}

TEST_F(SceneFileLoading, SetsFieldsOfEveryKind) {
    Engine::SceneFiles::Register(scenes, 1, "Small", "Scenes/Small.json");
    scenes.LoadScene(1);
    const Everything& all = Get<Everything>("World/Everything");

    // A disabled component still has its fields filled in, as the checks below show, and it still
    // wakes: its entry stands in the awake log of the tree order test.
    EXPECT_FALSE(all.IsEnabled()) << "the file disables the component";
    EXPECT_EQ(all._int, -7);
    EXPECT_EQ(all._float, 0.1f);
    // The exact comparison with a double would fail if the value passed through a float on the
    // way, as 0.1f widens to about 0.100000001.
    EXPECT_EQ(all._double, 0.1);
    EXPECT_TRUE(all._bool);
    EXPECT_EQ(all._string, "milk");
    EXPECT_EQ(all._vector2, Engine::Vector2(1.5f, -2.0f));
    EXPECT_EQ(all._vector3, Engine::Vector3(1, 2, 3));
    // The rotation is judged by what it does to a vector, because a quaternion and its negation
    // stand for the same turn and differ in their numbers.
    ExpectNear(all._rotation * Engine::Vector3::Forward(), Engine::Vector3::Right(),
               "a quarter turn about y takes forward to right");
    EXPECT_EQ(all._side, Side::Right);
    EXPECT_EQ(all._ints, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(all._names, (Strings{"a", "b"}));
    EXPECT_EQ(all._sides, (std::vector<Side>{Side::Back, Side::Left}));
    EXPECT_EQ(all._points, (std::vector<Engine::Vector3>{{0, 0, 1}, {0, 1, 0}}));
    EXPECT_EQ(Get<Metronome>("World/Ticker").Interval(), 0.25f);
}

TEST_F(SceneFileLoading, ResolvesReferencesByAbsoluteAndRelativePaths) {
    Engine::SceneFiles::Register(scenes, 1, "Small", "Scenes/Small.json");
    scenes.LoadScene(1);
    const Everything& all = Get<Everything>("World/Everything");

    // Addresses are compared, not contents, so a reference to a copy or to a like-named node
    // elsewhere would fail.
    EXPECT_EQ(all._node, &Find("World/Shelves")) << "absolute path from the scene's roots";
    EXPECT_EQ(all._weakNode.Get(), &Find("World/Everything/Child")) << "./ is the component's own node";
    EXPECT_EQ(all._self, &Find("World/Everything"));
    EXPECT_EQ(all._probe, &Get<Probe>("World/Shelves/Shelf 2")) << "node path with a component type";
    EXPECT_EQ(all._weakProbe.Get(), &Get<Probe>("World/Everything/Child"))
        << "a bare path means the first component of the field's type";
    EXPECT_EQ(all._metronome, &Get<Metronome>("World/Ticker")) << "../ is the parent";
    EXPECT_EQ(all._missing, nullptr);
    EXPECT_EQ(all._nodes,
              (std::vector<Engine::Node*>{&Find("World/Everything/Child"), &Find("World"), &Find("World/Ticker")}));
    ASSERT_EQ(all._probes.size(), 2u);
    EXPECT_EQ(all._probes[0].Get(), &Get<Probe>("World/Shelves/Shelf 1"));
    EXPECT_EQ(all._probes[1].Get(), &Get<Probe>("World/Shelves/Shelf 2"));
    // A reference to a later sibling resolves as well as one to an earlier node.
    EXPECT_EQ(Get<Probe>("World/Shelves/Shelf 1").Partner(), &Get<Probe>("World/Shelves/Shelf 2"));
    // The two shelves refer to each other, so no order of building could satisfy both; references
    // have to be filled in once the nodes exist.
    EXPECT_EQ(Get<Probe>("World/Shelves/Shelf 2").Partner(), &Get<Probe>("World/Shelves/Shelf 1"));
}

TEST_F(SceneFileLoading, AwakeSeesFieldsAndResolvedReferencesInTreeOrder) {
    Engine::SceneFiles::Register(scenes, 1, "Small", "Scenes/Small.json");
    scenes.LoadScene(1);

    // Shelf 1 wakes before Shelf 2 and already sees Shelf 2's label through its reference.
    EXPECT_EQ(AwakeLog(), (Strings{"one:two", "two:one", "Everything:-7:two:2:one:two", "child:null"}))
        << "inactive nodes (Hidden, Asleep) must not wake";
    EXPECT_EQ(Get<Probe>("World/Shelves/Shelf 1").Enables, 1);

    AwakeLog().clear();
    // The node wakes inside SetActive; no frame is stepped before the log is read. Having no
    // partner, it logs null.
    Find("Asleep").SetActive(true);
    EXPECT_EQ(AwakeLog(), (Strings{"asleep:null"}));
}

TEST_F(SceneFileLoading, TemplatesWithOverridesAndNestedTemplates) {
    Engine::SceneFiles::Register(scenes, 2, "Store", "Scenes/Store.json");
    scenes.LoadScene(2);

    struct Case {
        const char* Path;
        const char* Label;
        const char* Partner; // the partner's node path, or nullptr
    };
    const Case cases[] = {
        // Straight from the template and its nested Lamp template, references inside the instance.
        {"World/Shelf 1", "shelf", "World/Shelf 1/Sign"},
        {"World/Shelf 1/Sign", "sign", "World/Shelf 1"},
        {"World/Shelf 1/Lamp", "lamp", "World/Shelf 1/Sign"},
        // Overrides of the root, of children, of a nested instance, and of an added child.
        {"World/Shelf 2", "second", "World/Shelf 2/Sign"},
        {"World/Shelf 2/Sign", "milk", "World/Shelf 1"},
        {"World/Shelf 2/Lamp", "bright", "World/Shelf 2/Sign"},
        {"World/Shelf 2/Extra", "extra", "World/Shelf 2/Lamp"},
        // A template whose root is itself an instance of another template.
        {"World/Tall shelf", "shelf", "World/Tall shelf/Sign"},
        {"World/Tall shelf/Sign", "tall sign", "World/Tall shelf"},
    };
    for (const Case& c : cases) {
        const Probe& probe = Get<Probe>(c.Path);
        EXPECT_EQ(probe.Label(), c.Label) << c.Path;
        // Partners are compared by identity, so a reference written in a template has to point
        // into its own instance: the Sign of Shelf 1 refers to Shelf 1, and the Sign of Tall shelf
        // to Tall shelf.
        EXPECT_EQ(probe.Partner(), &Get<Probe>(c.Partner)) << c.Path << "'s partner";
    }

    // The template's transform, with the parts an instance gives replaced.
    ExpectNear(Find("World/Shelf 1").LocalPosition(), {0, 0, 5}, "template position");
    // Shelf 2 replaces the position {0, 0, 5} with {3, 0, 0} but leaves the template's scale {1,
    // 2, 1} alone: the parts of a transform are overridden one by one.
    ExpectNear(Find("World/Shelf 2").LocalPosition(), {3, 0, 0}, "instance position");
    ExpectNear(Find("World/Shelf 2").LocalScale(), {1, 2, 1}, "template scale kept");
    ExpectNear(Find("World/Tall shelf").LocalScale(), {1, 4, 1}, "variant template scale");
    ExpectNear(Find("World/Shelf 2/Lamp").LocalPosition(), {0, 3, 0}, "nested template position");

    // Without a name of its own an instance takes the template's; its active flag is its own.
    Engine::Node& unnamed = Find("World/Shelf");
    EXPECT_FALSE(unnamed.ActiveSelf());
    EXPECT_EQ(Find("World/Shelf 2").ChildCount(), 3u) << "Sign, Lamp and the added Extra";
    // Ten entries: three for Shelf 1, four for Shelf 2 with its Extra, three for Tall shelf. A
    // parent logs before its children.
    EXPECT_EQ(AwakeLog(), (Strings{"shelf:sign", "sign:shelf", "lamp:sign", "second:milk", "milk:shelf", "bright:milk",
                                   "extra:bright", "shelf:tall sign", "tall sign:shelf", "lamp:tall sign"}))
        << "every instance wakes finished, the inactive one not at all";
}

TEST_F(SceneFileLoading, AHeldBackAsynchronousLoadStopsAtNinetyPercentThenBuildsTheFile) {
    Engine::SceneFiles::Register(scenes, 1, "Small", "Scenes/Small.json");
    scenes.CreateScene("Preload").CreateNode("Loader");
    Engine::AsyncOperation& load = scenes.LoadSceneAsync(1);
    // Set before the first frame, or the load would go on to activate the scene once it was ready.
    load.SetAllowSceneActivation(false);

    std::vector<float> progress;
    for (int frame = 0; frame < 5; ++frame) {
        driver.Step();
        progress.push_back(load.Progress());
    }
    // Three frames add 0.3 each and the rest hold at 0.9. The floats are compared exactly, so a
    // progress summed up with rounding errors could fail here.
    EXPECT_EQ(progress, (std::vector<float>{0.3f, 0.6f, 0.9f, 0.9f, 0.9f}));
    EXPECT_EQ(scenes.ActiveScene()->Name(), "Preload");
    EXPECT_TRUE(AwakeLog().empty()) << "nothing of the file may be built before activation";

    load.SetAllowSceneActivation(true);
    // One frame after the release is enough to activate the scene, build the tree and wake it.
    driver.Step();
    EXPECT_TRUE(load.IsDone());
    EXPECT_EQ(scenes.ActiveScene()->Name(), "Small");
    EXPECT_NE(scenes.ActiveScene()->Find("World/Shelves/Shelf 2"), nullptr);
    EXPECT_EQ(AwakeLog().size(), 4u);
}

TEST_F(SceneFileLoading, TheFileIsReadAtEachLoad) {
    Engine::SceneFiles::Register(scenes, 1, "Small", "Scenes/Small.json");
    scenes.LoadScene(1);
    // Cleared so that the four entries counted below come from the second load alone.
    AwakeLog().clear();
    Engine::Scene& again = scenes.LoadScene(1);
    // Two roots and not four: the second load replaces the first tree instead of adding to it.
    EXPECT_EQ(again.RootCount(), 2u);
    EXPECT_EQ(AwakeLog().size(), 4u) << "a second load builds a fresh tree";
}

} // namespace
