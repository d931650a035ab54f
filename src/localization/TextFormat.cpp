/*
 * Fills patterns in one left-to-right pass: plain text is copied in blocks up to the next opening
 * brace, and inserted values are not scanned for placeholders themselves. Numbers become text
 * through one shared template over std::to_chars, so the user's locale does not affect them.
 */
#include "localization/TextFormat.h"

#include <charconv>
#include <cstddef>
#include <cstdint>

namespace Zelt::Localization {

namespace {

template <typename T>
std::string ShortestText(T value) {
    // Room for the longest results, 20 characters for a 64-bit integer and 24 for a double, so
    // to_chars cannot run out of space.
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

} // namespace

std::string NumberText(std::int64_t value) { return ShortestText(value); }

// out is cleared first, so neither pattern nor values may refer to its text.
void FormatInto(std::string& out, std::string_view pattern, std::span<const std::string> values) {
    out.clear();
    std::size_t i = 0;
    while (i < pattern.size()) {
        const std::size_t open = pattern.find('{', i);
        if (open == std::string_view::npos) {
            out.append(pattern.substr(i));
            return;
        }
        out.append(pattern.substr(i, open - i));
        std::size_t close = open + 1;
        std::size_t index = 0;
        bool hasValue = true; // so far the digits name one of the values
        while (close < pattern.size() && pattern[close] >= '0' && pattern[close] <= '9') {
            // Stops counting once the index is out of range, so a long run of digits cannot
            // overflow: with 2 values, "{25}" fails at 2 and the 5 is only skipped.
            if (hasValue) {
                index = index * 10 + static_cast<std::size_t>(pattern[close] - '0');
                hasValue = index < values.size();
            }
            ++close;
        }
        const bool isPlaceholder = close > open + 1 && close < pattern.size() && pattern[close] == '}';
        if (isPlaceholder && hasValue) {
            out.append(values[index]);
            i = close + 1;
        } else {
            // Not a placeholder we can fill: keep the brace and read on after it.
            out.push_back('{');
            // Only the brace is passed over, so a placeholder right behind it still counts: "{{0}"
            // with the value "a" gives "{a".
            i = open + 1;
        }
    }
}

std::string Format(std::string_view pattern, std::span<const std::string> values) {
    std::string out;
    FormatInto(out, pattern, values);
    return out;
}

std::string NumberText(float value) { return ShortestText(value); }

std::string NumberText(double value) { return ShortestText(value); }

} // namespace Zelt::Localization
