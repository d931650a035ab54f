// Paths over the test level: around obstacles, and what an unreachable goal gives.
#include <cmath>

#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshPath.h"
#include "support/engine/navigation/NavigationTestSupport.h"

namespace NavigationTests {
namespace {

using Engine::NavMesh;
using Engine::NavMeshPath;
using Engine::NavMeshPathStatus;
using Engine::Vector3;

struct Footprint {
    float MinX, MaxX, MinZ, MaxZ;
    bool Contains(Vector3 p) const { return p.x > MinX && p.x < MaxX && p.z > MinZ && p.z < MaxZ; }
};

constexpr Footprint Shelf2{-1.5f, -0.5f, -3.5f, 1.5f};

// Whether a segment of the path passes through the footprint (sampled every 2 cm).
bool Crosses(const NavMeshPath& path, const Footprint& footprint) {
    const auto corners = path.Corners();
    for (std::size_t i = 1; i < corners.size(); ++i) {
        const float length = Vector3::Distance(corners[i - 1], corners[i]);
        const int steps = static_cast<int>(length / 0.02f) + 1;
        for (int s = 0; s <= steps; ++s) {
            if (footprint.Contains(
                    Vector3::Lerp(corners[i - 1], corners[i], static_cast<float>(s) / static_cast<float>(steps)))) {
                return true;
            }
        }
    }
    return false;
}

class NavPathTest : public LevelTest {};

TEST_F(NavPathTest, APathGoesAroundAnObstacle) {
    NavMeshPath path;
    ASSERT_TRUE(NavMesh::CalculatePath(Places::AisleWest, Places::AisleEast, NavMesh::AllAreas, path));
    EXPECT_EQ(path.Status(), NavMeshPathStatus::PathComplete);
    ASSERT_GE(path.Corners().size(), 3u) << "a path past shelf 2 needs corners to turn round it";
    EXPECT_LT(FlatDistance(path.Corners().front(), Places::AisleWest), 0.05f);
    EXPECT_LT(FlatDistance(path.Corners().back(), Places::AisleEast), 0.05f);
    EXPECT_FALSE(Crosses(path, Shelf2)) << "the path runs through shelf 2";
    // Round the nearer end of the shelf (z 1.5, 2.5 from the aisles' middle): well over the
    // 4 m straight across.
    EXPECT_GT(path.Length(), 6.0f);
    EXPECT_LT(path.Length(), 9.5f);

    // An agent walks it without entering the shelf.
    Engine::NavMeshAgent& agent = AddAgent("Walker", Places::AisleWest);
    ASSERT_TRUE(agent.SetDestination(Places::AisleEast));
    bool entered = false;
    const bool arrived = RunUntil(
        [&] {
            entered = entered || Shelf2.Contains(agent.GetNode().Position());
            return ReportsArrival(agent);
        },
        10.0);
    EXPECT_TRUE(arrived) << "the agent did not get round shelf 2; it is "
                         << FlatDistance(agent.GetNode().Position(), Places::AisleEast) << " m from the goal";
    EXPECT_FALSE(entered) << "the agent walked through shelf 2";
}

TEST_F(NavPathTest, TheStatusSaysHowFarAPathGets) {
    struct Case {
        const char* Name;
        Vector3 Goal;
        bool Found;
        NavMeshPathStatus Status;
        // The largest distance the path's end may keep from the goal.
        float EndWithin;
    };
    const Case cases[] = {
        {"a goal in the storage room", Places::Storage, true, NavMeshPathStatus::PathComplete, 0.05f},
        {"a goal inside a shelf: the mesh point next to it", Places::Shelf2Center, true,
         NavMeshPathStatus::PathComplete, 1.0f},
        {"a goal on the lawn nothing leads to", Places::Lawn, true, NavMeshPathStatus::PathPartial, 100.0f},
        {"a goal far off the mesh", Places::FarOff, false, NavMeshPathStatus::PathInvalid, 0.0f},
    };
    for (const Case& c : cases) {
        NavMeshPath path;
        const bool found = NavMesh::CalculatePath(Places::StreetAtDoor, c.Goal, NavMesh::AllAreas, path);
        EXPECT_EQ(found, c.Found) << c.Name;
        EXPECT_EQ(path.Status(), c.Status) << c.Name;
        if (!c.Found) {
            EXPECT_TRUE(path.Corners().empty()) << c.Name << ": an invalid path keeps corners";
            continue;
        }
        ASSERT_FALSE(path.Corners().empty()) << c.Name;
        EXPECT_LE(FlatDistance(path.Corners().back(), c.Goal), c.EndWithin) << c.Name;
        if (c.Status == NavMeshPathStatus::PathPartial) {
            // It ends on the reachable side, short of the gap before the lawn.
            EXPECT_LT(path.Corners().back().x, 12.0f) << c.Name << ": a partial path reached the lawn";
        }
    }
}

TEST_F(NavPathTest, AnAgentFollowsAPartialPathAsFarAsItGoes) {
    Engine::NavMeshAgent& agent = AddAgent("Walker", Places::StreetAtDoor);
    ASSERT_TRUE(agent.SetDestination(Places::Lawn)) << "an unreachable goal on the mesh still gives a path";
    EXPECT_EQ(agent.PathStatus(), NavMeshPathStatus::PathPartial);
    const Vector3 end = agent.Destination();
    EXPECT_TRUE(RunUntil([&] { return agent.HasArrived(); }, 15.0)) << "the agent did not walk to the end";
    EXPECT_LT(FlatDistance(agent.GetNode().Position(), end), 0.7f);
    EXPECT_EQ(agent.PathStatus(), NavMeshPathStatus::PathPartial) << "arriving made the partial path complete";
    EXPECT_FALSE(ReportsArrival(agent)) << "a partial path must not read as arrival at the goal";

    // Off the mesh there is nothing to walk to: the agent keeps what it had.
    EXPECT_FALSE(agent.SetDestination(Places::FarOff));
    EXPECT_EQ(agent.PathStatus(), NavMeshPathStatus::PathPartial);
}

} // namespace
} // namespace NavigationTests
