/*
 * Feeds broken scene files to the loader and checks that a failure gives a full, readable message
 * and leaves nothing half built. A table pairs files with their exact messages, whose placeholders
 * are filled in at run time because the paths depend on the machine. The tests call
 * SceneFiles::Load directly and also go through a SceneManager registration, where a blocking load
 * throws while an asynchronous one logs the error and still completes. The awake log and the count
 * of live Probes lie outside the fixture, so they are cleared or measured before a check.
 */
#include <filesystem>
#include <gtest/gtest.h>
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
using SceneFileTests::Probe;

// "{file}" stands for the scene file, "{root}" for the fixture data folder.
std::string Expand(std::string text, const std::string& file) {
    // The search resumes after the inserted text, so a replacement that held its own placeholder
    // would not be expanded again and again. The loop matters for TemplateCycle, whose message
    // holds {root} twice.
    const auto replace = [&text](const std::string& from, const std::string& to) {
        for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
            text.replace(at, from.size(), to);
        }
    };
    replace("{file}", file);
    replace("{root}", SceneFileTests::FixtureData::Root());
    replace("{cwd}", std::filesystem::current_path().string());
    return text;
}

// Scene serves twice: it forms the relative path given to Load and, through FileOf, the full path
// expected in the message.
struct ErrorCase {
    const char* Scene; // under Scenes/Broken/
    const char* Message;
};

// Every way a file can be unusable, with the whole message: the file, the node path, the
// component and the field, and what is wrong.
const ErrorCase ErrorCases[] = {
    {"NoSuchScene", "Scenes/Broken/NoSuchScene.json: no such scene file (looked for {file} in the data folder and for "
                    "{cwd}/Scenes/Broken/NoSuchScene.json)"},
    {"NotAScene", "{file}: a scene file holds an object with \"nodes\", not []"},
    {"UnknownKey", "{file}: node \"World\": unknown key \"chidren\""},
    {"NoName", "{file}: node \"World/[0]\": a node needs a \"name\""},
    {"BadTransform", "{file}: node \"World\": \"transform\": \"position\": expected [x, y, z], got [1,2]"},
    {"UnknownComponent", "{file}: node \"World/Ticker\": unknown component type \"Metronom\""},
    {"UnknownField",
     "{file}: node \"World/Ticker\": component Metronome: field \"_intervall\": unknown field (Metronome has "
     "\"_interval\")"},
    {"WrongType",
     "{file}: node \"World/Ticker\": component Metronome: field \"_interval\": expected a number, got \"fast\""},
    {"WrongListItem",
     "{file}: node \"World/All\": component Everything: field \"_ints[1]\": expected an integer, got 2.5"},
    {"UnknownEnum", "{file}: node \"World/All\": component Everything: field \"_side\": expected one of \"Left\", "
                    "\"Right\", \"Back\", "
                    "got \"Up\""},
    {"BadReference",
     "{file}: node \"World/Probe\": component Probe: field \"_partner\": expected a node path, {\"node\": path, "
     "\"component\": type} or null, got 5"},
    {"UnresolvedAbsolute",
     "{file}: node \"World/Probe\": component Probe: field \"_partner\": the path \"World/Nowhere\" leads to no node"},
    {"UnresolvedRelative",
     "{file}: node \"World/Probe\": component Probe: field \"_partner\": the path \"../Missing\" leads to no node"},
    {"MissingComponent",
     "{file}: node \"World/All\": component Everything: field \"_probe\": node \"World/Ticker\" has no component of "
     "type Probe"},
    {"WrongComponentType",
     "{file}: node \"World/All\": component Everything: field \"_probe\": component Metronome on \"World/Ticker\" is "
     "not a Probe"},
    {"MissingTemplate", "{file}: node \"World/Shelf 1\": the template \"NoSuchTemplate\" does not exist (no file "
                        "{root}/Templates/NoSuchTemplate.json)"},
    {"BrokenTemplate",
     "{root}/Templates/BrokenSign.json: node \"Sign\": component Probe: field \"_label\": expected a string, got 5 (in "
     "the instance \"World/Sign 1\" of {file})"},
    {"DanglingTemplate",
     "{root}/Templates/DanglingSign.json: node \"Sign/Face\": component Probe: field \"_partner\": the path "
     "\"../../Nowhere\" leads to no node (in the instance \"World/Sign 1\" of {file})"},
    {"OverrideUnknownChild", "{file}: node \"World/Shelf 1\": \"overrides\": the instance has no node \"Nope\""},
    {"OverrideBadValue",
     "{file}: node \"World/Shelf 1/Sign\": component Probe: field \"_label\": expected a string, got false"},
    {"TemplateCycle",
     "{root}/Templates/LoopInner.json: node \"Inner/Again\": the template \"Loop\" contains itself: Loop -> LoopInner "
     "-> Loop (in the instance \"Loop/Inner\" of {root}/Templates/Loop.json) (in the instance \"World/L\" of {file})"},
};

class SceneFileErrors : public ::testing::Test {
protected:
    // scenes refers into driver, so driver has to be declared before it; data comes before both
    // and is therefore destroyed last.
    SceneFileTests::FixtureData data;
    Engine::HeadlessDriver driver;
    Engine::SceneManager& scenes = driver.Scenes();

    void SetUp() override {
        SceneFileTests::RegisterComponents();
        // Entries left by an earlier test would otherwise show up in this one's checks.
        AwakeLog().clear();
    }

    static std::string FileOf(const std::string& scene) {
        return SceneFileTests::FixtureData::Root() + "/Scenes/Broken/" + scene + ".json";
    }
};

