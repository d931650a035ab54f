/*
 * Loads the money and gems through range checks and writes them back as one record.
 */
#include "state/GameCurrency.h"

#include <climits>

#include "core/SavedValueRepair.h"

namespace Game::Core {

GameCurrency::GameCurrency(const GameCurrencyStateData& data)
    : _money(SavedValueRepair::Amount(data.Money.ToDouble(), "World.Currency.Money")),
      _gems(SavedValueRepair::Within(data.Gems, 0, INT_MAX, "World.Currency.Gems")) {
    SetInstance(this);
}

GameCurrencyStateData GameCurrency::GetStateData() const {
    // The record takes the gems first, the reverse of the member order here.
    return GameCurrencyStateData{_gems.Value(), Zelt::ScientificNotation::ScientificNotationData(_money.Value())};
}

} // namespace Game::Core
