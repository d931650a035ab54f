// Pieces of the store world not covered by the scenarios: the pooled product's shrinking exit,
// the creator's faulty templates, and the culling of the shelves' floor markings.
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <unistd.h>

#include "engine/headless/HeadlessDriver.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "engine/serialization/SceneFileError.h"
#include "support/world/StoreRig.h"
#include "world/shelves/ShelfSelectableDisplay.h"
#include "worlddemo/WorldDemoScene.h"
#include "worlddemo/WorldStandIn.h"

namespace {

using WorldRig::Frame;

// Uses the store rig for its creator and pools; the other fixtures here read scene files.
class ProductExit : public WorldRig::Store {};

// A product shrinks away for 0.3 s, then waits in its pool at full size for its next use.
TEST_F(ProductExit, ShrinksForAThirdOfASecondThenGoesBackToItsPoolAtFullSize) {
    Build(0.0);
    Game::GameWorld::Product& product = *creator->Create(1);
    Engine::Node& node = product.GetNode();
    product.DestroyWithAnimation();
    // Two frames before the end the product must be small but not yet zero. The four frames run
    // later pass the end by about two, so rounding in the frame times does not decide the result.
    Run(Game::GameWorld::Product::DestroyDuration - 2 * Frame);
    EXPECT_TRUE(node.ActiveSelf()) << "still shrinking";
    EXPECT_LT(node.LocalScale().x, 0.5f);
    EXPECT_GT(node.LocalScale().x, 0.0f);
    Run(4 * Frame);
    EXPECT_FALSE(node.ActiveSelf()) << "back in its pool";
    EXPECT_EQ(node.LocalScale(), Engine::Vector3::One()) << "parked at full size";
    // Comparing addresses proves reuse; the scale is then checked again, since a reused product
    // must not come out shrunken.
    EXPECT_EQ(creator->Create(1), &product) << "the pool hands the same item out again";
    EXPECT_EQ(product.GetNode().LocalScale(), Engine::Vector3::One());
}

// A scene of its own, written to a temporary file, read by the world's start.
class SceneFileCase : public ::testing::Test {
protected:
    void SetUp() override {
        _previousRoot = Engine::Resources::Root();
        Engine::Resources::SetRoot(Engine::Resources::DefaultRoot());
    }
    void TearDown() override {
        // The driver is a member and outlives TearDown, so the scene is unloaded by hand while the
        // test's resource root is still set.
        driver.Scenes().UnloadAll();
        // The path stays empty in tests that load the default scene and never call Write.
        if (!_file.empty()) {
            std::filesystem::remove(_file);
        }
        Engine::Resources::SetRoot(_previousRoot);
    }
    // Returns the path to give to the world's start. Call it once in a test, because TearDown
    // removes the one path kept here.
    std::string Write(const std::string& name, const std::string& text) {
        _file = std::filesystem::temp_directory_path() /
                ("grocer-world-" + name + "-" + std::to_string(::getpid()) + ".json");
        std::ofstream(_file) << text;
        return _file.string();
    }

    // Must stay declared before the scene, whose initialiser uses it: members are initialised in
    // the order of declaration.
    Engine::HeadlessDriver driver;
    Engine::Scene& scene = driver.Scenes().CreateScene("World");

private:
    std::string _previousRoot;
    std::filesystem::path _file;
};

struct TemplateCase {
    const char* Name;
    const char* Template;
    // Part of the message that tells this fault from the other one.
    const char* Says;
};

class FaultyProductTemplate : public SceneFileCase, public ::testing::WithParamInterface<TemplateCase> {};

TEST_P(FaultyProductTemplate, StopsTheStartNamingTheFileTheNodeAndTheField) {
    const TemplateCase& c = GetParam();
    // The case's path becomes the second entry of the list, after the apples, so the creator has
    // to look past its first template to find the fault.
    const std::string file = Write(c.Name, std::string(R"({"nodes": [{"name": "World", "children": [
      {"name": "Products", "components": [{"type": "ProductsCreator", "fields": {"_productTemplates": ["World/Products/Apples", ")") +
                                               c.Template + R"("]}}]}]}]})");
    try {
        WorldDemo::Load(scene, file);
        FAIL() << "the start went on";
    } catch (const Engine::SceneFileError& error) {
        EXPECT_EQ(error.Where().File, file);
        EXPECT_EQ(error.Where().NodePath, "World/Products");
        EXPECT_EQ(error.Where().Component, "ProductsCreator");
        EXPECT_EQ(error.Where().Field, "_productTemplates");
        // The location stops at the field, so only the message can tell which entry of the list is
        // at fault.
        EXPECT_NE(std::string(error.what()).find(c.Template), std::string::npos) << error.what();
        EXPECT_NE(std::string(error.what()).find(c.Says), std::string::npos) << error.what();
    }
    EXPECT_FALSE(scene.FindFirst<WorldDemo::WorldStandIn>(true)->IsBuilt());
    driver.StepFrames(3);
}

