/*
 * Builds the currencies before the store and lets them go after it, so they exist for the store's
 * whole life; a save joins both.
 */
#include "state/WorldState.h"

namespace Game::Core {

WorldState::WorldState(const DesignData& design, const WorldStateData& data) {
    SetInstance(this);
    _currency = std::make_unique<GameCurrency>(data.Currency);
    _business = std::make_unique<BusinessState>(design, data.Business);
}

WorldState::~WorldState() {
    _business.reset();
    _currency.reset();
}

WorldStateData WorldState::GetStateData() const {
    return WorldStateData{_currency->GetStateData(), _business->GetStateData()};
}

} // namespace Game::Core
