/*
 * Checks what Destroy does to a visitor, which depends on where it came from. One taken from a
 * pool is stopped, loses its products and is parked inactive for the next Take, while one that no
 * pool made is removed from the scene when the frame ends.
 */
#include <gtest/gtest.h>

#include "engine/navigation/NavMeshAgent.h"
#include "engine/pool/ObjectPool.h"
#include "engine/scene/Node.h"
#include "support/visitors/VisitorLevelTest.h"
#include "visitors/common/GlobalVisitorMovement.h"
#include "visitors/common/GlobalVisitorMovementGroup.h"
#include "visitors/common/Visitor.h"
#include "visitors/common/VisitorMovement.h"

namespace {

using Game::Visitors::Common::Visitor;
namespace Places = NavigationTests::Places;

class VisitorTest : public VisitorTests::VisitorLevelTest {};

TEST_F(VisitorTest, DestroyStopsTheWalkEmptiesTheBasketAndGoesBackToThePool) {
    Engine::Node& holder = Level->CreateNode("Visitor pool");
    Engine::ObjectPool pool(
        "Visitor", [](Engine::Node& root) { BuildVisitor(root); }, holder);
    Engine::Node& node = pool.Take(Places::StreetWest, Engine::Quaternion::Identity());
    Visitor& visitor = *node.GetComponent<Visitor>();
    visitor.Info().ProductsIds = {1, 4, 4};
    visitor.Info().RoomContentPoints.SetCountVisitsTarget(3, 2);
    // The leg's callback would send it on, as a way does at the end of a leg.
    int handedOn = 0;
    visitor.Movement()->Move(Places::StreetEast, {visitor, [&handedOn, &visitor] {
                                                      ++handedOn;
                                                      visitor.Movement()->Move(Places::StreetAtDoor, {visitor, [] {}});
                                                  }});
    Driver.StepFrames(20);

    // Destroy has to drop the callback, as SilentStop does. Running it, as Stop does, would start
    // the parked visitor on a new leg.
    visitor.Destroy();
    EXPECT_EQ(handedOn, 0) << "a visitor taken off mid-walk must not be handed on from the pool";
    EXPECT_FALSE(visitor.Movement()->IsMoving());
    EXPECT_TRUE(visitor.Info().ProductsIds.empty());
    EXPECT_EQ(visitor.Info().RoomContentPoints.Current(), 2) << "only the products are cleared";
    EXPECT_EQ(pool.AvailableCount(), 1u);
    EXPECT_FALSE(node.ActiveSelf());
    EXPECT_EQ(Global->FirstGroup()->Count() + Global->SecondGroup()->Count(), 0u);

    // One visitor is parked, so this Take must hand out that node again, with its agent back on
    // the mesh before a frame is stepped.
    Engine::Node& again = pool.Take(Places::StreetAtDoor, Engine::Quaternion::Identity());
    EXPECT_EQ(&again, &node) << "the next visitor is the same object";
    EXPECT_TRUE(again.GetComponent<Visitor>()->Movement()->Agent()->IsOnNavMesh());
}

TEST_F(VisitorTest, AVisitorThatNoPoolMadeIsDestroyedAtTheEndOfTheFrame) {
    Visitor& visitor = AddVisitor("Stray", Places::StreetWest);
    // The weak reference turns false once the node is gone, so it can still be tested after the
    // step, when visitor must no longer be used.
    Engine::WeakRef<Engine::Node> node = &visitor.GetNode();
    visitor.Destroy();
    EXPECT_TRUE(node) << "the node lasts to the end of the frame";
    Driver.Step();
    EXPECT_FALSE(node);
}

} // namespace
