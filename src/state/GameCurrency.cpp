#include "state/GameCurrency.h"

namespace Game::Core {

GameCurrency::GameCurrency(const GameCurrencyStateData& data)
    : _money(data.Money.ToDouble()), _gems(data.Gems) {
    SetInstance(this);
}

GameCurrencyStateData GameCurrency::GetStateData() const {
    return GameCurrencyStateData{_gems.Value(),
                                 Zelt::ScientificNotation::ScientificNotationData(_money.Value())};
}

} // namespace Game::Core
