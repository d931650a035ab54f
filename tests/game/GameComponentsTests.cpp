/*
 * Checks that the game's components can be found by name in the shared component registry and that
 * a scene file can build them with their fields filled in. Both tests register the components
 * first, since lookup by name depends on it. One test compares the registered field lists; the
 * other loads a fixture scene through the headless driver and reads what the components leave
 * behind, such as the target frame rate.
 */
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "core/monocache/GlobalUpdate.h"
#include "core/tools/RandomRotation.h"
#include "engine/headless/HeadlessDriver.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Time.h"
#include "engine/serialization/ComponentRegistry.h"
#include "engine/serialization/DataValue.h"
#include "engine/serialization/FieldAccess.h"
#include "engine/serialization/SceneFiles.h"
#include "game/GameComponents.h"
#include "support/engine/serialization/SceneFileTestSupport.h"
#include "time/timer/TimerTicker.h"

namespace {

using Engine::DataValue;

TEST(GameComponents, AreRegisteredWithTheirDesignerFields) {
    Zelt::RegisterGameComponents();
    const Engine::ComponentRegistry& registry = Engine::ComponentRegistry::Shared();
    struct Case {
        const char* Type;
        std::vector<std::string> Fields;
    };
    const Case cases[] = {
        {"TimerTicker", {"_interval"}},
        {"FPSInstaller", {"_countFPS"}},
        {"RandomRotation", {"_step"}},
        {"GlobalUpdate", {}},
        {"StartupDeactivator", {}},
        {"GameFocus", {}},
        {"PauseGame", {}},
    };
    for (const Case& c : cases) {
        const Engine::ComponentTypeEntry* entry = registry.Find(c.Type);
        // This is an assert because the lines below dereference the entry.
        ASSERT_NE(entry, nullptr) << c.Type << " must be registered";
        std::vector<std::string> names;
        for (const Engine::FieldInfo& field : entry->Fields) {
            names.push_back(field.Name);
        }
        // The lists are compared whole, so order and count matter too. An empty list, as for
        // GameFocus, means the type must register no fields.
        EXPECT_EQ(names, c.Fields) << c.Type;
    }
}

TEST(GameComponents, LoadFromASceneFileWithTheirFieldsSetBeforeAwake) {
    Zelt::RegisterGameComponents();
    SceneFileTests::FixtureData data;
    Engine::HeadlessDriver driver;
    Engine::SceneFiles::Register(driver.Scenes(), 1, "Game components", "Scenes/GameComponents.json");
    // No frame is stepped between the load and the expectations, so everything they read must
    // already be done when LoadScene returns.
    Engine::Scene& scene = driver.Scenes().LoadScene(1);

    EXPECT_EQ(Engine::Time::TargetFrameRate(), 30) << "FPSInstaller's Awake must see _countFPS from the file";
    EXPECT_FALSE(scene.Find("Hidden at start")->ActiveSelf()) << "StartupDeactivator must have run";
    Engine::Node& systems = *scene.Find("Systems");
    EXPECT_EQ(systems.GetComponent<Zelt::Time::Timer::TimerTicker>()->Interval(), 0.5f);
    EXPECT_EQ(Zelt::MonoCache::GlobalUpdate::Instance(), systems.GetComponent<Zelt::MonoCache::GlobalUpdate>());
    auto& rotation = *scene.Find("Decorations")->GetComponent<Zelt::Tools::RandomRotation>();
    EXPECT_EQ(Engine::FieldAccess::Get(rotation, "_step"), DataValue(90));
}

} // namespace
