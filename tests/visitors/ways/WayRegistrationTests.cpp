/*
 * Checks that the way and animation components can be set up from scene files. One test compares
 * the component registry with the expected field names of each type; the other loads a file with
 * an unknown way type and looks at the error and at the scene left behind. Both register the
 * game's components first, as the lookup by type name depends on it.
 */
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "engine/headless/HeadlessDriver.h"
#include "engine/scene/Scene.h"
#include "engine/serialization/ComponentRegistry.h"
#include "engine/serialization/SceneFileError.h"
#include "engine/serialization/SceneFiles.h"
#include "game/GameComponents.h"
#include "support/TemporaryFolder.h"

namespace {

TEST(WayComponents, AreRegisteredWithTheirDesignerFields) {
    Zelt::RegisterGameComponents();
    struct Case {
        const char* Type;
        std::vector<std::string> Fields;
    };
    // Scene files refer to fields by these names, so a renamed field needs the files changed too.
    // An empty list means the type is registered without fields.
    const Case cases[] = {
        {"StandartWay", {"_points"}},
        {"AdvancedWay", {"_points", "_wayType", "_nextWayData"}},
        {"CachedStandartWay", {"_points"}},
        {"CachedAdvancedWay", {"_points", "_wayType", "_nextWayData"}},
        {"WayGroup", {"_ways"}},
        {"RandomWayGroup", {"_ways"}},
        {"RandomWaySelector", {"_inWay", "_outWays"}},
        {"CachedRandomWaySelector", {"_inWay", "_outWays"}},
        {"SinglePointWay", {"_nextWayData"}},
        {"AdvancedWayGroup", {"_spawnWays", "_endWays"}},
        {"FullVisitorAnimation", {"_animator"}},
        {"SingleVisitorAnimation", {"_animator"}},
        {"VisitorsAnimatorHandler", {}},
        {"Animator",
         {"_parameters", "_walkStepRate", "_walkBounce", "_walkSway", "_runStepRate", "_runBounce", "_runLean",
          "_blendTime"}},
    };
    for (const Case& c : cases) {
        const Engine::ComponentTypeEntry* entry = Engine::ComponentRegistry::Shared().Find(c.Type);
        ASSERT_NE(entry, nullptr) << c.Type << " must be registered";
        std::vector<std::string> names;
        for (const Engine::FieldInfo& field : entry->Fields) {
            names.push_back(field.Name);
        }
        // Compares whole lists, so an extra field or a different order fails as well as a missing
        // one.
        EXPECT_EQ(names, c.Fields) << c.Type;
    }
}

TEST(WayComponents, AWayTypeThatDoesNotExistNamesTheFileAndTheField) {
    Zelt::RegisterGameComponents();
    TestSupport::TemporaryFolder folder;
    const std::string file = (folder / "Street.json").string();
    // The stream is a temporary that closes at the end of this statement, so the text is on disk
    // before the load reads it.
    std::ofstream(file) << R"({"nodes": [{"name": "Ways", "children": [
        {"name": "West in", "components": [{"type": "AdvancedWay", "fields": {"_wayType": "Sideways"}}]}]}]})";
    Engine::HeadlessDriver driver;
    Engine::Scene& scene = driver.Scenes().CreateScene("Street");
    try {
        Engine::SceneFiles::Load(scene, file);
        // Reached only if the load throws nothing. FAIL returns from the test and is not caught
        // below.
        FAIL() << "an unknown way type must be refused";
    } catch (const Engine::SceneFileError& error) {
        EXPECT_EQ(error.Where().File, file);
        // The path is made of the node names from the root down, joined by slashes.
        EXPECT_EQ(error.Where().NodePath, "Ways/West in");
        EXPECT_EQ(error.Where().Field, "_wayType");
        EXPECT_NE(error.Problem().find("Sideways"), std::string::npos) << error.Problem();
    }
    // Even the valid parent node Ways must not remain.
    EXPECT_EQ(scene.RootCount(), 0u) << "a refused file leaves the scene as it was";
}

} // namespace
