// Building the navigation mesh from the level geometry of the loaded scenes.
#include <vector>

#include "engine/navigation/NavFloor.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshBuilder.h"
#include "engine/navigation/NavObstacle.h"
#include "engine/scene/Node.h"
#include "support/engine/navigation/NavigationTestSupport.h"

namespace NavigationTests {
namespace {

using Engine::NavMesh;
using Engine::Vector3;

// Each call loads the level under a driver of its own, so two results share no scene. The bytes
// are copied out because that driver ends with the function. ADD_FAILURE stands in for a fatal
// assertion, which cannot be used in a function that returns a value; the caller then gets an
// empty list.
std::vector<unsigned char> MeshBytesOfTestLevel() {
    Engine::HeadlessDriver driver;
    Engine::Scene& scene = driver.Scenes().CreateScene("Level");
    LoadTestLevel(scene);
    const NavMesh* mesh = Engine::NavWorld::Current()->Mesh();
    if (mesh == nullptr) {
        ADD_FAILURE() << "the test level built no navigation mesh";
        return {};
    }
    return {mesh->Data().begin(), mesh->Data().end()};
}

TEST(NavMeshBuildTests, TheSameLevelAlwaysBuildsTheSameMesh) {
    const std::vector<unsigned char> first = MeshBytesOfTestLevel();
    const std::vector<unsigned char> second = MeshBytesOfTestLevel();
    // Two failed builds would both be empty and compare equal, so this has to be checked before
    // the comparison.
    ASSERT_FALSE(first.empty());
    EXPECT_TRUE(first == second) << "two loads of the test level gave different meshes (" << first.size() << " and "
                                 << second.size() << " bytes)";

    // The bytes do depend on the level: a moved obstacle gives another mesh.
    Engine::HeadlessDriver driver;
    Engine::Scene& scene = driver.Scenes().CreateScene("Level");
    LoadTestLevel(scene);
    scene.Find("Building/Sales room/Shelf 2")->SetPosition({-1.0f, 0.75f, -2.0f});
    // Tells the navigation world about the moved shelf. No frame is stepped before Mesh() is
    // asked, so that call has to deliver the new mesh itself.
    Engine::NavWorld::Current()->MarkGeometryChanged();
    const NavMesh* moved = Engine::NavWorld::Current()->Mesh();
    ASSERT_NE(moved, nullptr);
    EXPECT_FALSE(std::vector<unsigned char>(moved->Data().begin(), moved->Data().end()) == first)
        << "moving a shelf left the mesh as it was";
}

class LevelMeshTest : public LevelTest {};

TEST_F(LevelMeshTest, FloorsAreWalkableAndObstaclesAreCutOut) {
    struct Case {
        const char* Name;
        Vector3 Point;
        bool Walkable;
    };
    const Case cases[] = {
        {"street", Places::StreetEast, true},
        {"doorway", {0.0f, 0.0f, -8.0f}, true},
        {"aisle", Places::AisleWest, true},
        {"storage room", Places::Storage, true},
        {"lawn", Places::Lawn, true},
        {"inside shelf 2", Places::Shelf2Center, false},
        {"inside the front wall", {-5.0f, 0.0f, -8.0f}, false},
        {"inside the checkout", {6.5f, 0.0f, -5.0f}, false},
        {"between the lawn and the building", {11.0f, 0.0f, 3.0f}, false},
    };
    const NavMesh* mesh = World().Mesh();
    ASSERT_NE(mesh, nullptr);
    EXPECT_GT(mesh->PolygonCount(), 10);
    for (const Case& c : cases) {
        Vector3 hit;
        // A point counts as walkable if there is mesh within 0.25 m of it. The points marked false
        // must therefore lie further than that from any walkable area, not merely off it.
        const bool found = NavMesh::SamplePosition(c.Point, hit, 0.25f, NavMesh::AllAreas);
        EXPECT_EQ(found, c.Walkable) << c.Name << ": (" << c.Point.x << ", " << c.Point.z << ")";
        if (found) {
            EXPECT_NEAR(hit.y, 0.0f, 0.15f) << c.Name << ": the mesh is not at the floor's height";
        }
    }
    // The mesh keeps the agent radius from an obstacle: the nearest point to a shelf's middle
    // lies beyond its half width plus most of the radius.
    Vector3 nearest;
    ASSERT_TRUE(NavMesh::SamplePosition(Places::Shelf2Center, nearest, 2.0f, NavMesh::AllAreas));
    // That is 0.7 m: 0.5 for half the shelf's width and 0.2 for most of the agent's radius.
    EXPECT_GE(FlatDistance(nearest, Places::Shelf2Center), 0.5f + 0.2f) << "the walkable area reaches into shelf 2";
}

TEST_F(LevelMeshTest, TheMeshIsBuiltOnceForTheLoadAndAgainWhenTheGeometryChanges) {
    Driver.StepFrames(3);
    // Three frames without a change must not add a build.
    EXPECT_EQ(World().BuildCount(), 1) << "loading the level should build one mesh";

    Engine::Node& shelf = *Level->Find("Building/Sales room/Shelf 2");
    Vector3 hit;
    // Shows that the spot is blocked beforehand, so finding it walkable later is due to the
    // rebuild.
    ASSERT_FALSE(NavMesh::SamplePosition(Places::Shelf2Center, hit, 0.25f, NavMesh::AllAreas));
    shelf.SetActive(false);
    Driver.Step();
    EXPECT_EQ(World().BuildCount(), 2) << "disabling an obstacle should rebuild the mesh in the next frame";
    EXPECT_TRUE(NavMesh::SamplePosition(Places::Shelf2Center, hit, 0.25f, NavMesh::AllAreas))
        << "the floor under a removed shelf is not walkable";

    // Enabling and disabling again within one frame leaves the geometry as built: no new mesh,
    // and an agent enabled meanwhile, while a new mesh seemed due, still gets its place.
    shelf.SetActive(true);
    // The shelf was already off when the mesh was last built, so on and off again ends in the same
    // state and the count must stay at 2.
    shelf.SetActive(false);
    Engine::Node& walker = Level->CreateNode("Walker");
    walker.SetPosition(Places::AisleWest);
    const Engine::NavMeshAgent& agent = walker.AddComponent<Engine::NavMeshAgent>();
    Driver.Step();
    EXPECT_EQ(World().BuildCount(), 2);
    EXPECT_TRUE(agent.IsOnNavMesh()) << "an agent enabled while the geometry was toggled was never placed";

    // Unloading the level leaves no mesh.
    Driver.Scenes().Unload(*Level);
    // The scene has been unloaded, so the fixture's pointer must not be used any more.
    Level = nullptr;
    Driver.Step();
    // Without a level the answer is a null pointer and not an empty mesh, so callers have to check
    // for it.
    EXPECT_EQ(World().Mesh(), nullptr);
}

TEST(NavMeshBuilderTests, GeometryWithoutFloorsBuildsNoMesh) {
    // Left as constructed, with no floor added; the builder answers that with null.
    Engine::NavMeshGeometry geometry;
    EXPECT_EQ(Engine::NavMeshBuilder::Build(geometry), nullptr);
}

} // namespace
} // namespace NavigationTests
