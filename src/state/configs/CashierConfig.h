#pragma once

#include <string>

namespace Game::Core {

// A cashier who can be hired to keep one checkout serving.
struct CashierConfig {
    // [Limit: >= 1, unique among cashiers]
    int Id = 0;
    std::string Name;
    // The resource name of its picture.
    std::string Icon;
    // [Limit: a service place's id]
    int TargetServicePlaceId = 0;
    // [Limit: >= 0]
    double HirePrice = 0.0;

    friend bool operator==(const CashierConfig&, const CashierConfig&) = default;
};

} // namespace Game::Core
