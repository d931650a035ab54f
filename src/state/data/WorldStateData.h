#pragma once

#include <vector>

#include "common/scientific_notation/ScientificNotationData.h"

namespace Game::Core {

using Zelt::ScientificNotation::ScientificNotationData;

// A visitor inside the store, as the list of the products it carries.
// The key is lower-case in saved files ("productIds").
struct VisitorStateData {
    std::vector<int> productIds;

    friend bool operator==(const VisitorStateData&, const VisitorStateData&) = default;
};

struct VisitorsInsideStateData {
    std::vector<VisitorStateData> Content;

    friend bool operator==(const VisitorsInsideStateData&, const VisitorsInsideStateData&) = default;
};

struct ProductStateData {
    int Id = 0;
    int Level = 0;

    friend bool operator==(const ProductStateData&, const ProductStateData&) = default;
};

struct ProductStateCollectionData {
    std::vector<ProductStateData> Content;

    friend bool operator==(const ProductStateCollectionData&, const ProductStateCollectionData&) = default;
};

struct ShelfStateData {
    int Id = 0;
    bool IsOpen = false;
    // Money already paid towards opening.
    double FillOpenPrice = 0.0;
    // Products lying on the shelf.
    int ProductsCount = 0;

    friend bool operator==(const ShelfStateData&, const ShelfStateData&) = default;
};

struct ShelfStateCollectionData {
    // The visitors walking among the shelves.
    VisitorsInsideStateData VisitorsInside;
    std::vector<ShelfStateData> Content;

    friend bool operator==(const ShelfStateCollectionData&, const ShelfStateCollectionData&) = default;
};

struct ServicePlaceStateData {
    int Id = 0;
    bool IsOpen = false;
    double FillOpenPrice = 0.0;
    // Visitors queued or being served there.
    VisitorsInsideStateData VisitorsInside;
    // Money lying on its money stack.
    ScientificNotationData MoneyStackValue;

    friend bool operator==(const ServicePlaceStateData&, const ServicePlaceStateData&) = default;
};

struct ServicePlaceStateCollectionData {
    std::vector<ServicePlaceStateData> Content;

    friend bool operator==(const ServicePlaceStateCollectionData&, const ServicePlaceStateCollectionData&) = default;
};

struct StockClerkStateData {
    int Id = 0;
    bool IsHire = false;

    friend bool operator==(const StockClerkStateData&, const StockClerkStateData&) = default;
};

// Hired clerks only.
struct StockClerkStateCollectionData {
    std::vector<StockClerkStateData> Content;

    friend bool operator==(const StockClerkStateCollectionData&, const StockClerkStateCollectionData&) = default;
};

struct CashierStateData {
    int Id = 0;
    bool IsHire = false;

    friend bool operator==(const CashierStateData&, const CashierStateData&) = default;
};

// Hired cashiers only.
struct CashierStateCollectionData {
    std::vector<CashierStateData> Content;

    friend bool operator==(const CashierStateCollectionData&, const CashierStateCollectionData&) = default;
};

// The location, the prestige and the visitor flow are rebuilt at load, not saved.
struct BusinessStateData {
    ProductStateCollectionData Products;
    ShelfStateCollectionData Shelves;
    ServicePlaceStateCollectionData ServicePlaces;
    StockClerkStateCollectionData StockClerks;
    CashierStateCollectionData Cashiers;

    friend bool operator==(const BusinessStateData&, const BusinessStateData&) = default;
};

struct GameCurrencyStateData {
    int Gems = 0;
    ScientificNotationData Money;

    friend bool operator==(const GameCurrencyStateData&, const GameCurrencyStateData&) = default;
};

struct WorldStateData {
    GameCurrencyStateData Currency;
    BusinessStateData Business;

    friend bool operator==(const WorldStateData&, const WorldStateData&) = default;
};

} // namespace Game::Core
