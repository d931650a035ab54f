#pragma once

namespace Game::Monetisation {

// Turns a multiplier into an amount of money the store would earn.
class IProfitCalculator {
public:
    virtual ~IProfitCalculator() = default;

    // Re-reads whatever the calculation depends on (after the business state was replaced).
    virtual void Rebuild() = 0;
    virtual double Calculate(double multiplier) const = 0;
};

} // namespace Game::Monetisation
