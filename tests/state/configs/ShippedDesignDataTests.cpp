/*
 * Loads the design data once for the whole suite and reads it from three sides: whether the lists
 * are complete and refer to each other properly, whether prices and prestige gates keep their
 * order, and whether a world built from it with default save data can earn at once. The tests only
 * read the shared data, so they can run alone or in any order. Many checks compare entries with
 * each other instead of with fixed numbers, so a price may be retuned freely while its order
 * holds.
 */
#include <algorithm>
#include <gtest/gtest.h>
#include <map>
#include <string>

#include "engine/resources/Resources.h"
#include "state/WorldState.h"
#include "state/configs/DesignData.h"

namespace {

using namespace Game::Core;

// The design data the game ships with, under data/.
class ShippedDesignData : public testing::Test {
protected:
    // The resource root is shared state, so it points at the default only during the load and then
    // goes back to what was set before.
    static void SetUpTestSuite() {
        const std::string previous = Engine::Resources::Root();
        Engine::Resources::SetRoot(Engine::Resources::DefaultRoot());
        _design = DesignData::Load();
        Engine::Resources::SetRoot(previous);
    }

    static const DesignData& Design() { return _design; }

private:
    // Static because the test framework makes a new fixture object for each test, while
    // SetUpTestSuite runs once before the first.
    static inline DesignData _design;
};

TEST_F(ShippedDesignData, HasTheFirstStoreComplete) {
    const DesignData& design = Design();
    ASSERT_GE(design.Products.size(), 8u);
    for (std::size_t i = 0; i < design.Products.size(); ++i) {
        // A gap or a swap shows at its place: ids 1, 2, 4 fail at index 2, where 3 is expected.
        EXPECT_EQ(design.Products[i].Id, static_cast<int>(i) + 1) << "products are numbered 1..N";
        EXPECT_FALSE(design.Products[i].Name.empty()) << "product " << design.Products[i].Id << " has no name";
    }
    EXPECT_GE(design.Shelves.size(), 12u);
    EXPECT_EQ(design.ServicePlaces.size(), 4u);

    std::map<int, int> shelvesPerProduct;
    for (const ShelfConfig& shelf : design.Shelves) {
        ++shelvesPerProduct[shelf.ProductId];
    }
    std::map<int, int> cashiersPerPlace;
    for (const CashierConfig& cashier : design.Cashiers) {
        ++cashiersPerPlace[cashier.TargetServicePlaceId];
    }
    for (const ServicePlaceConfig& place : design.ServicePlaces) {
        // Reading a missing key gives 0, so a place without a cashier fails here just as one with
        // two does.
        EXPECT_EQ(cashiersPerPlace[place.Id], 1) << "service place " << place.Id << " needs exactly one cashier";
    }
    // This must stop the test, because the loop below reads StockClerks with the index of a
    // product.
    ASSERT_EQ(design.StockClerks.size(), design.Products.size()) << "one stock clerk per product";
    for (std::size_t i = 0; i < design.Products.size(); ++i) {
        const ProductConfig& product = design.Products[i];
        EXPECT_GE(shelvesPerProduct[product.Id], 1) << "product " << product.Id << " is on no shelf";
        EXPECT_EQ(design.StockClerks[i].Id, product.Id) << "a clerk has the id of its product";
        EXPECT_EQ(design.StockClerks[i].TargetProductId, product.Id);
    }
}

TEST_F(ShippedDesignData, FollowsTheBalanceRules) {
    const DesignData& design = Design();
    std::map<int, double> dearestShelfOfProduct;
    std::map<int, double> shelfPrice;
    int mostPrestige = 0;
    for (const ShelfConfig& shelf : design.Shelves) {
        // A product seen for the first time starts at 0.0, and each dearer shelf then replaces the
        // value.
        dearestShelfOfProduct[shelf.ProductId] = std::max(dearestShelfOfProduct[shelf.ProductId], shelf.OpenPrice);
        shelfPrice[shelf.Id] = shelf.OpenPrice;
    }
    for (const ProductConfig& product : design.Products) {
        EXPECT_GE(product.Upgradable.CoefPrice, 1.15) << "product " << product.Id;
        EXPECT_LE(product.Upgradable.CoefPrice, 1.3) << "product " << product.Id;
        const int levels = product.Upgradable.MaximumLevel;
        // Adds what the product gives at its maximum level. The first level has no increase:
        // prestige 2 with an increase of 3 and 5 levels gives 2 + 3 * 4 = 14.
        mostPrestige += product.Prestige + product.IncreasePrestige * (levels - 1);
    }
    // mostPrestige is the total with each product at its maximum, so a shelf that asks for more
    // could not be opened by upgrading products.
    for (const ShelfConfig& shelf : design.Shelves) {
        EXPECT_LE(shelf.RequiredPrestige, mostPrestige) << "shelf " << shelf.Id << " can never be reached";
    }
    for (std::size_t i = 1; i < design.Shelves.size(); ++i) {
        // Equal neighbours pass for shelves, while the sell prices of products below must rise
        // strictly.
        EXPECT_GE(design.Shelves[i].OpenPrice, design.Shelves[i - 1].OpenPrice) << "shelf prices rise";
        EXPECT_GE(design.Shelves[i].RequiredPrestige, design.Shelves[i - 1].RequiredPrestige) << "prestige gates rise";
    }
    for (std::size_t i = 1; i < design.Products.size(); ++i) {
        EXPECT_GT(design.Products[i].SellPrice, design.Products[i - 1].SellPrice) << "sell prices rise";
    }
    std::map<int, const ServicePlaceConfig*> places;
    for (const ServicePlaceConfig& place : design.ServicePlaces) {
        places[place.Id] = &place;
    }
    for (const CashierConfig& cashier : design.Cashiers) {
        // An unknown service place makes at() throw, which fails the test instead of following a
        // null pointer.
        const ServicePlaceConfig& place = *places.at(cashier.TargetServicePlaceId);
        EXPECT_GT(cashier.HirePrice, place.OpenPrice) << "cashier " << cashier.Id;
        EXPECT_GT(cashier.HirePrice, shelfPrice.at(place.TargetShelfId)) << "cashier " << cashier.Id;
    }
    for (const StockClerkConfig& clerk : design.StockClerks) {
        // The dearest shelf counts: for a product on shelves at 50 and 400, the clerk must cost
        // more than 400.
        EXPECT_GT(clerk.HirePrice, dearestShelfOfProduct[clerk.TargetProductId]) << "stock clerk " << clerk.Id;
    }
}

TEST_F(ShippedDesignData, ANewGameCanStartEarning) {
    // Default save data stands for a new game, so what is open below comes from the design alone.
    WorldState world(Design(), WorldStateData{});
    BusinessState& business = world.Business();
    EXPECT_EQ(world.Currency().Money().Value(), 0.0);
    EXPECT_EQ(business.Shelves().OpenCounter().Value(), 1) << "the first shelf is open from the start";
    EXPECT_TRUE(business.Shelves().begin()->IsOpen());
    EXPECT_TRUE(business.ServicePlaces().begin()->IsOpen()) << "the first checkout is open from the start";
    EXPECT_EQ(business.Products().OpenCounter().Value(), 1);
    EXPECT_GT(business.Products().AveragePrice().Value(), 0.0);
    EXPECT_DOUBLE_EQ(business.VisitorFlow().Value(), 10.0);
    EXPECT_EQ(business.Cashiers().OpenCounter().Value(), 1);
    EXPECT_EQ(business.StockClerks().OpenCounter().Value(), 1);

    const ShelfState& second = *std::next(business.Shelves().begin());
    EXPECT_LE(second.Config().RequiredPrestige, business.Prestige().Value()) << "the second shelf is not gated";
}

} // namespace
