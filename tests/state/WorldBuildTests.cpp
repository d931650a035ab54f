/*
 * Builds whole stores from a design and saved records, then checks the state that results: what is
 * open, the order of the collections, the derived counters, and how odd saved data is settled. The
 * design gives the items and their limits, while the records give progress matched by id. Opening
 * spreads from shelves to products to clerks, and from service places to cashiers. World, currency
 * and business also register themselves as static instances, which must be gone once the object is
 * destroyed or fails to build.
 */
#include <cmath>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "state/BusinessState.h"
#include "state/GameCurrency.h"
#include "state/WorldState.h"
#include "support/state/StateTestSupport.h"

namespace {

using namespace Game::Core;
using StateTests::SmallStore;
using StateTests::SmallStoreWithFreeStart;

TEST(WorldBuild, StartingDataBuildsAClosedStoreWithTheSmallestFlow) {
    WorldState world(SmallStore(), WorldStateData{});
    BusinessState& business = world.Business();

    EXPECT_EQ(world.Currency().Money().Value(), 0.0);
    EXPECT_EQ(world.Currency().Gems().Value(), 0);
    EXPECT_EQ(business.LocationId(), 1);
    for (const ProductState& product : business.Products()) {
        EXPECT_FALSE(product.IsOpen()) << "product " << product.Id();
        EXPECT_EQ(product.Upgradable().Level().Value(), 0) << "product " << product.Id();
    }
    for (const ShelfState& shelf : business.Shelves()) {
        EXPECT_FALSE(shelf.IsOpen()) << "shelf " << shelf.Id();
    }
    for (const ServicePlaceState& place : business.ServicePlaces()) {
        EXPECT_FALSE(place.IsOpen()) << "service place " << place.Id();
    }
    for (const CashierState& cashier : business.Cashiers()) {
        EXPECT_FALSE(cashier.IsOpen() || cashier.IsHire()) << "cashier " << cashier.Id();
    }
    for (const StockClerkState& clerk : business.StockClerks()) {
        EXPECT_FALSE(clerk.IsOpen() || clerk.IsHire()) << "stock clerk " << clerk.Id();
    }
    EXPECT_EQ(business.Products().OpenCounter().Value(), 0);
    EXPECT_EQ(business.Shelves().OpenCounter().Value(), 0);
    EXPECT_EQ(business.Cashiers().OpenCounter().Value(), 0);
    EXPECT_EQ(business.StockClerks().OpenCounter().Value(), 0);
    // NaN is unequal to itself, so an equality check could not pass here. Code that reads the
    // average price must expect this value while no product is open.
    EXPECT_TRUE(std::isnan(business.Products().AveragePrice().Value())) << "the average over no open product is 0 / 0";
    EXPECT_EQ(business.Prestige().Value(), 0);
    // The formula gives 0 for a closed store, so the lower bound of 10 decides the flow.
    EXPECT_DOUBLE_EQ(business.VisitorFlow().Value(), 10.0) << "max(10, 70 × 0 ÷ 4)";
}

TEST(WorldBuild, FreeShelvesAndCheckoutsOpenAtOnceWithEverythingThatFollowsThem) {
    WorldState world(SmallStoreWithFreeStart(), WorldStateData{});
    BusinessState& business = world.Business();

    // Only shelf 11 and service place 21 are free. The other open items below follow from them:
    // shelf 11 opens product 1, which opens clerk 1, and service place 21 opens cashier 31.
    EXPECT_TRUE(business.Shelves().GetItem(11)->IsOpen());
    EXPECT_FALSE(business.Shelves().GetItem(12)->IsOpen());
    EXPECT_TRUE(business.ServicePlaces().GetItem(21)->IsOpen());
    EXPECT_FALSE(business.ServicePlaces().GetItem(22)->IsOpen());

    const ProductState& apples = *business.Products().GetItem(1);
    EXPECT_TRUE(apples.IsOpen()) << "a product opens with its first open shelf";
    EXPECT_EQ(apples.Upgradable().Level().Value(), 1);
    EXPECT_FALSE(business.Products().GetItem(2)->IsOpen());

    EXPECT_TRUE(business.StockClerks().GetItem(1)->IsOpen()) << "a clerk is open with its product";
    EXPECT_FALSE(business.StockClerks().GetItem(2)->IsOpen());
    EXPECT_TRUE(business.Cashiers().GetItem(31)->IsOpen()) << "a cashier is open with its checkout";
    EXPECT_FALSE(business.Cashiers().GetItem(32)->IsOpen());

    EXPECT_EQ(business.Products().OpenCounter().Value(), 1);
    EXPECT_EQ(business.Shelves().OpenCounter().Value(), 1);
    EXPECT_EQ(business.StockClerks().OpenCounter().Value(), 1);
    EXPECT_EQ(business.Cashiers().OpenCounter().Value(), 1);
    // Product 1 is the only open product, so the average is simply its own price.
    EXPECT_DOUBLE_EQ(business.Products().AveragePrice().Value(), 10.0);
    // At level 1 product 1 gives its base prestige of 1, with no increase yet.
    EXPECT_EQ(business.Prestige().Value(), 1);
    // At 17.5 the formula is above the lower bound of 10, so here the bound has no effect.
    EXPECT_DOUBLE_EQ(business.VisitorFlow().Value(), 17.5) << "70 × 1 ÷ 4";
}

TEST(WorldBuild, TheCollectionsKeepTheirOrder) {
    WorldState world(SmallStore(), WorldStateData{});
    BusinessState& business = world.Business();
    // Works on the state collections, whose items have an Id() method, and keeps the order in
    // which they iterate.
    const auto ids = [](const auto& collection) {
        std::vector<int> result;
        for (const auto& item : collection) {
            result.push_back(item.Id());
        }
        return result;
    };
    EXPECT_EQ(ids(business.Products()), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(ids(business.Shelves()), (std::vector<int>{11, 12, 13, 14}));
    EXPECT_EQ(ids(business.ServicePlaces()), (std::vector<int>{21, 22}));
    EXPECT_EQ(ids(business.Cashiers()), (std::vector<int>{31, 32}));
    // The design lists clerk 3 first, so the ascending order has to come from building the
    // collection.
    EXPECT_EQ(ids(business.StockClerks()), (std::vector<int>{1, 2, 3})) << "clerks go in ascending id order";

    DesignData reversed = SmallStore();
    // After the swap the design lists the products as 3, 2, 1, so a collection that kept the
    // design order would fail.
    std::swap(reversed.Products[0], reversed.Products[2]);
    BusinessState other(reversed, BusinessStateData{});
    EXPECT_EQ(ids(other.Products()), (std::vector<int>{1, 2, 3})) << "products go in ascending id order";
}

TEST(WorldBuild, TheInstancesAreTheLatestBuilt) {
    {
        // The inner block ends the world's life before the checks for null. The business and
        // currency belong to the world, so their instances must go with it.
        WorldState world(SmallStore(), WorldStateData{});
        EXPECT_EQ(WorldState::Instance(), &world);
        EXPECT_EQ(GameCurrency::Instance(), &world.Currency());
        EXPECT_EQ(BusinessState::Instance(), &world.Business());
    }
    EXPECT_EQ(WorldState::Instance(), nullptr) << "a destroyed world must not stay the instance";
    EXPECT_EQ(BusinessState::Instance(), nullptr);
    EXPECT_EQ(GameCurrency::Instance(), nullptr);
}

TEST(WorldBuild, CurrenciesComeFromTheRecord) {
    WorldStateData data;
    data.Currency.Gems = 7;
    data.Currency.Money = Zelt::ScientificNotation::ScientificNotationData(1.5e20);
    WorldState world(SmallStore(), data);
    EXPECT_EQ(world.Currency().Gems().Value(), 7);
    EXPECT_DOUBLE_EQ(world.Currency().Money().Value(), 1.5e20);
}

TEST(WorldBuild, AClosedShelfLoadsEmptyAndAnOpenOneKeepsItsProducts) {
    BusinessStateData data;
    // The records stand in the opposite order to the design, so they must be matched by id. Both
    // claim 5 products, and only the open shelf may keep them.
    data.Shelves.Content = {ShelfStateData{12, false, 40.0, 5}, ShelfStateData{11, true, 50.0, 5}};
    BusinessState business(SmallStore(), data);

    const ShelfState& closed = *business.Shelves().GetItem(12);
    EXPECT_FALSE(closed.IsOpen());
    EXPECT_EQ(closed.ProductsCounter().Current().Value(), 0) << "a closed shelf holds no products";
    EXPECT_DOUBLE_EQ(closed.FillOpener().Current(), 40.0) << "what was paid towards opening stays";

    const ShelfState& open = *business.Shelves().GetItem(11);
    EXPECT_TRUE(open.IsOpen());
    EXPECT_EQ(open.ProductsCounter().Current().Value(), 5);
    // The 5 products of shelf 11 reach the tracker of product 1 during loading, although the save
    // has no record for that product.
    EXPECT_EQ(business.Products().GetItem(1)->CapacityTracker().Current().Value(), 5)
        << "the product counts what lies on its shelves";
}

// One case for saved data that holds two records with the same id and different content. The
// expected values are those of product 1, shelf 11, clerk 1 and cashier 31, and all four are
// checked in each case, so side effects on the other items show as well.
struct FirstRecordCase {
    const char* name;
    BusinessStateData data;
    int expectAppleLevel;
    bool expectShelfOpen;
    bool expectClerkHired;
    bool expectCashierHired;
};

TEST(WorldBuild, TheFirstSavedRecordOfAnIdWins) {
    const FirstRecordCase cases[] = {
        {"products",
         [] {
             BusinessStateData d;
             // Level 4 must win over 7. A saved level does not open a shelf, so shelf 11 stays
             // closed.
             d.Products.Content = {{1, 4}, {1, 7}};
             return d;
         }(),
         4, false, false, false},
        {"shelves",
         [] {
             BusinessStateData d;
             // The first record opens shelf 11, and that raises product 1 to level 1 without a
             // product record. If the second won, the shelf would be closed and the level 0.
             d.Shelves.Content = {{11, true, 50.0, 2}, {11, false, 0.0, 0}};
             return d;
         }(),
         1, true, false, false},
        {"stock clerks",
         [] {
             BusinessStateData d;
             // A hired clerk stays hired even though product 1 is at level 0.
             d.StockClerks.Content = {{1, true}, {1, false}};
             return d;
         }(),
         0, false, true, false},
        {"cashiers",
         [] {
             BusinessStateData d;
             d.Cashiers.Content = {{31, true}, {31, false}};
             return d;
         }(),
         0, false, false, true},
    };
    for (const FirstRecordCase& c : cases) {
        SCOPED_TRACE(c.name);
        BusinessState business(SmallStore(), c.data);
        EXPECT_EQ(business.Products().GetItem(1)->Upgradable().Level().Value(), c.expectAppleLevel);
        EXPECT_EQ(business.Shelves().GetItem(11)->IsOpen(), c.expectShelfOpen);
        EXPECT_EQ(business.StockClerks().GetItem(1)->IsHire(), c.expectClerkHired);
        EXPECT_EQ(business.Cashiers().GetItem(31)->IsHire(), c.expectCashierHired);
    }
}

TEST(WorldBuild, SavedLevelsAreKeptWithinTheConfiguredRange) {
    DesignData design = SmallStore();
    // This raises the lower limit of product 2 to 2, so its saved level 1 is too low, while
    // product 3 keeps the limit 0 for its saved -4.
    design.Products[1].Upgradable.StartLevel = 2; // product 2
    BusinessStateData data;
    data.Products.Content = {{1, 99}, {2, 1}, {3, -4}};
    BusinessState business(design, data);
    EXPECT_EQ(business.Products().GetItem(1)->Upgradable().Level().Value(), 10) << "capped at MaximumLevel";
    EXPECT_EQ(business.Products().GetItem(2)->Upgradable().Level().Value(), 2) << "raised to StartLevel";
    EXPECT_EQ(business.Products().GetItem(3)->Upgradable().Level().Value(), 0) << "raised to StartLevel 0";
}

TEST(WorldBuild, PrestigeSumsTheSavedLevelsOnceBuilt) {
    BusinessStateData data;
    data.Products.Content = {{1, 3}, {2, 2}};
    BusinessState business(SmallStore(), data);
    // Product 1 at level 3: 1 + 1 × 2; product 2 at level 2: 3 + 2 × 1; product 3 at level 0: 0.
    EXPECT_EQ(business.Prestige().Value(), 8);
}

TEST(WorldBuild, ConfigsNamingMissingRecordsAreRefused) {
    struct Case {
        const char* name;
        // A plain function pointer is enough because the lambdas below capture nothing; one with a
        // capture would not convert.
        void (*spoil)(DesignData&);
        const char* expectMessage;
    };
    const Case cases[] = {
        {"shelf", [](DesignData& d) { d.Shelves[1].ProductId = 9; },
         "The shelf 12 holds the product 9, which does not exist"},
        {"clerk", [](DesignData& d) { d.StockClerks[0].TargetProductId = 9; },
         "The stock clerk 3 carries the product 9, which does not exist"},
        {"cashier", [](DesignData& d) { d.Cashiers[1].TargetServicePlaceId = 9; },
         "The cashier 32 serves the service place 9, which does not exist"},
        {"repeated shelf id", [](DesignData& d) { d.Shelves[1].Id = 11; },
         "An item with the id 11 has already been added"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case spoils its own copy of the design, so one fault cannot hide another.
        DesignData design = SmallStore();
        c.spoil(design);
        try {
            BusinessState business(design, BusinessStateData{});
            ADD_FAILURE() << "built a store from broken configs";
        } catch (const Engine::ArgumentError& error) {
            EXPECT_EQ(std::string(error.what()), c.expectMessage);
        }
        // When a constructor throws, the destructor of that object does not run, so clearing the
        // instance cannot be left to the destructor of BusinessState.
        EXPECT_EQ(BusinessState::Instance(), nullptr) << "a store that failed to build must not stay the instance";
    }
}

} // namespace
