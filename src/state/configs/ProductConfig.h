#pragma once

#include <string>

#include "state/configs/LevelUpgradableData.h"

namespace Game::Core {

// One kind of product the store sells.
struct ProductConfig {
    // [Limit: >= 1, unique among products]
    int Id = 0;
    // The English display name.
    std::string Name;
    // The resource name of its picture.
    std::string Icon;
    // The sell price at product level 1. [Limit: >= 0]
    double SellPrice = 0.0;
    // Added to the sell price for each level above 1. [Limit: >= 0]
    double IncreaseSellPrice = 0.0;
    // The prestige at level 1, and its step for each further level. [Limit: >= 0]
    int Prestige = 0;
    int IncreasePrestige = 0;
    LevelUpgradableData Upgradable;

    friend bool operator==(const ProductConfig&, const ProductConfig&) = default;
};

} // namespace Game::Core
