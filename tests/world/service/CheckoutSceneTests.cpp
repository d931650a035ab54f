/*
 * Walks one visitor through a whole visit to an open checkout, once without the money bonus and
 * once with it. The visitor enters through the service group and waits at the queue's service
 * point. The player's presence at the counter then starts the timer that puts money on the stack.
 * Each stage is awaited before the next is checked, because the service cannot begin until the
 * queue head is reached and the player stands at the counter.
 */
#include <gtest/gtest.h>
#include <vector>

#include "monetisation/Purchases.h"
#include "state/ServicePlaceState.h"
#include "support/world/service/CheckoutScene.h"
#include "visitors/common/Visitor.h"
#include "world/money/MoneyStack.h"
#include "world/service/CheckoutCounter.h"
#include "world/service/QueueServicePoint.h"
#include "world/service/ServiceGroup.h"
#include "world/service/ServicePlace.h"

namespace CheckoutTests {
namespace {

using Game::Visitors::Common::Visitor;

struct BonusCase {
    const char* Name;
    bool IsBonusOn;
    // Products 1, 2 and 2 sell for 3 + 6 + 6.
    double Paid;
    // The bundle count does not grow in step with the pay: 15 shows as 3 bundles, while 22.5, half
    // as much again, shows as 4.
    int Bundles;
};

class CheckoutScenario : public CheckoutScene, public ::testing::WithParamInterface<BonusCase> {};

// A visitor queues, is served for 4 s while the player stands at the counter, pays onto the
// stack, and the player collects it.
TEST_P(CheckoutScenario, AVisitorIsServedPaysAndThePlayerCollectsTheMoney) {
    const BonusCase& c = GetParam();
    LoadAndInit(OpenPlace());
    if (c.IsBonusOn) {
        purchases->AdsBonuses().TemporaryMoneyBonus().Activate();
    }
    std::vector<const Visitor*> left;
    const Engine::EventHandle leftHandle = group->VisitorLeft().Add([&left](Visitor& v) { left.push_back(&v); });

    Visitor& visitor = SpawnVisitor({-4.0f, 0.0f, 6.0f}, {1, 2, 2});
    ASSERT_TRUE(group->TryAddVisitor(visitor)) << "an open checkout with room must take a visitor";
    Game::GameWorld::Service::ServicePoint& point =
        Get<Game::GameWorld::Service::QueueServicePoint>("Checkouts/Checkout 1/Service point");
    ASSERT_TRUE(RunUntil([&] { return point.IsReached(); }, 20.0)) << "the visitor must reach the head of the queue";
    Run(1.0);
    EXPECT_FALSE(PlaceState().Timer().IsActive()) << "nobody at the counter: no service";

    MovePlayerTo("Checkouts/Checkout 1/Counter/Player area");
    ASSERT_TRUE(RunUntil([&] { return PlaceState().Timer().IsActive(); }, 1.0))
        << "the player at the counter must start the service";
    // Together with the 0.2 s below this brackets the 4 s service: unpaid at 3.9 s, paid by 4.1 s.
    Run(3.9);
    EXPECT_EQ(PlaceState().MoneyStack().Value(), 0.0) << "nothing is paid before the 4 s are over";
    Run(0.2);
    EXPECT_DOUBLE_EQ(PlaceState().MoneyStack().Value(), c.Paid);
    EXPECT_EQ(stack->ShownCount(), c.Bundles);
    EXPECT_TRUE(saving->IsSavingRequired()) << "a finished service asks for a save";
    EXPECT_EQ(left, std::vector<const Visitor*>{&visitor}) << "the visitor is handed back once it has paid";

    // Only the difference is compared, so the starting balance does not matter.
    const double before = Money();
    MovePlayerTo("Checkouts/Checkout 1/Money stack/Area");
    Run(0.1);
    EXPECT_DOUBLE_EQ(Money() - before, c.Paid) << "walking onto the stack collects all of it";
    EXPECT_EQ(PlaceState().MoneyStack().Value(), 0.0);
    EXPECT_EQ(stack->ShownCount(), 0);
    const int parked = ParkedBundles();
    // The wait grows with the number of bundles: 0.6 s for 3 and 0.7 s for 4.
    Run(0.1 * c.Bundles + 0.3);
    EXPECT_EQ(ParkedBundles(), parked + c.Bundles) << "every bundle shrinks away back into the pool";

    EXPECT_EQ(PlaceState().VisitorsInside().Count(), 0);
    // The handler holds a reference to the local vector, so it must be removed before that vector
    // goes.
    group->VisitorLeft().Remove(leftHandle);
}

INSTANTIATE_TEST_SUITE_P(Bonus, CheckoutScenario,
                         ::testing::Values(BonusCase{"Off", false, 15.0, 3}, BonusCase{"On", true, 22.5, 4}),
                         [](const auto& testInfo) { return std::string(testInfo.param.Name); });

} // namespace
} // namespace CheckoutTests
