#pragma once

#include "common/currency/DoubleCurrency.h"
#include "common/currency/IntCurrency.h"
#include "core/Singleton.h"
#include "state/data/WorldStateData.h"

namespace Game::Core {

// The player's money and gems. The instance is the one built last.
class GameCurrency : public Zelt::Common::Singleton<GameCurrency> {
public:
    // Money that is negative or no finite number, and negative gems, load as 0 with a warning.
    explicit GameCurrency(const GameCurrencyStateData& data);

    Zelt::Common::Currency::ICurrency<double>& Money() { return _money; }
    const Zelt::Common::Currency::ICurrency<double>& Money() const { return _money; }
    Zelt::Common::Currency::ICurrency<int>& Gems() { return _gems; }
    const Zelt::Common::Currency::ICurrency<int>& Gems() const { return _gems; }

    // Money in scientific notation.
    GameCurrencyStateData GetStateData() const;

private:
    Zelt::Common::Currency::DoubleCurrency _money;
    Zelt::Common::Currency::IntCurrency _gems;
};

} // namespace Game::Core
