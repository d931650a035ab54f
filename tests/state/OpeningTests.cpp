/*
 * Pays openers in a small test store and checks what opens as a result and which events are
 * raised. A payment that completes a shelf's price opens the shelf, then its product and that
 * product's stock clerk, and moves the visitor flow, average price and prestige; a paid checkout
 * opens its cashier. Most checks compare event counts as well as final values, so a handler must
 * be added before the payment it is to observe. The later tests vary the number of open shelves
 * and the flow range to pin down how the visitor flow is calculated.
 */
#include <gtest/gtest.h>
#include <vector>

#include "state/BusinessState.h"
#include "support/state/StateTestSupport.h"

namespace {

using namespace Game::Core;
using StateTests::SmallStore;

// Counts what the store raises while things open.
struct OpeningLog {
    int shelfOpened = 0;
    int productOpened = 0;
    int clerkOpened = 0;
    // The values are kept in the order raised, so a test can check how often a value changed as
    // well as where it ended.
    std::vector<double> flows;
    std::vector<int> prestige;
    std::vector<double> averages;
};

TEST(Opening, AShelfOpensWhenItsOpenerIsPaidInFull) {
    BusinessState business(SmallStore(), BusinessStateData{});
    ShelfState& shelf = *business.Shelves().GetItem(11);
    ProductState& product = shelf.Product();
    OpeningLog log;
    shelf.OpenChanged().Add([&](ShelfState& opened, bool isOpen) {
        // The addresses are compared because the event must hand over the very object the
        // collection holds, not a copy of it.
        EXPECT_EQ(&opened, &shelf);
        EXPECT_TRUE(isOpen);
        ++log.shelfOpened;
    });
    product.OpenChanged().Add([&](ProductState&, bool) { ++log.productOpened; });
    business.StockClerks().GetItem(1)->OpenChanged().Add([&](StockClerkState&, bool) { ++log.clerkOpened; });
    business.VisitorFlow().ValueChanged().Add([&](double flow) { log.flows.push_back(flow); });
    business.Prestige().ValueChanged().Add([&](int value) { log.prestige.push_back(value); });
    business.Products().AveragePrice().ValueChanged().Add([&](double price) { log.averages.push_back(price); });

    // Payments add up in the opener: 30 leaves the shelf closed, and the next 20 reaches its price
    // of 50.
    shelf.FillOpener().Add(30.0);
    EXPECT_FALSE(shelf.IsOpen()) << "30 of 50 paid";
    EXPECT_EQ(log.shelfOpened, 0);

    shelf.FillOpener().Add(20.0);
    EXPECT_TRUE(shelf.IsOpen());
    EXPECT_EQ(log.shelfOpened, 1);
    EXPECT_EQ(log.productOpened, 1);
    EXPECT_EQ(log.clerkOpened, 1) << "the clerk of the product opens with it";
    EXPECT_TRUE(product.IsOpen());
    EXPECT_EQ(product.Upgradable().Level().Value(), 1) << "an opened product stands at level 1 at least";
    EXPECT_EQ(business.Shelves().OpenCounter().Value(), 1);
    EXPECT_EQ(business.Products().OpenCounter().Value(), 1);
    EXPECT_EQ(business.StockClerks().OpenCounter().Value(), 1);
    // Comparing the whole list also proves that one opening raises the flow exactly once.
    EXPECT_EQ(log.flows, (std::vector<double>{17.5})) << "the flow follows the open shelves: 70 × 1 ÷ 4";
    EXPECT_DOUBLE_EQ(business.Products().AveragePrice().Value(), 10.0) << "the opened product's level-1 price";
    EXPECT_FALSE(log.averages.empty());
    EXPECT_EQ(business.Prestige().Value(), 1);
    // Only the last value raised is fixed here; the number of prestige events is left open.
    EXPECT_EQ(log.prestige.back(), 1);

    shelf.FillOpener().Add(100.0);
    EXPECT_EQ(log.shelfOpened, 1) << "paying more into an open shelf opens nothing again";
    // 50 + 100 is cut to 50, so an overpayment is not recorded in the opener.
    EXPECT_DOUBLE_EQ(shelf.FillOpener().Current(), 50.0) << "the opener stops at the price";
}

TEST(Opening, ASecondShelfOfAnOpenProductOnlyAddsToTheShelves) {
    BusinessState business(SmallStore(), BusinessStateData{});
    business.Shelves().GetItem(11)->FillOpener().Add(50.0);
    int productOpened = 0;
    // Added after the first shelf has opened, so the count covers only what the second shelf
    // causes.
    business.Products().GetItem(1)->OpenChanged().Add([&](ProductState&, bool) { ++productOpened; });

    // Shelf 13 holds product 1, as shelf 11 does. Two of the four shelves are now open, so the
    // flow is 70 × 2 ÷ 4 = 35, while the average still has a single price in it.
    business.Shelves().GetItem(13)->FillOpener().Add(200.0);
    EXPECT_EQ(productOpened, 0) << "the product is open already";
    EXPECT_EQ(business.Products().OpenCounter().Value(), 1);
    EXPECT_EQ(business.Shelves().OpenCounter().Value(), 2);
    EXPECT_DOUBLE_EQ(business.VisitorFlow().Value(), 35.0);
    EXPECT_DOUBLE_EQ(business.Products().AveragePrice().Value(), 10.0) << "one product counts once";

    // Shelf 12 brings in product 2, which sells at 20 and adds 3 prestige at level 1.
    business.Shelves().GetItem(12)->FillOpener().Add(100.0);
    EXPECT_DOUBLE_EQ(business.Products().AveragePrice().Value(), 15.0) << "(10 + 20) ÷ 2";
    EXPECT_EQ(business.Prestige().Value(), 1 + 3);
}

TEST(Opening, ACashierOpensWithItsCheckout) {
    BusinessState business(SmallStore(), BusinessStateData{});
    ServicePlaceState& place = *business.ServicePlaces().GetItem(21);
    CashierState& cashier = *business.Cashiers().GetItem(31);
    int placeOpened = 0;
    int cashierOpened = 0;
    place.OpenChanged().Add([&](ServicePlaceState&, bool isOpen) {
        EXPECT_TRUE(isOpen);
        ++placeOpened;
    });
    cashier.OpenChanged().Add([&](CashierState& opened, bool isOpen) {
        EXPECT_EQ(&opened, &cashier);
        EXPECT_TRUE(isOpen);
        ++cashierOpened;
    });

    place.FillOpener().Add(30.0);
    // The price is paid in two parts, and whichever part completes it, the place and its cashier
    // must each report opening once.
    place.FillOpener().Add(30.0);
    EXPECT_TRUE(place.IsOpen());
    EXPECT_EQ(placeOpened, 1);
    EXPECT_TRUE(cashier.IsOpen());
    EXPECT_EQ(cashierOpened, 1);
    EXPECT_FALSE(business.Cashiers().GetItem(32)->IsOpen()) << "the other checkout is still closed";
    EXPECT_EQ(business.Cashiers().OpenCounter().Value(), 1);
}

TEST(Opening, StaffAreHiredOnce) {
    BusinessState business(SmallStore(), BusinessStateData{});
    CashierState& cashier = *business.Cashiers().GetItem(32);
    StockClerkState& clerk = *business.StockClerks().GetItem(3);
    int cashierHired = 0;
    int clerkHired = 0;
    cashier.HireChanged().Add([&](CashierState&, bool isHire) {
        EXPECT_TRUE(isHire);
        ++cashierHired;
    });
    clerk.HireChanged().Add([&](StockClerkState&, bool isHire) {
        EXPECT_TRUE(isHire);
        ++clerkHired;
    });
    // Checkout 22 is not paid for in this test, so hiring does not depend on the workplace being
    // open. The second call must change nothing and raise nothing.
    cashier.Hire();
    cashier.Hire();
    clerk.Hire();
    clerk.Hire();
    EXPECT_TRUE(cashier.IsHire());
    EXPECT_TRUE(clerk.IsHire());
    EXPECT_EQ(cashierHired, 1);
    EXPECT_EQ(clerkHired, 1);
    EXPECT_EQ(clerk.Capacity().Value(), 3);
    EXPECT_EQ(clerk.Level().Value(), 1);
    // Staff refer to the same product and checkout objects that the collections hold, so a change
    // made through one is seen through the other.
    EXPECT_EQ(&clerk.ProductState(), business.Products().GetItem(3));
    EXPECT_EQ(&cashier.ServicePlaceState(), business.ServicePlaces().GetItem(22));
}

TEST(Opening, PrestigeAndPricesFollowProductUpgrades) {
    BusinessState business(SmallStore(), BusinessStateData{});
    business.Shelves().GetItem(11)->FillOpener().Add(50.0);
    business.Shelves().GetItem(12)->FillOpener().Add(100.0);
    ProductState& apples = *business.Products().GetItem(1);
    std::vector<int> prestige;
    // Added after both shelves have opened, so the list holds only what the upgrade raises.
    business.Prestige().ValueChanged().Add([&](int value) { prestige.push_back(value); });

    apples.Upgradable().Upgrade();
    EXPECT_EQ(apples.Upgradable().Level().Value(), 2);
    EXPECT_EQ(apples.Prestige().Value(), 2);
    // Apples give 1 prestige per level, so level 2 gives 2, and product 2 stays at its 3.
    EXPECT_EQ(business.Prestige().Value(), 2 + 3);
    EXPECT_EQ(prestige, (std::vector<int>{5})) << "one level, one recomputation";
    EXPECT_DOUBLE_EQ(apples.SellPrice().Value(), 12.0) << "10 + 2 × (2 − 1)";
    EXPECT_DOUBLE_EQ(business.Products().AveragePrice().Value(), 16.0) << "(12 + 20) ÷ 2";
    // The exponent is the level just reached, so this is the cost of going from level 2 to level
    // 3.
    EXPECT_DOUBLE_EQ(apples.Upgradable().UpgradePrice().Value(), 225.0) << "100 × 1.5^2";
}

// Builds a store whose shelves have ids from 100 upwards and hold products 1, 2, 3 in turn. The
// first freeShelves cost nothing and are therefore open as soon as the state is built; the others
// cost 10. With (4, 1), shelf 100 is open and shelf 101 is the first closed one.
DesignData StoreWithShelves(int shelves, int freeShelves) {
    DesignData design = SmallStore();
    design.Shelves.clear();
    design.ServicePlaces.clear();
    // A cashier refers to its checkout, so the cashiers are removed together with the checkouts.
    design.Cashiers.clear();
    for (int i = 0; i < shelves; ++i) {
        design.Shelves.push_back(StateTests::Shelf(100 + i, 1 + i % 3, i < freeShelves ? 0.0 : 10.0));
    }
    return design;
}

TEST(Opening, TheVisitorFlowFollowsTheShareOfOpenShelves) {
    struct Case {
        const char* name;
        int shelves;
        int freeShelves;
        double expectFlow;
    };
    // The flow is 70 × open ÷ all, but at least 10. One of 12 gives about 5.8 and is lifted to 10,
    // while three of 4 gives 52.5. A store without shelves has no share to calculate and gets the
    // lower limit.
    const Case cases[] = {
        {"no shelf open", 4, 0, 10.0}, {"a share below the fewest", 12, 1, 10.0},
        {"one of four", 4, 1, 17.5},   {"three of four", 4, 3, 52.5},
        {"every shelf", 4, 4, 70.0},   {"no shelves at all", 0, 0, 10.0},
    };
    for (const Case& c : cases) {
        // Adds the case name to a failure message, since all cases share the same expectation
        // line.
        SCOPED_TRACE(c.name);
        BusinessState business(StoreWithShelves(c.shelves, c.freeShelves), BusinessStateData{});
        EXPECT_DOUBLE_EQ(business.VisitorFlow().Value(), c.expectFlow);
    }
}

TEST(Opening, ANewFlowRangeCountsFromTheNextShelfOpening) {
    struct Case {
        const char* name;
        Engine::Vector2 range;
        double expectFlow;
    };
    // In each range the first number is the fewest visitors and the second the most. With half the
    // shelves open, {5, 30} gives 15 and {20, 30} lifts that 15 to 20. {80, 70} lifts 35 to 80 and
    // then cuts it to 70, so the upper limit is applied last.
    const Case cases[] = {
        {"a narrower range", {5.0f, 30.0f}, 15.0},
        {"the share below the fewest", {20.0f, 30.0f}, 20.0},
        {"the fewest above the most is capped at the most", {80.0f, 70.0f}, 70.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BusinessState business(StoreWithShelves(4, 1), BusinessStateData{});
        // Setting the range does not recalculate the flow; the value stays at 70 × 1 ÷ 4 until a
        // shelf opens.
        business.VisitorFlow().FlowRange = c.range;
        EXPECT_DOUBLE_EQ(business.VisitorFlow().Value(), 17.5) << "nothing changed yet";
        business.Shelves().GetItem(101)->FillOpener().Add(10.0);
        EXPECT_DOUBLE_EQ(business.VisitorFlow().Value(), c.expectFlow) << "two of four shelves open";
    }
}

} // namespace
