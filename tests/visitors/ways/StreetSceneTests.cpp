/*
 * Runs the street scene from its file without a window, sending visitors from pools along its ways
 * until they are back in those pools. The fixture loads the scene, starts the visitor movement,
 * makes one pool per template and adds its own departure listener to the end ways. Tests take
 * visitors, hand them to the way group or to a restore spot, and step the driver at 60 frames a
 * second until a condition holds or the time is up. The pools' idle count tells when everybody is
 * home.
 */
#include <cmath>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/headless/HeadlessDriver.h"
#include "engine/navigation/NavMeshPath.h"
#include "engine/pool/ObjectPool.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/serialization/SceneFiles.h"
#include "engine/serialization/Template.h"
#include "game/GameComponents.h"
#include "visitors/common/GlobalVisitorMovement.h"
#include "visitors/common/GlobalVisitorMovementGroup.h"
#include "visitors/common/Visitor.h"
#include "visitors/ways/AdvancedWay.h"
#include "visitors/ways/AdvancedWayGroup.h"
#include "visitors/ways/CachedAdvancedWay.h"
#include "visitors/ways/CachedRandomWaySelector.h"
#include "visitors/ways/SinglePointWay.h"

namespace {

using Game::Visitors::Common::GlobalVisitorMovement;
using Game::Visitors::Common::Visitor;
using Game::Ways::AdvancedWay;
using Game::Ways::AdvancedWayGroup;

constexpr const char* ScenePath = "Scenes/Visitors/Street.json";
const char* const Templates[] = {"Visitors/Shopper", "Visitors/TallShopper", "Visitors/Granny", "Visitors/Kid"};
const char* const EndWays[] = {"East out", "East out kerb",  "Side street out",
                               "West out", "East out north", "West out north"};

// The test street with its visitor systems started and a pool per visitor template.
class StreetScene : public ::testing::Test {
protected:
    void SetUp() override {
        // A fixed seed, so choices drawn from the shared generator repeat from run to run.
        Engine::Random::Shared().Seed(7);
        Zelt::RegisterGameComponents();
        Street = &Driver.Scenes().CreateScene("Street");
        {
            // The capture covers the load alone, so later messages cannot slip into LoadLog.
            Engine::LogCapture log;
            Engine::SceneFiles::Load(*Street, ScenePath);
            LoadLog = log.Entries();
        }
        Street->FindFirst<GlobalVisitorMovement>()->Init();
        Streets = Street->FindFirst<AdvancedWayGroup>();
        Engine::Node& holder = Street->CreateNode("Visitor pools");
        for (const char* name : Templates) {
            Pools.push_back(std::make_unique<Engine::ObjectPool>(Engine::Template::Load(name), holder));
        }
        for (const char* name : EndWays) {
            // The loop variable is captured by value because the handler runs long after the loop.
            // The handler is also one of the two listeners the loading test counts on each end
            // way.
            Way(name).VisitorLeft().Add([this, name](Visitor&) { ++Left[name]; });
        }
    }

    template <typename T = AdvancedWay>
    T& Way(const std::string& name) {
        // The name must be that of a node under Ways carrying a T, since both lookups are
        // dereferenced directly.
        return *Street->Find("Ways/" + name)->GetComponent<T>();
    }

    Visitor& Take(std::size_t index) {
        // Taken on the pavement; the way it is given places it where it starts.
        Engine::Node& node = Pools[index % Pools.size()]->Take({-20.0f, 0.0f, -4.0f}, Engine::Quaternion::Identity());
        return *node.GetComponent<Visitor>();
    }

    std::size_t Parked() {
        std::size_t parked = 0;
        for (auto& pool : Pools) {
            parked += pool->AvailableCount();
        }
        return parked;
    }

    template <typename F>
    bool RunUntil(F done, double seconds) {
        // The condition is tested before each step and once more after the last, so 90 seconds
        // means at most 5400 steps and a success on the final one still counts.
        for (int i = 0; i < static_cast<int>(seconds * 60.0) && !done(); ++i) {
            Driver.Step(1.0 / 60.0);
        }
        return done();
    }

