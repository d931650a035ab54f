/*
 * Breaks the shop room scene in one place at a time and checks that loading it throws a
 * SceneFileError pointing at the exact file, node, component and field. Each case swaps one piece
 * of the scene's text, writes the result to a temporary file and loads that into a fresh scene.
 * After the error, the test looks at what is left in the scene: the nodes are there, but nothing
 * may remain built or initialised. A few more frames and the teardown of the driver then have to
 * pass without trouble.
 */
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <unistd.h>

#include "engine/headless/HeadlessDriver.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/serialization/SceneFileError.h"
#include "world/shelves/ProductsShelf.h"
#include "world/storage/ProductsStorage.h"
#include "worlddemo/WorldDemoScene.h"
#include "worlddemo/WorldStandIn.h"

namespace {

// The shop room scene with one piece of text replaced, and where the error must point.
struct BadRoomCase {
    // Becomes part of both the test's name and the temporary file's name, so it must be unique and
    // made of letters and digits.
    const char* Name;
    // Must match the scene file character for character, spaces included. Only its first
    // occurrence is replaced, so it has to be long enough to hit the intended place.
    const char* From;
    const char* To;
    const char* Node;
    const char* Component;
    const char* Field;
};

// A file that cannot be opened gives an empty string, which the test then reports as the case's
// text not being found.
std::string SceneText() {
    std::ifstream in(std::string(GROCER_DATA_DIR) + "/Scenes/World/ShopRoom.json");
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class RoomsBadData : public ::testing::TestWithParam<BadRoomCase> {
protected:
    void SetUp() override {
        // The root is shared by the whole process, so it is put back in TearDown for the tests
        // that run afterwards.
        _previousRoot = Engine::Resources::Root();
        Engine::Resources::SetRoot(Engine::Resources::DefaultRoot());
        // The case name and the process id keep cases that run in parallel processes from
        // overwriting each other's file.
        _file = std::filesystem::temp_directory_path() /
                ("grocer-rooms-" + std::string(GetParam().Name) + "-" + std::to_string(::getpid()) + ".json");
    }
    void TearDown() override {
        std::filesystem::remove(_file);
        Engine::Resources::SetRoot(_previousRoot);
    }

    std::string _previousRoot;
    std::filesystem::path _file;
};

TEST_P(RoomsBadData, AFaultyRoomStopsTheStartNamingTheFileTheNodeAndTheFieldAndLeavesNothingBuilt) {
    const BadRoomCase& c = GetParam();
    std::string text = SceneText();
    const std::size_t at = text.find(c.From);
    // Guards against a scene that was edited without its cases: the replacement would otherwise
    // have no valid position.
    ASSERT_NE(at, std::string::npos) << "the scene no longer has " << c.From;
    text.replace(at, std::string(c.From).size(), c.To);
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before Load reads it.
    std::ofstream(_file) << text;

    Engine::HeadlessDriver driver;
    Engine::Scene& scene = driver.Scenes().CreateScene("World");
    try {
        WorldDemo::Load(scene, _file.string());
        // Ends the test at once, so the checks below run only after the expected error. An
        // exception of another type is not caught here and fails the test as well.
        FAIL() << "the start went on";
    } catch (const Engine::SceneFileError& error) {
        EXPECT_EQ(error.Where().File, _file.string());
        EXPECT_EQ(error.Where().NodePath, c.Node);
        EXPECT_EQ(error.Where().Component, c.Component);
        EXPECT_EQ(error.Where().Field, c.Field);
    }
    auto* standIn = scene.FindFirst<WorldDemo::WorldStandIn>(true);
    ASSERT_NE(standIn, nullptr);
    EXPECT_FALSE(standIn->IsBuilt());
    // The failed load leaves its nodes in the scene, so Find still returns them, and only the
    // components' state tells whether the setup was undone.
    EXPECT_FALSE(scene.Find("World/Shelves/Shelf 1")->GetComponent<Game::GameWorld::ProductsShelf>()->IsInit())
        << "the shelves set up before the fault are let go";
    EXPECT_FALSE(scene.Find("World/Racks/Rack apples")->GetComponent<Game::GameWorld::ProductsStorage>()->IsInit());
    // The frames go on without the store, and nothing is freed twice when the scene goes.
    driver.StepFrames(3);
}

// The node that carries StandardRoomContent, named once for the cases whose fault lies in that
// component's own fields.
constexpr const char* Floor = "World/Building/Sales floor";

// The expected place is the component that cannot work, which need not be where the text was
// changed: taking shelf 3 out of the shelf list is reported at "Shelf 3 visitors", whose
// _productsShelf now points to an unlisted shelf. "EntityListedTwice" turns the list's last entry
// into shelf 1's, so that one appears twice and shelf 3's not at all. "VisitsTheWrongWayRound"
// makes the range run from 3 down to 1.
INSTANTIATE_TEST_SUITE_P(
    ShopRoom, RoomsBadData,
    ::testing::Values(
        BadRoomCase{"EntityWithoutShelf", R"("_productsShelf": "World/Shelves/Shelf 2")", R"("_productsShelf": null)",
                    "World/Building/Sales floor/Shelf 2 visitors", "RoomContentEntity", "_productsShelf"},
        BadRoomCase{"EntityOfAShelfInNoList", R"("World/Shelves/Shelf 2", "World/Shelves/Shelf 3"])",
                    R"("World/Shelves/Shelf 2"])", "World/Building/Sales floor/Shelf 3 visitors", "RoomContentEntity",
                    "_productsShelf"},
        BadRoomCase{"EntityWithoutPlace", R"("_id": 1, "_interactionPlace": "./Place")",
                    R"("_id": 1, "_interactionPlace": null)", "World/Building/Sales floor/Shelf 1 visitors",
                    "RoomContentEntity", "_interactionPlace"},
        BadRoomCase{"EmptyEntryOnTheFloor", R"(["./Shelf 1 visitors", )", R"([null, )", Floor, "StandardRoomContent",
                    "_interactionPlaces"},
        BadRoomCase{"EntityListedTwice", R"("./Shelf 3 visitors"])", R"("./Shelf 1 visitors"])", Floor,
                    "StandardRoomContent", "_interactionPlaces"},
        BadRoomCase{"VisitsTheWrongWayRound", R"({"x": 1, "y": 3})", R"({"x": 3, "y": 1})", Floor,
                    "StandardRoomContent", "_countPlacesToVisit"},
        BadRoomCase{"RoomWithoutContent", R"("Content": "World/Building/Sales floor")", R"("Content": null)",
                    "World/Building/Shop room", "ShopRoom", "Content"},
        BadRoomCase{"RoomWithoutEntrance", R"("Entrance": "World/Building/Entrance")", R"("Entrance": null)",
                    "World/Building/Shop room", "ShopRoom", "Entrance"},
        BadRoomCase{"BuildingWithoutRoom", R"("_generalRoom": "./Shop room")", R"("_generalRoom": null)",
                    "World/Building", "Building", "_generalRoom"},
        BadRoomCase{"WorldWithoutBuilding", R"("_building": "World/Building")", R"("_building": null)", "World",
                    "World", "_building"},
        BadRoomCase{"CheckoutOfNoRecord", R"("_id": 1, "_checkoutCounter")", R"("_id": 9, "_checkoutCounter")",
                    "World/Building/Checkouts/Checkout 1", "ServicePlace", "_id"}),
    [](const ::testing::TestParamInfo<BadRoomCase>& testInfo) { return std::string(testInfo.param.Name); });

} // namespace