// All cases load into one scene that already holds a node, so the checks show both that the failed
// nodes go and that the existing one stays. Anything a case leaves behind would also upset the
// cases after it.
TEST_F(SceneFileErrors, NameTheFileNodeComponentAndFieldAndLeaveNothingBehind) {
    Engine::Scene& scene = scenes.CreateScene("Test");
    scene.CreateNode("Existing").AddComponent<Probe>();
    // One frame runs before the baseline is taken, and the log is cleared after it, so later
    // differences come from the loads alone.
    driver.Step();
    const int liveBefore = Probe::Live();
    AwakeLog().clear();

    for (const ErrorCase& c : ErrorCases) {
        const std::string file = FileOf(c.Scene);
        try {
            Engine::SceneFiles::Load(scene, "Scenes/Broken/" + std::string(c.Scene) + ".json");
            // ADD_FAILURE records the miss and goes on, so the remaining cases still run; FAIL
            // would leave the test here.
            ADD_FAILURE() << c.Scene << ": loading must fail";
        } catch (const Engine::SceneFileError& e) {
            EXPECT_EQ(std::string(e.what()), Expand(c.Message, file)) << c.Scene;
        }
        EXPECT_EQ(scene.RootCount(), 1u) << c.Scene << ": the half-built nodes must be gone";
        EXPECT_TRUE(AwakeLog().empty()) << c.Scene << ": nothing of a failed load may wake";
        // The count is compared after a frame, so components may be freed at the next step rather
        // than inside Load.
        driver.Step();
        EXPECT_EQ(Probe::Live(), liveBefore) << c.Scene << ": the components made must be freed";
    }
}

TEST_F(SceneFileErrors, BadJsonNamesTheFileAndWhereTheParserStopped) {
    Engine::Scene& scene = scenes.CreateScene("Test");
    try {
        Engine::SceneFiles::Load(scene, "Scenes/Broken/BadJson.json");
        FAIL() << "bad JSON must not load";
    } catch (const Engine::SceneFileError& e) {
        const std::string message = e.what();
        // The comparison stops at the position, since the rest of the text is the parser's own
        // wording.
        EXPECT_TRUE(message.starts_with(FileOf("BadJson") + ": bad JSON: parse error at line 1, column 29")) << message;
    }
    EXPECT_EQ(scene.RootCount(), 0u);
}

// A path typed on a command line is read from the current folder when the data folder has no
// such file, and an absolute path names itself alone.
TEST_F(SceneFileErrors, APathNamedFromTheCurrentFolderIsFoundAndAMissingAbsoluteOneSaysSo) {
    Engine::Scene& scene = scenes.CreateScene("Test");
    // proximate resolves the ".." left by FileOf and gives the path as seen from the current
    // folder. When no relative path exists, as between two Windows drives, it returns an absolute
    // one, and the assertion below stops the test instead of letting it check the wrong case.
    const std::filesystem::path fromHere =
        std::filesystem::proximate(FileOf("../Small"), std::filesystem::current_path());
    ASSERT_TRUE(fromHere.is_relative());
    EXPECT_NO_THROW(Engine::SceneFiles::Load(scene, fromHere.string()));
    EXPECT_GT(scene.RootCount(), 0u);

    // An absolute path has no second place to look, so its message lacks the part about the
    // current folder that NoSuchScene expects.
    const std::string absent = SceneFileTests::FixtureData::Root() + "/Scenes/Nope.json";
    try {
        Engine::SceneFiles::Load(scene, absent);
        FAIL() << "a missing file must not load";
    } catch (const Engine::SceneFileError& e) {
        EXPECT_EQ(std::string(e.what()), absent + ": no such scene file");
    }
}

TEST_F(SceneFileErrors, LoadSceneThrowsAndLeavesTheNewSceneEmpty) {
    Engine::SceneFiles::Register(scenes, 3, "Broken", "Scenes/Broken/UnresolvedRelative.json");
    EXPECT_THROW(scenes.LoadScene(3), Engine::SceneFileError);
    ASSERT_NE(scenes.ActiveScene(), nullptr);
    EXPECT_EQ(scenes.ActiveScene()->Name(), "Broken");
    EXPECT_EQ(scenes.ActiveScene()->RootCount(), 0u);
}

TEST_F(SceneFileErrors, AnAsynchronousLoadLogsTheErrorAndCompletes) {
    Engine::SceneFiles::Register(scenes, 3, "Broken", "Scenes/Broken/WrongType.json");
    // The capture must exist before the frames run, because the error surfaces inside a Step as a
    // log entry and not as an exception.
    Engine::LogCapture log;
    Engine::AsyncOperation& load = scenes.LoadSceneAsync(3);
    int completed = 0;
    load.Completed().Add([&](Engine::AsyncOperation&) { ++completed; });
    // Three frames of loading and one that activates the scene are enough; a load that gave up
    // without completing would leave IsDone false.
    for (int frame = 0; frame < 4; ++frame) {
        driver.Step();
    }
    EXPECT_TRUE(load.IsDone()) << "whoever waits for the load must see it end";
    EXPECT_EQ(completed, 1);
    // The size is asserted first so that the index below is not used on an empty list.
    ASSERT_EQ(log.Errors().size(), 1u);
    EXPECT_EQ(log.Errors()[0], "Loading the scene 'Broken' failed: " + FileOf("WrongType") +
                                   ": node \"World/Ticker\": component Metronome: field \"_interval\": expected a "
                                   "number, got \"fast\"");
    ASSERT_NE(scenes.ActiveScene(), nullptr);
    EXPECT_EQ(scenes.ActiveScene()->RootCount(), 0u);
    driver.Step(); // the frames go on
}

} // namespace
