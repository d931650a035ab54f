#pragma once

#include <string>

#include "engine/headless/HeadlessDriver.h"
#include "engine/math/Vector3.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavWorld.h"
#include "engine/scene/Scene.h"
#include "gtest/gtest.h"

namespace NavigationTests {

// Places of data/Levels/TestLevel.json: a street in front of a building whose door (x -1.5 to
// 1.5) opens at z = -8 on a sales room with three shelves (x -5.5..-4.5, -1.5..-0.5, 2.5..3.5;
// z -3.5..1.5) and a checkout; behind a partition at z = 4 with a door at x 5..7.5 lies a storage
// room; a lawn (x 12..18, z 0..6) stands apart from everything.
namespace Places {
constexpr Engine::Vector3 StreetWest{-8.0f, 0.0f, -12.0f};
constexpr Engine::Vector3 StreetEast{8.0f, 0.0f, -12.0f};
constexpr Engine::Vector3 StreetAtDoor{0.0f, 0.0f, -12.0f};
constexpr Engine::Vector3 InsideDoor{0.0f, 0.0f, -5.0f};
constexpr Engine::Vector3 AisleWest{-3.0f, 0.0f, -1.0f}; // between shelves 1 and 2
constexpr Engine::Vector3 AisleEast{1.0f, 0.0f, -1.0f};  // between shelves 2 and 3
constexpr Engine::Vector3 Shelf2Center{-1.0f, 0.0f, -1.0f};
constexpr Engine::Vector3 Storage{-3.0f, 0.0f, 5.0f};
constexpr Engine::Vector3 Lawn{15.0f, 0.0f, 3.0f};
constexpr Engine::Vector3 FarOff{0.0f, 0.0f, 40.0f};
} // namespace Places

std::string TestLevelPath();
// Loads the test level into the scene (with the navigation components and the shapes it shows).
void LoadTestLevel(Engine::Scene& scene);

// The same condition the visitors' movement uses for arrival: no path pending, a finite
// remaining distance within the stopping distance, a complete path.
bool ReportsArrival(const Engine::NavMeshAgent& agent);

// A headless runtime with the test level loaded.
class LevelTest : public ::testing::Test {
protected:
    void SetUp() override;

    Engine::NavMeshAgent& AddAgent(const std::string& name, Engine::Vector3 position, float radius = 0.3f);
    // Steps frames of 1/60 s until `done` holds or `seconds` have passed; true if it held.
    template <typename F>
    bool RunUntil(F done, double seconds) {
        const int frames = static_cast<int>(seconds * 60.0);
        for (int i = 0; i < frames; ++i) {
            if (done()) {
                return true;
            }
            Driver.Step(1.0 / 60.0);
        }
        return done();
    }
    Engine::NavWorld& World() { return *Engine::NavWorld::Current(); }

    Engine::HeadlessDriver Driver;
    Engine::Scene* Level = nullptr;
};

// The flat distance (x, z) between two points.
float FlatDistance(Engine::Vector3 a, Engine::Vector3 b);

} // namespace NavigationTests
