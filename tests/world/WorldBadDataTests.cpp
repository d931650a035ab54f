/*
 * Starts the world from a small scene file whose shelf or rack id has no record, and checks that
 * the start fails with an error naming the exact place. The file is written for each case, read by
 * the world's start and removed afterwards. After the error, the checks turn to what remains in
 * the scene: nothing built, timers off, and frames that can still be stepped.
 */
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <unistd.h>

#include "engine/headless/HeadlessDriver.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Scene.h"
#include "engine/serialization/SceneFileError.h"
#include "time/timer/TimerTicker.h"
#include "world/shelves/ProductsShelf.h"
#include "worlddemo/WorldDemoScene.h"
#include "worlddemo/WorldStandIn.h"

namespace {

// ShelfId and RackId go into the scene text; Node and Component are where the error must point.
struct BadIdCase {
    const char* Name;
    int ShelfId;
    int RackId;
    const char* Node;
    const char* Component;
};

// A store of one shelf and one rack, with the ids of the case.
std::string SceneText(int shelfId, int rackId) {
    // The raw string is cut at the two ids only. The paths in the lists must match the node names
    // below them, so that the id is the one thing wrong in the file.
    return R"({"comment": "one shelf and one rack", "nodes": [
  {"name": "Timers", "components": [{"type": "TimerTicker"}]},
  {"name": "World", "children": [
    {"name": "Shelves", "components": [{"type": "TotalShelves", "fields": {"_shelves": ["World/Shelves/Shelf"]}}],
     "children": [{"name": "Shelf", "components": [{"type": "ProductsShelf", "fields": {"_id": )" +
           std::to_string(shelfId) + R"(}}]}]},
    {"name": "Racks", "components": [{"type": "ProductsStorageCollection", "fields": {"_productsStorages": ["World/Racks/Rack"]}}],
     "children": [{"name": "Rack", "components": [{"type": "ProductsStorage", "fields": {"_id": )" +
           std::to_string(rackId) + R"(}}]}]}
  ]}
]})";
}

class WorldBadData : public ::testing::TestWithParam<BadIdCase> {
protected:
    void SetUp() override {
        _previousRoot = Engine::Resources::Root();
        Engine::Resources::SetRoot(Engine::Resources::DefaultRoot());
        // The case name and the process id keep the files apart when several test processes run at
        // once.
        _file = std::filesystem::temp_directory_path() /
                ("grocer-world-" + std::string(GetParam().Name) + "-" + std::to_string(::getpid()) + ".json");
    }
    void TearDown() override {
        // Removing a path that does not exist is no error, so this also holds when the test
        // stopped before writing.
        std::filesystem::remove(_file);
        Engine::Resources::SetRoot(_previousRoot);
    }

    std::string _previousRoot;
    std::filesystem::path _file;
};

TEST_P(WorldBadData, AnIdThatNoRecordHasStopsTheStartNamingTheFileTheNodeAndTheField) {
    const BadIdCase& c = GetParam();
    // The unnamed stream closes at the end of this statement, so the whole text is on disk before
    // the start reads it.
    std::ofstream(_file) << SceneText(c.ShelfId, c.RackId);
    Engine::HeadlessDriver driver;
    Engine::Scene& scene = driver.Scenes().CreateScene("World");
    try {
        WorldDemo::Load(scene, _file.string());
        // Reached only when nothing was thrown. An exception of another type is not caught here
        // and fails the test as well.
        FAIL() << "the start went on";
    } catch (const Engine::SceneFileError& error) {
        EXPECT_EQ(error.Where().File, _file.string());
        EXPECT_EQ(error.Where().NodePath, c.Node);
        EXPECT_EQ(error.Where().Component, c.Component);
        EXPECT_EQ(error.Where().Field, "_id");
        EXPECT_NE(std::string(error.what()).find(_file.string()), std::string::npos) << error.what();
    }
    auto* standIn = scene.FindFirst<WorldDemo::WorldStandIn>(true);
    ASSERT_NE(standIn, nullptr);
    EXPECT_FALSE(standIn->IsBuilt()) << "nothing is left built";
    EXPECT_FALSE(Zelt::Time::Timer::TimerTicker::Instance()->IsActive()) << "the timers stay off";
    // In the case UnknownRack the shelf's own id is good, yet it must stay uninitialised: one bad
    // id holds back the other pieces too.
    EXPECT_FALSE(scene.Find("World/Shelves/Shelf")->GetComponent<Game::GameWorld::ProductsShelf>()->IsInit());
    // The frames go on without the store, and nothing is freed twice when the scene goes.
    driver.StepFrames(3);
}

// With both ids unknown the error names the shelf, which fixes the order: shelves are checked
// before racks.
INSTANTIATE_TEST_SUITE_P(
    Ids, WorldBadData,
    ::testing::Values(BadIdCase{"UnknownShelf", 99, 1, "World/Shelves/Shelf", "ProductsShelf"},
                      BadIdCase{"ShelfIdZero", 0, 1, "World/Shelves/Shelf", "ProductsShelf"},
                      BadIdCase{"UnknownRack", 1, 9, "World/Racks/Rack", "ProductsStorage"},
                      BadIdCase{"BothUnknownNamesTheShelfFirst", 13, 9, "World/Shelves/Shelf", "ProductsShelf"}),
    [](const ::testing::TestParamInfo<BadIdCase>& testInfo) { return std::string(testInfo.param.Name); });

} // namespace
