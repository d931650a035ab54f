/*
 * Feeds the demo's start-up scenes with one piece of cashier or clerk data broken, and checks that
 * the start stops cleanly. Each case copies a scene into a temporary folder with one text
 * replaced, loads it, and compares the error's file, node, component and field with the expected
 * ones. It then looks at what the failed start left behind: the world must not be built, the
 * shared timers must be off and no staff may be standing. A few frames are run at the end to show
 * that the scene can go on without a store.
 */
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>

#include "engine/headless/HeadlessDriver.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/serialization/SceneFileError.h"
#include "support/TemporaryFolder.h"
#include "time/timer/TimerTicker.h"
#include "world/service/Cashier.h"
#include "world/staff/StockClerk.h"
#include "worlddemo/WorldDemoScene.h"
#include "worlddemo/WorldStandIn.h"

namespace {

// From has to match the scene's text letter for letter, spaces included. Node, Component and Field
// are where the error must point, which can be a different place from the one edited.
struct StaffFault {
    const char* Name;
    // The shipped scene, with one piece of text replaced.
    const char* Scene;
    const char* From;
    const char* To;
    const char* Node;
    const char* Component;
    const char* Field;
};

class StaffBadData : public ::testing::TestWithParam<StaffFault> {
protected:
    void SetUp() override {
        _previousRoot = Engine::Resources::Root();
        // Set for the whole test, as the broken scene still refers to templates by paths under
        // this root; only the scene itself comes from the temporary folder.
        Engine::Resources::SetRoot(Engine::Resources::DefaultRoot());
    }
    void TearDown() override { Engine::Resources::SetRoot(_previousRoot); }

private:
    std::string _previousRoot;
};

// Counts cashiers and clerks under every root. Inactive ones are left out, so figures waiting in a
// pool do not count as staff at work.
int ActiveFigures(const Engine::Scene& scene) {
    std::size_t count = 0;
    for (std::size_t i = 0; i < scene.RootCount(); ++i) {
        count += scene.Root(i).GetComponentsInChildren<Cashier>(false).size();
        count += scene.Root(i).GetComponentsInChildren<Game::GameWorld::Clerks::StockClerk>(false).size();
    }
    return static_cast<int>(count);
}

TEST_P(StaffBadData, StopsTheStartNamingTheFileTheNodeAndTheField) {
    const StaffFault& c = GetParam();
    std::ifstream in(std::string(GROCER_DATA_DIR) + "/Scenes/World/" + c.Scene);
    std::stringstream original;
    original << in.rdbuf();
    std::string text = original.str();
    // Takes the first match only, so a text that occurs more than once would break the earliest
    // node. That is why some cases include a neighbouring field or a full path.
    const std::size_t at = text.find(c.From);
    // A fatal check, because with no match the replacement below would throw and hide the real
    // reason.
    ASSERT_NE(at, std::string::npos) << "the scene no longer holds " << c.From;
    text.replace(at, std::string(c.From).size(), c.To);
    TestSupport::TemporaryFolder folder;
    const std::string file = (folder.Path() / c.Scene).string();
    // The temporary stream is closed at the end of the line, which writes the text out before the
    // scene is read.
    std::ofstream(file) << text;

    // Declared after the folder and so destroyed before it: the scene is gone by the time its file
    // is removed, and both go before TearDown restores the root.
    Engine::HeadlessDriver driver;
    Engine::Scene& scene = driver.Scenes().CreateScene("World");
    try {
        WorldDemo::Load(scene, file);
        // Records the failure without leaving the test, so the state after an unwanted start is
        // checked as well.
        ADD_FAILURE() << "the start went on";
    } catch (const Engine::SceneFileError& error) {
        EXPECT_EQ(error.Where().File, file);
        EXPECT_EQ(error.Where().NodePath, c.Node) << error.what();
        EXPECT_EQ(error.Where().Component, c.Component) << error.what();
        EXPECT_EQ(error.Where().Field, c.Field) << error.what();
    }
    auto* standIn = scene.FindFirst<WorldDemo::WorldStandIn>(true);
    ASSERT_NE(standIn, nullptr);
    EXPECT_FALSE(standIn->IsBuilt()) << "nothing is left built";
    // The ticker is reached through a shared instance, so one left running here could carry over
    // into later tests.
    EXPECT_FALSE(Zelt::Time::Timer::TimerTicker::Instance()->IsActive()) << "the timers stay off";
    EXPECT_EQ(ActiveFigures(scene), 0) << "no cashier stands and no clerk walks";
    // The frames go on without the store, and nothing is freed twice when the scene goes.
    driver.StepFrames(3);
}

// The error names the component holding the bad field: a rack without a load point is reported on
// the rack, but a rack missing from the list is reported on the clerks' collection. Templates fail
// in two ways, either because they cannot be loaded, like World/NoSuchClerk, or because they load
// but lack the needed component, like a stock clerk given as a cashier.
INSTANTIATE_TEST_SUITE_P(
    Faults, StaffBadData,
    ::testing::Values(
        StaffFault{"CashierIdOfNoRecord", "Checkout.json", R"("_id": 1, "_checkoutCounter": "..")",
                   R"("_id": 9, "_checkoutCounter": "..")", "Checkouts/Checkout 1/Counter/Cashier control",
                   "CashierControl", "_id"},
        StaffFault{"CashierWithoutCounter", "Checkout.json", R"("_checkoutCounter": "..")",
                   R"("_checkoutCounter": null)", "Checkouts/Checkout 1/Counter/Cashier control", "CashierControl",
                   "_checkoutCounter"},
        StaffFault{"CashierLookThatIsNoCashier", "Checkout.json", R"(["World/Cashier", "World/Cashier2"])",
                   R"(["World/StockClerk"])", "Cashiers", "CashiersCreator", "_cashierTemplates"},
        StaffFault{"ClerkWithoutARack", "StockClerks.json", R"(["World/Racks/Rack apples", "World/Racks/Rack bread"])",
                   R"(["World/Racks/Rack bread"])", "World/Stock clerks", "StockClerkControlCollection",
                   "_storageCollection"},
        StaffFault{"ClerkWithoutAShelf", "StockClerks.json",
                   R"(["World/Shelves/Shelf 1", "World/Shelves/Shelf 2", "World/Shelves/Shelf 3"])",
                   R"(["World/Shelves/Shelf 2"])", "World/Stock clerks", "StockClerkControlCollection",
                   "_shelfCollection"},
        StaffFault{"RackWithoutLoadPoint", "StockClerks.json",
                   R"("_staffLoadPoint": "World/Racks/Rack bread/Load point")", R"("_staffLoadPoint": null)",
                   "World/Racks/Rack bread", "ProductsStorage", "_staffLoadPoint"},
        StaffFault{"ShelfWithoutUnloadPoint", "StockClerks.json",
                   R"("_staffUnloadPoint": "World/Shelves/Shelf 3/Unload point")", R"("_staffUnloadPoint": null)",
                   "World/Shelves/Shelf 3", "ProductsShelf", "_staffUnloadPoint"},
        StaffFault{"ClerkLookThatCannotBeLoaded", "StockClerks.json", R"(["World/StockClerk", "World/StockClerk2"])",
                   R"(["World/NoSuchClerk"])", "World/Stock clerks", "StockClerksCreator", "_stockClerkTemplates"},
        StaffFault{"ControlTemplateThatIsNoControl", "StockClerks.json", R"("World/StockClerkControl")",
                   R"("World/StockClerk")", "World/Stock clerks", "StockClerkControlCollection",
                   "_stockClerkControlTemplate"}),
    [](const ::testing::TestParamInfo<StaffFault>& testInfo) { return std::string(testInfo.param.Name); });

} // namespace
