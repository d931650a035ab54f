#pragma once

namespace Zelt::ScientificNotation {

// The saved form of a large amount: Mantissa × 10^Order. Amounts below 10^14 are kept whole
// (Order 0); larger ones keep their 15 leading digits in the mantissa.
struct ScientificNotationData {
    // Decimal digits kept in the mantissa before an order is split off.
    static constexpr int Epsilon = 14;

    double Mantissa = 0.0;
    int Order = 0;

    ScientificNotationData() = default;
    // Zero, negative and non-finite values are kept as they are, with Order 0.
    explicit ScientificNotationData(double value);

    double ToDouble() const;

    friend bool operator==(const ScientificNotationData&, const ScientificNotationData&) = default;
};

} // namespace Zelt::ScientificNotation
