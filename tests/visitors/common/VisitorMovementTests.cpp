#include <gtest/gtest.h>

#include "engine/navigation/NavMeshAgent.h"
#include "engine/scene/Node.h"
#include "visitors/VisitorLevelTest.h"
#include "visitors/common/GlobalVisitorMovement.h"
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
    movement.Move(Places::AisleWest, [&arrivals] { ++arrivals; });
    EXPECT_TRUE(movement.IsMoving());

    ASSERT_TRUE(RunUntil([&] { return arrivals > 0; }, 20.0)) << "the visitor never arrived";
    EXPECT_LT(FlatDistance(visitor.GetNode().Position(), Places::AisleWest), 0.6f);
    EXPECT_TRUE(movement.Agent()->IsStopped()) << "an arrived visitor must stand";
    RunUntil([] { return false; }, 0.5);
    EXPECT_EQ(arrivals, 1) << "the arrival must be reported once";
}

} // namespace
