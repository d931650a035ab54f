#pragma once

#include "monetisation/IProfitCalculator.h"

namespace Game::Monetisation {

// A calculator without sources: the multiplier is the amount.
class EmptyProfitCalculator final : public IProfitCalculator {
public:
    void Rebuild() override;
    double Calculate(double multiplier) const override;
};

} // namespace Game::Monetisation
