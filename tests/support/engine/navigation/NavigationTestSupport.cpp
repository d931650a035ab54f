/*
 * Loads the test level into a headless scene and supplies the agents, arrival check and distance
 * that navigation tests use. SetUp must have run before AddAgent, which creates its nodes in the
 * level made there.
 */
#include "support/engine/navigation/NavigationTestSupport.h"

#include <cfloat>
#include <cmath>

#include "engine/core/Random.h"
#include "engine/scene/Node.h"
#include "engine/serialization/ComponentRegistry.h"
#include "engine/serialization/EngineComponents.h"
#include "engine/serialization/NodeReader.h"

namespace NavigationTests {

namespace {

const Engine::ComponentRegistry& LevelRegistry() {
    static Engine::ComponentRegistry registry;
    Engine::RegisterEngineComponents(registry); // once; later calls do nothing
    return registry;
}

} // namespace

std::string TestLevelPath() { return std::string(GROCER_DATA_DIR) + "/Levels/TestLevel.json"; }

void LoadTestLevel(Engine::Scene& scene) {
    const std::string path = TestLevelPath();
    Engine::NodeReader reader(LevelRegistry());
    reader.ReadScene(scene, Engine::NodeReader::ReadFile(path), path);
}

bool ReportsArrival(const Engine::NavMeshAgent& agent) {
    const float remaining = agent.RemainingDistance();
    // FLT_TRUE_MIN is the smallest positive float, so the slack is practically nil: 0.5 left with
    // a stopping distance of 0.5 counts, 0.51 does not.
    return !agent.PathPending() && std::isfinite(remaining) && remaining - agent.StoppingDistance() <= FLT_TRUE_MIN &&
           agent.PathStatus() == Engine::NavMeshPathStatus::PathComplete;
}

void LevelTest::SetUp() {
    // Seeded before the level loads, so draws from the shared generator repeat from test to test.
    Engine::Random::Shared().Seed(20260101);
    Level = &Driver.Scenes().CreateScene("Level");
    LoadTestLevel(*Level);
}

Engine::NavMeshAgent& LevelTest::AddAgent(const std::string& name, Engine::Vector3 position, float radius) {
    Engine::Node& node = Level->CreateNode(name);
    node.SetPosition(position);
    auto& agent = node.AddComponent<Engine::NavMeshAgent>();
    agent.SetRadius(radius);
    return agent;
}

// Height is ignored: (0, 5, 0) and (3, 0, 4) are 5 apart.
float FlatDistance(Engine::Vector3 a, Engine::Vector3 b) { return std::hypot(a.x - b.x, a.z - b.z); }

} // namespace NavigationTests
