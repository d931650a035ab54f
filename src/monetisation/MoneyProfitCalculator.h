#pragma once

#include <functional>

#include "common/values/IValue.h"
#include "monetisation/IProfitCalculator.h"

namespace Game::Monetisation {

// The store's income over some minutes: average sell price of the open products × minutes ×
// visitors per minute. The two values are read at each Calculate, so the result follows the
// business as it grows; only the sources themselves are fixed until the next Rebuild.
//
// The sources belong to the business state and must outlive the calculator, or the next Rebuild.
class MoneyProfitCalculator final : public IProfitCalculator {
public:
    struct Sources {
        const Zelt::Common::Values::IValue<double>* AverageProductPrice = nullptr;
        const Zelt::Common::Values::IValue<double>* VisitorFlow = nullptr;
    };
    // Hands out the sources of the current business state.
    using SourcesProvider = std::function<Sources()>;

    // Asks the provider for the sources now and at every Rebuild.
    explicit MoneyProfitCalculator(SourcesProvider provider);
    // Fixed sources; Rebuild keeps them.
    MoneyProfitCalculator(const Zelt::Common::Values::IValue<double>& averageProductPrice,
                          const Zelt::Common::Values::IValue<double>& visitorFlow);

    // A provider that gives no source for either value is refused with an ArgumentError.
    void Rebuild() override;
    double Calculate(double multiplier) const override;

private:
    SourcesProvider _sourcesProvider;
    const Zelt::Common::Values::IValue<double>* _averageProductPrice = nullptr;
    const Zelt::Common::Values::IValue<double>* _visitorFlow = nullptr;
};

} // namespace Game::Monetisation
