// Debug drawing of the navigation mesh and the agents' paths.
#include <algorithm>

#include "engine/render/DebugDraw.h"
#include "support/engine/navigation/NavigationTestSupport.h"

namespace NavigationTests {
namespace {

using Engine::DebugDraw;
using Engine::Vector3;

class NavDebugDrawTest : public LevelTest {
protected:
    // Both switches are static and outlive the fixture, so they are put back here, debug drawing
    // to off and navigation drawing to on. Otherwise the last case's settings would reach later
    // tests.
    void TearDown() override {
        DebugDraw::SetEnabled(false);
        Engine::NavWorld::SetDebugDraw(true);
    }
};

TEST_F(NavDebugDrawTest, TheMeshAndTheWalkingAgentsPathsAreDrawnWhileBothSwitchesAreOn) {
    struct Case {
        const char* Name;
        bool DebugDrawOn, NavigationOn;
        bool Drawn;
    };
    const Case cases[] = {
        {"both on", true, true, true},
        {"navigation left out", true, false, false},
        {"debug drawing off", false, true, false},
    };
    // One agent serves the whole table and walks on between cases. The case that looks for its
    // path comes first, while it is still near its start.
    Engine::NavMeshAgent& agent = AddAgent("Walker", Places::StreetWest);
    ASSERT_TRUE(agent.SetDestination(Places::Storage));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        DebugDraw::SetEnabled(c.DebugDrawOn);
        Engine::NavWorld::SetDebugDraw(c.NavigationOn);
        // The lines are read after a frame has run with the new switches.
        Driver.Step();
        const auto lines = DebugDraw::Lines();
        if (!c.Drawn) {
            EXPECT_TRUE(lines.empty()) << lines.size() << " lines drawn";
            continue;
        }
        EXPECT_GT(lines.size(), 40u) << "the mesh's edges are missing";
        // The path starts at the agent, just above the floor, and leads on towards the goal.
        const Vector3 at = agent.GetNode().Position();
        // Distances are taken flat, so the small height above the floor does not matter. A line
        // matches if it starts within 0.01 m of the agent and ends nearer the goal than the agent
        // is.
        const bool pathDrawn = std::any_of(lines.begin(), lines.end(), [&](const DebugDraw::LineItem& line) {
            return FlatDistance(line.From, at) < 0.01f &&
                   FlatDistance(line.To, Places::Storage) < FlatDistance(at, Places::Storage);
        });
        EXPECT_TRUE(pathDrawn) << "no line leads from the agent along its path";
    }
}

} // namespace
} // namespace NavigationTests
