// Agents walking the test level: arrival, parking, enabling, stopping, precomputed paths and
// each other.
#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshPath.h"
#include "engine/scene/Node.h"
#include "support/engine/navigation/NavigationTestSupport.h"

namespace NavigationTests {
namespace {

using Engine::NavMesh;
using Engine::NavMeshAgent;
using Engine::NavMeshPath;
using Engine::NavMeshPathStatus;
using Engine::Vector3;

class NavAgentTest : public LevelTest {};

Vector3 PositionOf(const NavMeshAgent& agent) { return agent.GetNode().Position(); }

TEST_F(NavAgentTest, ArrivalIsReportedByTheRemainingDistanceWithinTheStoppingDistance) {
    struct Case {
        const char* Name;
        float StoppingDistance;
        // Another agent already stands on the goal.
        bool GoalTaken;
        // Where the arriving agent may stand, from the goal.
        float NearestAllowed, FarthestAllowed;
        // The agent stands on the goal already, as one placed at its spot does.
        bool StartsOnGoal = false;
    };
    // The bounds are flat distances from the goal. With a stopping distance of 1.5 the walker must
    // halt between 1.2 and 1.55 m away, neither running on to the goal nor stopping early. On a
    // taken goal it has to end 0.4 to 0.8 m off, beside the other agent.
    const Case cases[] = {
        {"onto the goal", 0.0f, false, 0.0f, NavMeshAgent::ArrivalTolerance + 0.02f},
        {"within a stopping distance", 1.5f, false, 1.2f, 1.55f},
        {"to a goal another agent stands on", 0.0f, true, 0.4f, 0.8f},
        {"to where it stands", 0.0f, false, 0.0f, 0.02f, true},
    };
    const Vector3 goal{-3.0f, 0.0f, -5.0f};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        NavMeshAgent* blocker = nullptr;
        if (c.GoalTaken) {
            blocker = &AddAgent("Blocker", goal);
            // The blocker is sent to the place it already stands on, so it counts as an agent that
            // has arrived and not as one without a destination.
            ASSERT_TRUE(blocker->SetDestination(goal));
            Driver.StepFrames(5);
            ASSERT_TRUE(blocker->HasArrived());
        }
        NavMeshAgent& agent = AddAgent("Walker", c.StartsOnGoal ? goal : Places::StreetAtDoor);
        agent.SetStoppingDistance(c.StoppingDistance);
        ASSERT_TRUE(agent.SetDestination(goal));
        // No frame runs between SetDestination and these checks, so the remaining distance must be
        // right at once. A value left over from before the call could report an arrival that has
        // not happened.
        if (c.StartsOnGoal) {
            EXPECT_TRUE(ReportsArrival(agent)) << "an agent on its goal does not report arrival at once";
        } else {
            EXPECT_FALSE(ReportsArrival(agent)) << "reported arrival before walking";
            EXPECT_GT(agent.RemainingDistance(), 7.0f);
        }
        ASSERT_TRUE(RunUntil([&] { return ReportsArrival(agent); }, 15.0))
            << "no arrival; the agent stands " << FlatDistance(PositionOf(agent), goal) << " m from the goal, "
            << agent.RemainingDistance() << " m remaining";
        const float distance = FlatDistance(PositionOf(agent), goal);
        EXPECT_GE(distance, c.NearestAllowed);
        EXPECT_LE(distance, c.FarthestAllowed);
        // For the rows with stopping distance 0 this asks for a remaining distance of 0, even for
        // the walker held off 0.4 m or more by the blocker. Once arrived, the value is therefore
        // not simply the distance to the goal.
        EXPECT_LE(agent.RemainingDistance(), c.StoppingDistance);
        // Arrived, the agent stands still and keeps reporting it.
        const Vector3 arrivedAt = PositionOf(agent);
        Driver.StepFrames(60);
        EXPECT_TRUE(ReportsArrival(agent));
        EXPECT_LT(FlatDistance(PositionOf(agent), arrivedAt), 0.05f) << "the agent moved on after arriving";
        if (blocker != nullptr) {
            EXPECT_LT(FlatDistance(PositionOf(*blocker), goal), 0.2f)
                << "the newcomer pushed the agent on the goal away";
            Engine::DestroyImmediate(blocker->GetNode());
        }
        // The cases share one level and one goal, so both agents must be gone before the next
        // case; one left behind would turn a free goal into a taken one.
        Engine::DestroyImmediate(agent.GetNode());
    }
}

TEST_F(NavAgentTest, AgentsSentToOneSpotAllArriveAndNoneIsLeftWaiting) {
    // A queue's worth of agents all told to go to the same point: they cannot all stand there,
    // and each must still come to rest reporting arrival, also the ones held off behind the
    // first ring where a wall leaves them no way round.
    struct Case {
        const char* name;
        Vector3 goal;
        int count;
    };
    const Case cases[] = {{"open floor", {6.0f, 0.0f, -3.0f}, 5}, {"by the storage wall", {-2.9f, 0.0f, 5.5f}, 8}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<NavMeshAgent*> agents;
        // The agents start 2 m apart on the line z = -12: five of them stand from x = -7 to 1,
        // eight from x = -7 to 7.
        for (int i = 0; i < c.count; ++i) {
            NavMeshAgent& agent = AddAgent(std::string(c.name) + " " + std::to_string(i),
                                           {-7.0f + 2.0f * static_cast<float>(i), 0.0f, -12.0f});
            ASSERT_TRUE(agent.SetDestination(c.goal));
            agents.push_back(&agent);
        }
        // The result is kept and checked after the loop below, so a timeout first names the agents
        // still walking and how far off they are.
        const bool all = RunUntil(
            [&] { return std::all_of(agents.begin(), agents.end(), [](auto* a) { return ReportsArrival(*a); }); },
            30.0);
        for (NavMeshAgent* agent : agents) {
            EXPECT_TRUE(ReportsArrival(*agent)) << agent->GetNode().Name() << " still walks, "
                                                << FlatDistance(PositionOf(*agent), c.goal) << " m from the goal";
            Engine::Destroy(agent->GetNode());
        }
        EXPECT_TRUE(all);
        // Runs a frame between the Destroy calls and the agents of the next case.
        Driver.Step(1.0 / 60.0);
    }
}

TEST_F(NavAgentTest, AQueueWhoseSpotsAreCloserThanTheAgentsMovesUpWithoutStalling) {
    // Queue spots 0.5 m apart, nearer than two agents' radii: each agent stops short of its spot,
    // against the one in front. As the visitors' movement does, an agent that reports arrival is
    // stopped, and moving up is a new destination and going on.
    constexpr int Count = 4;
    // Place 0 is the front at x = -6 and the queue grows towards +x, so place 3 is at x = -4.5.
    auto spot = [](int place) { return Vector3{-6.0f + 0.5f * static_cast<float>(place), 0.0f, -5.0f}; };
    std::vector<NavMeshAgent*> agents;
    std::vector<int> places;
    // The place is noted first because the failure messages measure from it. The new destination
    // is set before the agent is released, so it does not start off towards the old one. A failed
    // ASSERT in here leaves just the lambda, not the test.
    auto send = [&](int i, int place) {
        places[static_cast<std::size_t>(i)] = place;
        ASSERT_TRUE(agents[static_cast<std::size_t>(i)]->SetDestination(spot(place)));
        agents[static_cast<std::size_t>(i)]->SetStopped(false);
    };
    // The loop stops each agent as it arrives; true once all have.
    auto allArrive = [&] {
        return RunUntil(
            [&] {
                // There is no early exit: an agent behind one that still walks must be stopped in
                // the same pass. Stopped agents are asked again on later passes, so they have to
                // go on reporting arrival or the result would never become true.
                bool all = true;
                for (NavMeshAgent* agent : agents) {
                    if (ReportsArrival(*agent)) {
                        agent->SetStopped(true);
                    } else {
                        all = false;
                    }
                }
                return all;
            },
            20.0);
    };
    for (int i = 0; i < Count; ++i) {
        agents.push_back(
            &AddAgent("Visitor " + std::to_string(i), {-6.0f + 1.5f * static_cast<float>(i), 0.0f, -12.0f}));
        // Must come before send, which writes to places[i] and needs the entry to exist.
        places.push_back(i);
        send(i, i);
    }
    // The queue has 4, 3, 2 and then 1 agents. In the last round the erase empties both lists and
    // the loop that moves the others up does nothing.
    for (int round = 0; round < Count; ++round) {
        SCOPED_TRACE("with " + std::to_string(Count - round) + " in the queue");
        const bool arrived = allArrive();
        for (std::size_t i = 0; i < agents.size(); ++i) {
            EXPECT_TRUE(ReportsArrival(*agents[i]))
                << agents[i]->GetNode().Name() << " is stuck " << FlatDistance(PositionOf(*agents[i]), spot(places[i]))
                << " m from its spot";
        }
        ASSERT_TRUE(arrived);
        // The front one is served and leaves; the others move up a spot.
        send(0, 20);
        // Place 20 lies at x = 4, well clear of the queue. While the front agent walks off for
        // these frames the others remain stopped, and they are sent on after it is gone.
        Driver.StepFrames(30);
        Engine::DestroyImmediate(agents.front()->GetNode());
        // Both lists lose their front entry together, since agents[i] and places[i] belong to the
        // same visitor.
        agents.erase(agents.begin());
        places.erase(places.begin());
        for (std::size_t i = 0; i < agents.size(); ++i) {
            // After the first erase the places are 1, 2, 3 and become 0, 1, 2, so the new front
            // agent gets the front spot.
            send(static_cast<int>(i), places[i] - 1);
        }
    }
}

TEST_F(NavAgentTest, DisablingAndEnablingPutsTheAgentWhereItsNodeIsThen) {
    struct Case {
        const char* Name;
        Vector3 NodeAt;
        // Where the agent should stand once enabled: on the mesh next to the node.
        float WithinFlat;
    };
    // Above the street only the height has to change, so 0.01 m sideways is allowed. The middle of
    // a shelf has no mesh, and the agent may be put up to 1 m away from it.
    const Case cases[] = {
        {"on the street, above the ground", {5.0f, 2.0f, -12.0f}, 0.01f},
        {"inside a shelf", Places::Shelf2Center, 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        NavMeshAgent& agent = AddAgent("Walker", Places::StreetWest);
        ASSERT_TRUE(agent.SetDestination(Places::Storage));
        // Lets the agent get under way, so that disabling it has a path to drop.
        Driver.StepFrames(30);
        agent.SetEnabled(false);
        EXPECT_FALSE(agent.HasPath()) << "disabling keeps the path";
        // The node is moved while the agent is off. Enabling must start from this position and not
        // from where the agent was when it was disabled.
        agent.GetNode().SetPosition(c.NodeAt);
        agent.SetEnabled(true);
        // Read without a frame in between: SetEnabled(true) itself has to place the node.
        const Vector3 placed = PositionOf(agent);
        EXPECT_TRUE(agent.IsOnNavMesh());
        EXPECT_LE(FlatDistance(placed, c.NodeAt), c.WithinFlat);
        EXPECT_NEAR(placed.y, 0.0f, 0.15f) << "the node was not put onto the floor";
        Vector3 onMesh;
        // The tiny search radius makes this a test of the spot itself; a larger one would also
        // accept a place just beside the mesh.
        EXPECT_TRUE(NavMesh::SamplePosition(placed, onMesh, 0.01f, NavMesh::AllAreas)) << "placed off the mesh";
        EXPECT_FALSE(agent.HasPath());
        // It walks on from there.
        ASSERT_TRUE(agent.SetDestination(Places::StreetEast));
        Driver.StepFrames(30);
        EXPECT_GT(FlatDistance(PositionOf(agent), placed), 0.5f) << "the agent did not start from its new place";
        // The check before shows that it moved, this one that it moved towards the new goal.
        EXPECT_LT(FlatDistance(PositionOf(agent), Places::StreetEast), FlatDistance(placed, Places::StreetEast));
        Engine::DestroyImmediate(agent.GetNode());
    }

    // Far from every floor the agent cannot be placed, and says so when asked to walk.
    Engine::LogCapture log;
    NavMeshAgent& lost = AddAgent("Lost", Places::FarOff);
    EXPECT_FALSE(lost.IsOnNavMesh());
    EXPECT_FALSE(lost.SetDestination(Places::StreetEast));
    EXPECT_FALSE(log.Errors().empty()) << "SetDestination on an agent off the mesh failed silently";
}

TEST_F(NavAgentTest, TwoAgentsCrossWithoutOverlappingForLong) {
    struct Case {
        const char* Name;
        Vector3 A, B;
    };
    // The two agents swap places, so they have to pass each other on the way, once in the street
    // and once in the door.
    const Case cases[] = {
        {"along the street", Places::StreetWest, Places::StreetEast},
        {"through the door", Places::StreetAtDoor, Places::InsideDoor},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        NavMeshAgent& a = AddAgent("A", c.A);
        NavMeshAgent& b = AddAgent("B", c.B);
        ASSERT_TRUE(a.SetDestination(c.B));
        ASSERT_TRUE(b.SetDestination(c.A));
        const float touching = a.Radius() + b.Radius();
        int overlappingFrames = 0;
        // Infinity lets the first measured distance replace it.
        float closest = std::numeric_limits<float>::infinity();
        const bool crossed = RunUntil(
            [&] {
                // The predicate measures before it answers, so the figures cover the whole
                // crossing up to the moment both have arrived.
                const float distance = FlatDistance(PositionOf(a), PositionOf(b));
                closest = std::min(closest, distance);
                // A frame counts when the agents are more than 0.05 m closer than the sum of their
                // radii. With a sum of 0.6, for example, that would be below 0.55, and the closest
                // approach would have to stay above 0.3.
                overlappingFrames += distance < touching - 0.05f ? 1 : 0;
                return ReportsArrival(a) && ReportsArrival(b);
            },
            20.0);
        EXPECT_TRUE(crossed) << "A is " << FlatDistance(PositionOf(a), c.B) << " m and B "
                             << FlatDistance(PositionOf(b), c.A) << " m from their goals";
        EXPECT_LE(overlappingFrames, 12) << "the agents overlapped for " << overlappingFrames << " frames";
        EXPECT_GT(closest, touching * 0.5f) << "the agents walked into each other";
        Engine::DestroyImmediate(a.GetNode());
        Engine::DestroyImmediate(b.GetNode());
    }
}

TEST_F(NavAgentTest, AStoppedAgentStandsAndKeepsItsPath) {
    NavMeshAgent& agent = AddAgent("Walker", Places::StreetWest);
    ASSERT_TRUE(agent.SetDestination(Places::StreetEast));
    Driver.StepFrames(30);
    agent.SetStopped(true);
    // Taken right after the stop with no frame between, so an agent that glides on by more than
    // 0.01 m fails.
    const Vector3 stoppedAt = PositionOf(agent);
    Driver.StepFrames(30);
    EXPECT_LT(FlatDistance(PositionOf(agent), stoppedAt), 0.01f) << "a stopped agent walked on";
    EXPECT_EQ(agent.Velocity(), Vector3::Zero());
    EXPECT_TRUE(agent.HasPath());
    // The way along the street is straight, so the rest of the path can be compared with the flat
    // distance to its end.
    EXPECT_NEAR(agent.RemainingDistance(), FlatDistance(stoppedAt, Places::StreetEast), 0.1f);
    // Standing still is not enough to report arrival; the agent still has most of its way to go.
    EXPECT_FALSE(ReportsArrival(agent));

    // No new destination is set here: the path kept during the stop must be enough to finish the
    // walk.
    agent.SetStopped(false);
    EXPECT_TRUE(RunUntil([&] { return ReportsArrival(agent); }, 10.0))
        << "the agent did not go on after being unstopped";
}

TEST_F(NavAgentTest, APrecomputedPathIsFollowedWithItsStatus) {
    struct Case {
        const char* Name;
        Vector3 From, To;
        NavMeshPathStatus Status;
        // The mesh is rebuilt between computing and following the path.
        bool NewMesh;
    };
    // The lawn cannot be reached from the street, so that path is partial and ends short of To.
    // This is why the checks below measure from the path's last corner and not from the requested
    // point.
    const Case cases[] = {
        {"a complete path", Places::StreetWest, Places::Storage, NavMeshPathStatus::PathComplete, false},
        {"a partial path", Places::StreetWest, Places::Lawn, NavMeshPathStatus::PathPartial, false},
        {"a path of an older mesh", Places::StreetWest, Places::Storage, NavMeshPathStatus::PathComplete, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        NavMeshPath path;
        ASSERT_TRUE(NavMesh::CalculatePath(c.From, c.To, NavMesh::AllAreas, path));
        ASSERT_EQ(path.Status(), c.Status);
        if (c.NewMesh) {
            // Removing an obstacle and stepping a frame rebuilds the mesh, so the path computed
            // above belongs to the mesh before it.
            Level->Find("Building/Sales room/Checkout")->SetActive(false);
            Driver.Step();
        }
        // The agent stands a little beside the path's start, as one that parked there would.
        NavMeshAgent& agent = AddAgent("Walker", c.From + Vector3{0.4f, 0.0f, 0.3f});
        // The offset of 0.4 and 0.3 puts the agent 0.5 m from the point the path was computed
        // from, and SetPath has to accept that.
        ASSERT_TRUE(agent.SetPath(path));
        EXPECT_EQ(agent.PathStatus(), c.Status);
        EXPECT_LT(FlatDistance(agent.Destination(), path.Corners().back()), 0.05f);
        EXPECT_TRUE(RunUntil([&] { return agent.HasArrived(); }, 25.0))
            << "the agent stopped " << FlatDistance(PositionOf(agent), path.Corners().back()) << " m short";
        EXPECT_LT(FlatDistance(PositionOf(agent), path.Corners().back()), 0.7f);
        // Asked again after the walk: reaching the end of a partial path does not turn it into a
        // complete one.
        EXPECT_EQ(agent.PathStatus(), c.Status);
        Engine::DestroyImmediate(agent.GetNode());
        // Restores the level for the next case; where the checkout was not switched off this
        // changes nothing.
        Level->Find("Building/Sales room/Checkout")->SetActive(true);
    }

    NavMeshAgent& agent = AddAgent("Walker", Places::StreetWest);
    // A default-constructed path leads nowhere. SetPath refuses it with false, and the agent stays
    // without a path.
    EXPECT_FALSE(agent.SetPath(NavMeshPath())) << "an empty path was taken";
    EXPECT_FALSE(agent.HasPath());
}

TEST_F(NavAgentTest, AgentsKeepTheirDestinationsWhenTheirNodeIsMovedOrTheMeshIsRebuilt) {
    NavMeshAgent& moved = AddAgent("Moved", Places::StreetWest);
    NavMeshAgent& rebuilt = AddAgent("Rebuilt", Places::StreetAtDoor);
    ASSERT_TRUE(moved.SetDestination(Places::StreetEast));
    ASSERT_TRUE(rebuilt.SetDestination(Places::AisleEast));
    Driver.StepFrames(20);
    // Other code moves one node; an obstacle goes, so the mesh is built anew under both.
    moved.GetNode().SetPosition({0.0f, 0.0f, -14.0f});
    Level->Find("Building/Sales room/Shelf 3")->SetActive(false);
    Driver.Step();
    // One build for loading the level and one for the removed shelf.
    EXPECT_EQ(World().BuildCount(), 2);
    EXPECT_LT(FlatDistance(PositionOf(moved), {0.0f, 0.0f, -14.0f}), 0.2f) << "the moved agent went back";
    // Neither agent was given a new destination after the changes, so the arrivals below depend on
    // what they kept.
    EXPECT_TRUE(moved.HasPath());
    EXPECT_TRUE(rebuilt.HasPath());
    EXPECT_TRUE(RunUntil([&] { return ReportsArrival(moved) && ReportsArrival(rebuilt); }, 15.0));
    EXPECT_LT(FlatDistance(PositionOf(moved), Places::StreetEast), 0.2f);
    EXPECT_LT(FlatDistance(PositionOf(rebuilt), Places::AisleEast), 0.2f);
}

TEST_F(NavAgentTest, WarpAndResetPathDropThePath) {
    NavMeshAgent& agent = AddAgent("Walker", Places::StreetWest);
    // Infinity exceeds any finite stopping distance, so an agent without a path cannot pass for
    // one that has arrived.
    EXPECT_TRUE(std::isinf(agent.RemainingDistance())) << "an agent without a path knows a remaining distance";
    EXPECT_EQ(agent.PathStatus(), NavMeshPathStatus::PathInvalid);
    ASSERT_TRUE(agent.SetDestination(Places::StreetEast));
    EXPECT_NEAR(agent.RemainingDistance(), 16.0f, 0.2f);
    ASSERT_TRUE(agent.Warp(Places::Storage));
    EXPECT_LT(FlatDistance(PositionOf(agent), Places::Storage), 0.01f);
    EXPECT_FALSE(agent.HasPath());
    // A warp to a place without mesh nearby returns false and must leave the agent where the
    // successful one put it.
    EXPECT_FALSE(agent.Warp(Places::FarOff));
    EXPECT_LT(FlatDistance(PositionOf(agent), Places::Storage), 0.01f) << "a failed warp moved the agent";
    ASSERT_TRUE(agent.SetDestination(Places::InsideDoor));
    agent.ResetPath();
    EXPECT_FALSE(agent.HasPath());
    // The destination was set just before the reset; had any of it survived, these frames would
    // carry the agent away from the storage room.
    Driver.StepFrames(60);
    EXPECT_LT(FlatDistance(PositionOf(agent), Places::Storage), 0.3f) << "the agent walked on without a path";
}

} // namespace
} // namespace NavigationTests
