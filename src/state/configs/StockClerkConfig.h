#pragma once

#include <string>

namespace Game::Core {

// A stock clerk who can be hired to carry one product from the racks to its shelves.
struct StockClerkConfig {
    // [Limit: >= 1, unique among stock clerks]
    int Id = 0;
    std::string Name;
    // The resource name of its picture.
    std::string Icon;
    // [Limit: a product's id]
    int TargetProductId = 0;
    // [Limit: >= 0]
    double HirePrice = 0.0;
    // What the shop window shows as the clerk's capacity; the clerk's real carrying limit is
    // that of its portable storage. [Limit: >= 1]
    int Capacity = 0;

    friend bool operator==(const StockClerkConfig&, const StockClerkConfig&) = default;
};

} // namespace Game::Core
