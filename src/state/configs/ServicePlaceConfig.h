#pragma once

namespace Game::Core {

// A checkout counter.
struct ServicePlaceConfig {
    // [Limit: >= 1, unique among service places]
    int Id = 0;
    // The money that opens it; 0 opens it at once. [Limit: >= 0]
    double OpenPrice = 0.0;
    // The shelf whose opening reveals this place. [Limit: a shelf's id]
    int TargetShelfId = 0;

    friend bool operator==(const ServicePlaceConfig&, const ServicePlaceConfig&) = default;
};

} // namespace Game::Core
