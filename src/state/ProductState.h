#pragma once

#include "common/increments/DoubleLinearIncrement.h"
#include "common/increments/IntLinearIncrement.h"
#include "engine/core/Event.h"
#include "state/ProductCapacityTracker.h"
#include "state/configs/ProductConfig.h"
#include "state/data/WorldStateData.h"
#include "state/improvable/LevelUpgradable.h"

namespace Game::Core {

// One kind of product in the store: its level, the sell price and prestige that follow the
// level, and how much of it the shelves hold. Products start closed and open with their first
// open shelf, at level 1 at least. Open only ever goes from false to true.
class ProductState {
public:
    // The level comes from the saved record; the id is always the config's.
    ProductState(const ProductConfig& config, const ProductStateData& data);
    ProductState(const ProductState&) = delete;
    ProductState& operator=(const ProductState&) = delete;

    Engine::EventSource<ProductState&, bool>& OpenChanged() { return _openChanged; }

    bool IsOpen() const { return _isOpen; }
    int Id() const { return _config.Id; }
    const ProductConfig& Config() const { return _config; }
    Improvable::LevelUpgradable& Upgradable() { return _upgradable; }
    const Improvable::LevelUpgradable& Upgradable() const { return _upgradable; }
    // 0 at level 0, SellPrice at level 1, then IncreaseSellPrice more per level.
    Zelt::Common::Increments::DoubleLinearIncrement& SellPrice() { return _sellPrice; }
    const Zelt::Common::Increments::DoubleLinearIncrement& SellPrice() const { return _sellPrice; }
    // 0 at level 0, Prestige at level 1, then IncreasePrestige more per level.
    Zelt::Common::Increments::IntLinearIncrement& Prestige() { return _prestige; }
    const Zelt::Common::Increments::IntLinearIncrement& Prestige() const { return _prestige; }
    ProductCapacityTracker& CapacityTracker() { return _capacityTracker; }
    const ProductCapacityTracker& CapacityTracker() const { return _capacityTracker; }

    // Opens the product (OpenChanged(true), once) and lifts a product still at level 0 to
    // level 1. An open product stays as it is.
    void Open();

    ProductStateData GetStateData() const;

private:
    ProductConfig _config;
    Improvable::LevelUpgradable _upgradable;
    Zelt::Common::Increments::DoubleLinearIncrement _sellPrice;
    Zelt::Common::Increments::IntLinearIncrement _prestige;
    ProductCapacityTracker _capacityTracker;
    bool _isOpen = false;
    Engine::Event<ProductState&, bool> _openChanged;
};

} // namespace Game::Core
