/*
 * Checks that, when a queue has an output point, being served and paying are two separate moments.
 * The end of the service frees the queue head, but the visitor stays counted inside the checkout
 * until it has walked to the exit area. Only there does the group report it as left and the money
 * reach the stack.
 */
#include <gtest/gtest.h>
#include <vector>

#include "engine/math/Vector3.h"
#include "state/ServicePlaceState.h"
#include "support/world/service/CheckoutScene.h"
#include "visitors/common/Visitor.h"
#include "world/service/CheckoutCounter.h"
#include "world/service/QueueServicePoint.h"
#include "world/service/ServiceGroup.h"

namespace CheckoutTests {
namespace {

using Game::Visitors::Common::Visitor;

// The checkout whose queue sends its served visitors on to an exit area on the right.
class QueueOutputPoint : public CheckoutScene {
protected:
    // Must match the position written into the edited scene text below, as the arrival distance is
    // measured from here.
    static constexpr Engine::Vector3 ExitAt{4.5f, 0.0f, 3.0f};

    void SetUp() override {
        CheckoutScene::SetUp();
        // Replaces the point's closing text with a longer one, so the Exit node becomes its
        // sibling and "../Exit" resolves from the point.
        LoadAndInit(OpenPlace(), EditedScene({{R"({"type": "QueueServicePoint", "fields": {"_queue": "../Queue"}}]})",
                                               R"({"type": "QueueServicePoint", "fields": {"_queue": "../Queue", )"
                                               R"("_outputPoint": "../Exit"}}]}, )"
                                               R"({"name": "Exit", "transform": {"position": [4.5, 0, 3]}, )"
                                               R"("components": [{"type": "LimitedGatheringPlace"}]})"}}));
    }

    Game::GameWorld::Service::QueueServicePoint& Point() {
        return Get<Game::GameWorld::Service::QueueServicePoint>("Checkouts/Checkout 1/Service point");
    }
};

TEST_F(QueueOutputPoint, AServedVisitorPaysWhenItReachesTheOutputPointNotBefore) {
    Get<Game::GameWorld::Service::CheckoutCounter>("Checkouts/Checkout 1/Counter").SetAlwaysSelected(true);
    std::vector<Visitor*> left;
    Engine::Vector3 paidAt;
    const Engine::EventHandle handle = group->VisitorLeft().Add([&](Visitor& v) {
        left.push_back(&v);
        // The position is taken inside the handler, at the moment of leaving, because the visitor
        // may have moved by the time the test looks.
        paidAt = v.GetNode().Position();
    });
    Visitor& visitor = SpawnVisitor({-4.0f, 0.0f, 6.0f}, {2});
    ASSERT_TRUE(group->TryAddVisitor(visitor));
    ASSERT_TRUE(RunUntil([&] { return Point().IsReached(); }, 20.0));
    // The limit is the 4 s service and two frames. Had the service never begun, this wait would
    // end at once, and the IsReached check below would catch it.
    ASSERT_TRUE(RunUntil([&] { return !PlaceState().Timer().IsActive(); }, 4.0 + 2 * Frame)) << "served";

    EXPECT_FALSE(Point().IsReached());
    EXPECT_EQ(Point().VisitorCount(), 0) << "the served visitor has left the queue";
    EXPECT_TRUE(left.empty()) << "but it has not left the checkout yet";
    EXPECT_EQ(PlaceState().MoneyStack().Value(), 0.0) << "nor paid";
    EXPECT_EQ(PlaceState().VisitorsInside().Count(), 1);

    ASSERT_TRUE(RunUntil([&] { return !left.empty(); }, 20.0)) << "it must get to the output point";
    EXPECT_EQ(left, std::vector<Visitor*>{&visitor});
    EXPECT_LT((paidAt - ExitAt).Magnitude(), 1.0f) << "it pays on arrival there";
    EXPECT_DOUBLE_EQ(PlaceState().MoneyStack().Value(), 6.0);
    EXPECT_EQ(PlaceState().VisitorsInside().Count(), 0);
    group->VisitorLeft().Remove(handle);
}

} // namespace
} // namespace CheckoutTests