    // Declared before the pools, so it is destroyed after them: the node that holds the pooled
    // objects belongs to a scene of this driver.
    Engine::HeadlessDriver Driver;
    Engine::Scene* Street = nullptr;
    AdvancedWayGroup* Streets = nullptr;
    std::vector<Engine::LogEntry> LoadLog;
    std::vector<std::unique_ptr<Engine::ObjectPool>> Pools;
    std::map<std::string, int> Left;
};

TEST_F(StreetScene, LoadsWithEveryWayWiredAndEveryCachedPathComplete) {
    // An entry of any level fails the test, not just errors.
    for (const Engine::LogEntry& entry : LoadLog) {
        ADD_FAILURE() << "loading the street logged: " << entry.Message;
    }
    const auto& eastIn = Way<Game::Ways::CachedAdvancedWay>("East in");
    // Must stop the test on null, as the next line reads the path.
    ASSERT_NE(eastIn.ExitPath(), nullptr);
    EXPECT_EQ(eastIn.ExitPath()->Status(), Engine::NavMeshPathStatus::PathComplete);
    for (const char* name : {"East in", "West out", "North in", "East out north", "West out north"}) {
        const auto& way = Way<Game::Ways::CachedAdvancedWay>(name);
        ASSERT_EQ(way.CachedPaths().Count(), 2u) << name;
        for (int leg = 0; leg < 2; ++leg) {
            EXPECT_EQ(way.CachedPaths().Leg(leg)->Status(), Engine::NavMeshPathStatus::PathComplete)
                << name << " " << leg;
        }
    }
    const auto& crossing = *Street->Find("Ways/North crossing")->GetComponent<Game::Ways::CachedRandomWaySelector>();
    ASSERT_EQ(crossing.Paths().size(), 2u);
    for (const Engine::NavMeshPath& path : crossing.Paths()) {
        EXPECT_EQ(path.Status(), Engine::NavMeshPathStatus::PathComplete);
    }
    for (const char* name : EndWays) {
        // One listener is the fixture's own tally, so a count of 1 would mean nothing in the scene
        // watches this way.
        EXPECT_GE(Way(name).VisitorLeft().Count(), 2u) << name << " must be watched by the streets' despawn";
    }
}

TEST_F(StreetScene, EveryVisitorSentWalksToAnEndOfTheStreetsAndGoesHome) {
    constexpr int Visitors = 30;
    for (int i = 0; i < Visitors; ++i) {
        Streets->AddVisitor(Take(static_cast<std::size_t>(i)));
        // Sending takes 30 times 0.4, or 12 seconds. The wait below needs 30 different objects
        // idle together, so no visitor may get home and be taken again within that time.
        Driver.RunFor(0.4);
    }
    ASSERT_TRUE(RunUntil([&] { return Parked() == Visitors; }, 90.0))
        << Parked() << " of " << Visitors << " visitors went home";
    int left = 0;
    for (const auto& [way, count] : Left) {
        left += count;
    }
    // Catches double departures as well as missing ones: a visitor let go by two end ways would
    // make the sum 31.
    EXPECT_EQ(left, Visitors);
    // The spawns, the west crossing's two choices (on through the way group, or up the side
    // street) and the north crossing's two all saw visitors.
    for (const char* way : {"Side street out", "West out", "East out north", "West out north"}) {
        EXPECT_GT(Left[way], 0) << "nobody left by " << way;
    }
    EXPECT_GT(Left["East out"] + Left["East out kerb"], 0) << "nobody went on east";
    // Going home must also take a visitor out of the global movement, whichever of the two groups
    // it was in.
    EXPECT_EQ(Street->FindFirst<GlobalVisitorMovement>()->FirstGroup()->Count() +
                  Street->FindFirst<GlobalVisitorMovement>()->SecondGroup()->Count(),
              0u);
}

TEST_F(StreetScene, RestoredVisitorsAppearAtTheirSpotsAndWalkOnToTheEnds) {
    Engine::Node& spots = *Street->Find("Restore spots");
    ASSERT_EQ(spots.ChildCount(), 5u);
    // Five spots share four pools, so the last one takes a second visitor from the first pool.
    for (std::size_t i = 0; i < spots.ChildCount(); ++i) {
        Engine::Node& spot = spots.Child(i);
        Visitor& visitor = Take(i);
        spot.GetComponent<Game::Ways::SinglePointWay>()->LoadVisitor(visitor);
        // Read before any step, so LoadVisitor itself must have placed the visitor. Height is left
        // out of the distance.
        const Engine::Vector3 offset = visitor.GetNode().Position() - spot.Position();
        EXPECT_LT(std::hypot(offset.x, offset.z), 0.01f) << spot.Name();
        EXPECT_LT(Engine::Quaternion::Angle(visitor.GetNode().Rotation(), spot.Rotation()), 0.5f) << spot.Name();
    }
    ASSERT_TRUE(RunUntil([&] { return Parked() == spots.ChildCount(); }, 60.0));
}

} // namespace
