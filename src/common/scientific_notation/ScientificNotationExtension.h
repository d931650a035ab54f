#pragma once

#include <array>
#include <string>
#include <string_view>

namespace Zelt::ScientificNotation {

// Short texts for amounts: below 1000 the number itself, above it three significant places and
// a suffix: 1.23K, 45.60M, 7.89B, 1.00T, then two letters, 2.00aa (10^15), 2.00ab, ... 2.00az,
// 2.00ba ... up to "dt" for the largest doubles. The decimals are cut, not rounded.
// Texts are the same in every locale: '.' is the decimal separator.
class ScientificNotationExtension {
public:
    ScientificNotationExtension() = delete;

    static std::string ToScnString(int value);
    static std::string ToScnString(long value);
    static std::string ToScnString(long long value);
    // Below 1000 in magnitude: the value rounded to `digits` decimals (ties to even, digits in
    // 0..15) in its shortest exact form ("12", "3.5"). From 1000 on: the short form.
    static std::string ToScnString(double value, int digits);

private:
    // Lets the tests reach the short form of fractional values, which no public overload passes on.
    friend struct ScientificNotationExtensionTestAccess;

    // The short form of any double.
    static std::string ToScnString(double value);

    static constexpr std::array<std::string_view, 4> _standardSuffixes{"K", "M", "B", "T"};
    static constexpr std::string_view _largeLetters = "abcdefghijklmnopqrstuvwxyz";
    static constexpr int _visible = 3;
    // The boundary between the number and its suffix in a short text.
    static constexpr std::string_view _regexPattern = R"((?<=\d)(?=[A-Za-z]))";
};

} // namespace Zelt::ScientificNotation