// The first path leads to no template at all; the second names a template that lacks the Product
// component.
INSTANTIATE_TEST_SUITE_P(Templates, FaultyProductTemplate,
                         ::testing::Values(TemplateCase{"Missing", "World/Products/Nothing", "cannot be loaded"},
                                           TemplateCase{"NoProduct", "World/MoneyBundle", "has no Product"}),
                         [](const auto& testInfo) { return std::string(testInfo.param.Name); });

struct CullingCase {
    const char* Name;
    // Where the player goes, from the marking of shelf 2; the scene's range is 6 m (36 squared).
    Engine::Vector3 Offset;
    bool IsShown;
};

// Loads the demo's own scene, so it takes the driver and the resource root from the base but
// writes no file.
class MarkingCulling : public SceneFileCase, public ::testing::WithParamInterface<CullingCase> {};

// The marking follows the squared distance on the floor, looked at every fifth frame only.
TEST_P(MarkingCulling, FollowsTheSquaredFloorDistanceEveryFifthFrame) {
    const CullingCase& c = GetParam();
    WorldDemo::Load(scene);
    Engine::Node& player = *scene.Find(WorldDemo::Paths::Player);
    auto& marking =
        *scene.Find("World/Shelves/Shelf 2/Marking")->GetComponent<Game::GameWorld::ShelfSelectableDisplay>();
    const Engine::Vector3 at = marking.GetNode().Position();
    // Start from the other side of the range.
    player.SetPosition(c.IsShown ? Engine::Vector3{at.x + 7.0f, 0.0f, at.z - 7.0f}
                                 : Engine::Vector3{at.x, 0.0f, at.z - 3.0f});
    // Ten frames include two fifth frames, enough for the marking to settle. The start offsets are
    // clear of the limit of 36: 7 and -7 give 98, hidden, and -3 gives 9, shown.
    driver.StepFrames(10);
    // Without this the loop below could end before its first frame and the test would prove
    // nothing.
    ASSERT_NE(marking.IsShow(), c.IsShown);

    player.SetPosition(at + c.Offset);
    int frames = 0;
    bool changedOffPeriod = false;
    // Steps until the marking changes; the limit of 10 ends the loop if it never does.
    while (marking.IsShow() != c.IsShown && frames < 10) {
        driver.Step();
        ++frames;
        // Looks at the frame count right after the step that made the change. A change at frame
        // 12, for example, sets the flag because 12 % 5 is 2.
        changedOffPeriod = changedOffPeriod || (marking.IsShow() == c.IsShown && Engine::Time::FrameCount() % 5 != 0);
    }
    EXPECT_EQ(marking.IsShow(), c.IsShown);
    // Five frames in a row always include one whose count is a multiple of five, so the change
    // cannot take longer.
    EXPECT_LE(frames, 5);
    EXPECT_FALSE(changedOffPeriod) << "looked at outside its fifth frames";
}

INSTANTIATE_TEST_SUITE_P(Distances, MarkingCulling,
                         ::testing::Values(CullingCase{"JustInside", {0.0f, 0.0f, -5.9f}, true},
                                           CullingCase{"JustOutside", {0.0f, 0.0f, -6.1f}, false},
                                           CullingCase{"DiagonalInside", {4.2f, 0.0f, -4.2f}, true},
                                           CullingCase{"DiagonalOutside", {4.3f, 0.0f, -4.3f}, false},
                                           CullingCase{"HeightIsIgnored", {0.0f, 5.0f, -4.0f}, true}),
                         [](const auto& testInfo) { return std::string(testInfo.param.Name); });

} // namespace
