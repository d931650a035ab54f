/*
 * Walks visitors between places of the test level to pin down when a movement's callback runs: an
 * arrival or a Stop runs it once, while SilentStop drops it. The tests also watch what a stop does
 * to the agent, to the moving flag and to the two global groups, where a visitor is counted while
 * it walks. The rest cover a ready-made path, placing a visitor directly and the spread of speeds.
 */
#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshPath.h"
#include "engine/scene/Node.h"
#include "support/visitors/VisitorLevelTest.h"
#include "visitors/common/GlobalVisitorMovement.h"
#include "visitors/common/GlobalVisitorMovementGroup.h"
#include "visitors/common/Visitor.h"
#include "visitors/common/VisitorMovement.h"

namespace {

using NavigationTests::FlatDistance;
namespace Places = NavigationTests::Places;

class VisitorMovementTest : public VisitorTests::VisitorLevelTest {};

TEST_F(VisitorMovementTest, AWalkThroughTheDoorCallsBackOnceOnArrival) {
    auto& visitor = AddVisitor("Shopper", Places::StreetAtDoor);
    auto& movement = *visitor.Movement();
    int arrivals = 0;
    movement.Move(Places::AisleWest, {movement, [&arrivals] { ++arrivals; }});
    EXPECT_TRUE(movement.IsMoving());

    ASSERT_TRUE(RunUntil([&] { return arrivals > 0; }, 20.0)) << "the visitor never arrived";
    EXPECT_LT(FlatDistance(visitor.GetNode().Position(), Places::AisleWest), 0.6f);
    EXPECT_TRUE(movement.Agent()->IsStopped()) << "an arrived visitor must stand";
    // A condition that is never true makes this a plain wait of half a second, in which a second
    // report would raise the count to 2.
    RunUntil([] { return false; }, 0.5);
    EXPECT_EQ(arrivals, 1) << "the arrival must be reported once";
}

} // namespace

