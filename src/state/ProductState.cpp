/*
 * Ties a product's sell price and prestige to one level, and opens the product once. The level
 * object is built before the two increments that refer to it, so the member order in the class
 * matters.
 */
#include "state/ProductState.h"

namespace Game::Core {

ProductState::ProductState(const ProductConfig& config, const ProductStateData& data)
    : _config(config), _upgradable(config.Upgradable, data.Level),
      _sellPrice(_upgradable.Level(), config.SellPrice, config.IncreaseSellPrice, false),
      _prestige(_upgradable.Level(), config.Prestige, config.IncreasePrestige, false) {}

void ProductState::Open() {
    if (_isOpen) {
        return;
    }
    // Set before the raise, so a listener that calls Open again returns at once. Listeners run
    // before the upgrade below and still see level 0 on a product that has never been upgraded.
    _isOpen = true;
    _openChanged.Raise(*this, true);
    if (_upgradable.Level().Value() == 0) {
        _upgradable.Upgrade();
    }
}

ProductStateData ProductState::GetStateData() const {
    return ProductStateData{_config.Id, _upgradable.Level().Value()};
}

} // namespace Game::Core
