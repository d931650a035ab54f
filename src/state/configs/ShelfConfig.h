#pragma once

namespace Game::Core {

struct ShelfConfig {
    // [Limit: >= 1, unique among shelves]
    int Id = 0;
    // The product it holds. [Limit: a product's id]
    int ProductId = 0;
    // The money that opens it; 0 opens it at once. [Limit: >= 0]
    double OpenPrice = 0.0;
    // The store prestige at which the player may start paying it open. [Limit: >= 0]
    int RequiredPrestige = 0;

    friend bool operator==(const ShelfConfig&, const ShelfConfig&) = default;
};

} // namespace Game::Core