namespace {

using Game::Visitors::Common::Visitor;
using Game::Visitors::Common::VisitorMovement;

class VisitorMovementStops : public VisitorTests::VisitorLevelTest {};

TEST_F(VisitorMovementStops, StopUsesTheCallbackUpAndLeavesTheMovementMarkedAsMoving) {
    auto& visitor = AddVisitor("Shopper", Places::StreetWest);
    VisitorMovement& movement = *visitor.Movement();
    int calls = 0;
    movement.Move(Places::StreetEast, {movement, [&calls] { ++calls; }});
    // Which group the movement joins doesn't matter here, so the two counts are added: 1 while it
    // walks, 0 after the stop.
    EXPECT_EQ(Global->FirstGroup()->Count() + Global->SecondGroup()->Count(), 1u);
    movement.Stop();
    movement.Stop();
    EXPECT_EQ(calls, 1) << "a second Stop runs nothing";
    // IsMoving therefore can't tell a walking visitor from one halted by Stop; the agent's
    // IsStopped can.
    EXPECT_TRUE(movement.IsMoving()) << "only SilentStop and Destroy clear IsMoving";
    EXPECT_TRUE(movement.Agent()->IsStopped());
    EXPECT_EQ(Global->FirstGroup()->Count() + Global->SecondGroup()->Count(), 0u);
}

TEST_F(VisitorMovementStops, SilentStopForgetsTheCallbackAndIdles) {
    auto& visitor = AddVisitor("Shopper", Places::StreetWest);
    VisitorMovement& movement = *visitor.Movement();
    int calls = 0;
    movement.Move(Places::StreetEast, {movement, [&calls] { ++calls; }});
    Driver.StepFrames(10);
    movement.SilentStop();
    EXPECT_FALSE(movement.IsMoving());
    EXPECT_EQ(Global->FirstGroup()->Count() + Global->SecondGroup()->Count(), 0u);
    // Stop would run a callback that was still held, so a count of 0 shows that SilentStop dropped
    // it rather than put it off.
    movement.Stop();
    Driver.RunFor(1.0);
    EXPECT_EQ(calls, 0);
    // Taken a full second after the stop, so any distance covered while coming to rest isn't
    // counted as drift.
    const Engine::Vector3 stood = visitor.GetNode().Position();
    Driver.RunFor(0.5);
    EXPECT_LT(FlatDistance(visitor.GetNode().Position(), stood), 0.05f) << "a stopped agent stands";
}

TEST_F(VisitorMovementStops, ACallbackThatStartsTheNextLegGivesTheMovementItsNextCallback) {
    auto& visitor = AddVisitor("Shopper", Places::StreetWest);
    VisitorMovement& movement = *visitor.Movement();
    std::vector<int> legs;
    const auto second = [&legs] { legs.push_back(2); };
    // The callback starts the next leg from inside itself, so the movement must let go of a
    // callback before it runs it. Clearing it afterwards would wipe out the one just handed over,
    // and legs would stay at {1}.
    movement.Move(Places::StreetAtDoor, {movement, [&] {
                                             legs.push_back(1);
                                             movement.Move(Places::StreetEast, {movement, second});
                                         }});
    ASSERT_TRUE(RunUntil([&] { return legs.size() == 2; }, 20.0));
    EXPECT_EQ(legs, (std::vector<int>{1, 2}));
    EXPECT_LT(FlatDistance(visitor.GetNode().Position(), Places::StreetEast), 0.6f);
}

TEST_F(VisitorMovementStops, APrecomputedPathIsFollowedToItsEnd) {
    auto& visitor = AddVisitor("Shopper", Places::StreetAtDoor);
    Engine::NavMeshPath path;
    // The path begins where the agent stands now, so the visitor must still be there when Move
    // receives it.
    ASSERT_TRUE(visitor.Movement()->Agent()->CalculatePath(Places::AisleEast, path));
    int calls = 0;
    visitor.Movement()->Move(path, {visitor, [&calls] { ++calls; }});
    ASSERT_TRUE(RunUntil([&] { return calls > 0; }, 20.0));
    EXPECT_LT(FlatDistance(visitor.GetNode().Position(), Places::AisleEast), 0.6f);
}

TEST_F(VisitorMovementStops, SetPositionPlacesTheVisitorWithItsAgentOnOrOff) {
    auto& visitor = AddVisitor("Shopper", Places::StreetWest);
    VisitorMovement& movement = *visitor.Movement();
    const Engine::Quaternion facing = Engine::Quaternion::Euler(0.0f, 180.0f, 0.0f);
    movement.SetPosition(Places::AisleWest, facing, false);
    EXPECT_FALSE(movement.Agent()->IsEnabled());
    // With its agent off the visitor must be at exactly the given point. With the agent on,
    // further down, the place is checked after a frame and only to within 0.05 on the ground.
    EXPECT_EQ(visitor.GetNode().Position(), Places::AisleWest);
    EXPECT_LT(Engine::Quaternion::Angle(visitor.GetNode().Rotation(), facing), 0.01f);

    // The agent is off at this point, so the call must both move the visitor and start the agent
    // there; an agent that resumed at its old place would pull the visitor away from Storage.
    movement.SetPosition(Places::Storage, Engine::Quaternion::Identity(), true);
    EXPECT_TRUE(movement.Agent()->IsEnabled());
    Driver.Step();
    EXPECT_TRUE(movement.Agent()->IsOnNavMesh());
    EXPECT_LT(FlatDistance(visitor.GetNode().Position(), Places::Storage), 0.05f)
        << "the agent starts where it was put";
}

TEST_F(VisitorMovementStops, VisitorsOfOneDesignWalkWithinATenthOfItsSpeed) {
    float slowest = Speed;
    float fastest = Speed;
    for (int i = 0; i < 40; ++i) {
        const float speed = AddVisitor("Walker " + std::to_string(i), Places::StreetWest).Movement()->Agent()->Speed();
        slowest = std::min(slowest, speed);
        fastest = std::max(fastest, speed);
    }
    // The tenth is an absolute 0.1 either way, not ten percent, and 1e-6 allows for float
    // rounding. Speeds may thus lie up to 0.2 apart, and the last check asks the forty draws to
    // span more than 0.05.
    EXPECT_GE(slowest, Speed - 0.1f - 1e-6f);
    EXPECT_LE(fastest, Speed + 0.1f + 1e-6f);
    EXPECT_GT(fastest - slowest, 0.05f) << "the speeds are spread, not all the same";
}

} // namespace
