#pragma once

#include <vector>

#include "state/configs/DesignData.h"
#include "state/data/WorldStateData.h"

namespace StateTests {

inline Game::Core::ProductConfig Product(int id, double sellPrice, double increaseSellPrice, int prestige,
                                         int increasePrestige) {
    Game::Core::ProductConfig config;
    config.Id = id;
    config.Name = "Product " + std::to_string(id);
    config.Icon = "Icons/Product" + std::to_string(id);
    config.SellPrice = sellPrice;
    config.IncreaseSellPrice = increaseSellPrice;
    config.Prestige = prestige;
    config.IncreasePrestige = increasePrestige;
    config.Upgradable = Game::Core::LevelUpgradableData{0.0, 100.0, 1.5, 0, 10};
    return config;
}

inline Game::Core::ShelfConfig Shelf(int id, int productId, double openPrice, int requiredPrestige = 0) {
    return Game::Core::ShelfConfig{id, productId, openPrice, requiredPrestige};
}

inline Game::Core::ServicePlaceConfig Place(int id, double openPrice, int targetShelfId) {
    return Game::Core::ServicePlaceConfig{id, openPrice, targetShelfId};
}

inline Game::Core::CashierConfig Cashier(int id, int servicePlaceId, double hirePrice = 100.0) {
    return Game::Core::CashierConfig{id, "Cashier " + std::to_string(id), "Icons/Cashier", servicePlaceId, hirePrice};
}

inline Game::Core::StockClerkConfig Clerk(int id, int productId, double hirePrice = 100.0, int capacity = 3) {
    return Game::Core::StockClerkConfig{id,      "Clerk " + std::to_string(id), "Icons/Clerk", productId, hirePrice,
                                        capacity};
}

// A small store in which nothing is free, so a new game starts with everything closed. Ids of
// different kinds differ (shelves 11.., places 21.., cashiers 31..), so a mix-up shows. The
// clerks are listed out of id order on purpose.
//
// Products: 1 (sells 10, +2 a level; prestige 1, +1), 2 (20, +5; 3, +2), 3 (40, +10; 5, +5).
// Shelves: 11 → product 1 for 50, 12 → 2 for 100, 13 → 1 for 200, 14 → 3 for 400.
// Places: 21 for 30 (revealed by shelf 11), 22 for 300 (shelf 14). Cashiers 31 → 21, 32 → 22.
inline Game::Core::DesignData SmallStore() {
    Game::Core::DesignData design;
    design.Products = {Product(1, 10, 2, 1, 1), Product(2, 20, 5, 3, 2), Product(3, 40, 10, 5, 5)};
    design.Shelves = {Shelf(11, 1, 50), Shelf(12, 2, 100), Shelf(13, 1, 200), Shelf(14, 3, 400)};
    design.ServicePlaces = {Place(21, 30, 11), Place(22, 300, 14)};
    design.Cashiers = {Cashier(31, 21), Cashier(32, 22)};
    design.StockClerks = {Clerk(3, 3), Clerk(1, 1), Clerk(2, 2)};
    return design;
}

// The same store with its first shelf and first checkout free, as a real first store has them.
inline Game::Core::DesignData SmallStoreWithFreeStart() {
    Game::Core::DesignData design = SmallStore();
    design.Shelves[0].OpenPrice = 0.0;
    design.ServicePlaces[0].OpenPrice = 0.0;
    return design;
}

inline Game::Core::VisitorsInsideStateData Visitors(std::vector<std::vector<int>> productIds) {
    Game::Core::VisitorsInsideStateData data;
    for (std::vector<int>& ids : productIds) {
        data.Content.push_back(Game::Core::VisitorStateData{std::move(ids)});
    }
    return data;
}

} // namespace StateTests
