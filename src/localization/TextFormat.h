#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace Zelt::Localization {

// Writes the pattern into `out` with each placeholder "{n}" (n a decimal index) replaced by
// values[n]. A placeholder without a value, and any other brace, stays as it is. Tables need
// nothing more: no widths, no format specifiers, no escaped braces. `out` keeps its capacity,
// so a warmed-up caller formats without allocating.
void FormatInto(std::string& out, std::string_view pattern, std::span<const std::string> values);

std::string Format(std::string_view pattern, std::span<const std::string> values);

// The default text form of a number for a formatted text: integers in decimal, floating-point
// numbers in the shortest form that reads back as the same number ("0.1", "2.5", "1e+20").
std::string NumberText(std::int64_t value);
inline std::string NumberText(int value) { return NumberText(static_cast<std::int64_t>(value)); }
std::string NumberText(float value);
std::string NumberText(double value);

} // namespace Zelt::Localization
