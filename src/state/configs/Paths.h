#pragma once

namespace Game::Core {

// The resource folders of the design data.
struct Paths {
    Paths() = delete;

    // Cashier configs may lie anywhere under this folder (they are kept in Cashiers).
    static constexpr const char* Game = "Game/";
    static constexpr const char* Products = "Game/Products/";
    static constexpr const char* Shelves = "Game/Shelves/";
    static constexpr const char* ServicePlaces = "Game/ServicePlaces/";
    static constexpr const char* StockClerks = "Game/StockClerks/";
    static constexpr const char* Cashiers = "Game/Cashiers/";
};

} // namespace Game::Core
