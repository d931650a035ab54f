/*
 * Prices minutes of income from two live values reached through pointers it does not own. With a
 * provider, Rebuild fetches new pointers; with fixed sources it leaves them as they are.
 */
#include "monetisation/MoneyProfitCalculator.h"

#include <utility>

#include "engine/core/Errors.h"

namespace Game::Monetisation {

MoneyProfitCalculator::MoneyProfitCalculator(SourcesProvider provider) : _sourcesProvider(std::move(provider)) {
    // An empty provider must be refused here: Rebuild would take it for the fixed-source case and
    // leave null pointers for Calculate to read.
    if (!_sourcesProvider) {
        throw Engine::ArgumentError("The profit sources provider cannot be empty");
    }
    Rebuild();
}

MoneyProfitCalculator::MoneyProfitCalculator(const Zelt::Common::Values::IValue<double>& averageProductPrice,
                                             const Zelt::Common::Values::IValue<double>& visitorFlow)
    : _averageProductPrice(&averageProductPrice), _visitorFlow(&visitorFlow) {}

void MoneyProfitCalculator::Rebuild() {
    if (!_sourcesProvider) {
        return;
    }
    const Sources sources = _sourcesProvider();
    // Both are checked before either is stored, so a failed Rebuild keeps the previous pair.
    if (sources.AverageProductPrice == nullptr || sources.VisitorFlow == nullptr) {
        throw Engine::ArgumentError("The profit sources cannot be null");
    }
    _averageProductPrice = sources.AverageProductPrice;
    _visitorFlow = sources.VisitorFlow;
}

double MoneyProfitCalculator::Calculate(double multiplier) const {
    // A price of 10, 3.5 minutes and 2 visitors a minute give 70.
    return _averageProductPrice->Value() * multiplier * _visitorFlow->Value();
}

} // namespace Game::Monetisation
