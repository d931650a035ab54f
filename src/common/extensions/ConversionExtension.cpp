#include "common/extensions/ConversionExtension.h"

#include <charconv>
#include <string>
#include <system_error>

#include "engine/core/Errors.h"

namespace Zelt::Common::Extensions {

namespace {

constexpr double SecondsPerMinute = 60.0;
constexpr double SecondsPerHour = 3600.0;
constexpr double PercentPerUnit = 100.0;

std::string_view Trim(std::string_view text) {
    constexpr std::string_view spaces = " \t\r\n";
    const auto first = text.find_first_not_of(spaces);
    if (first == std::string_view::npos) {
        return {};
    }
    const auto last = text.find_last_not_of(spaces);
    return text.substr(first, last - first + 1);
}

// from_chars takes no '+'; the texts we read may carry one.
std::string_view WithoutPlus(std::string_view text) {
    if (text.size() > 1 && text.front() == '+' && text[1] != '-' && text[1] != '+') {
        text.remove_prefix(1);
    }
    return text;
}

template <typename Number>
bool TryParse(std::string_view text, Number& value) {
    text = WithoutPlus(Trim(text));
    if (text.empty()) {
        return false;
    }
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    return error == std::errc() && stop == end;
}

Engine::Vector2Int ParsePair(std::string_view text) {
    const auto separator = text.find(';');
    Engine::Vector2Int result;
    if (separator == std::string_view::npos || !TryParse(text.substr(0, separator), result.x) ||
        !TryParse(text.substr(separator + 1), result.y)) {
        throw Engine::ArgumentError("Expected two integers separated by ';', got \"" + std::string(text) + "\"");
    }
    return result;
}

} // namespace

double ConversionExtension::FromSecondsToMinutes(int seconds) { return seconds / SecondsPerMinute; }
double ConversionExtension::FromSecondsToMinutes(double seconds) { return seconds / SecondsPerMinute; }
double ConversionExtension::FromSecondsToHours(int seconds) { return seconds / SecondsPerHour; }
double ConversionExtension::FromSecondsToHours(double seconds) { return seconds / SecondsPerHour; }
double ConversionExtension::FromMinutesToSeconds(int minutes) { return minutes * SecondsPerMinute; }
double ConversionExtension::FromMinutesToSeconds(double minutes) { return minutes * SecondsPerMinute; }
double ConversionExtension::FromHoursToSeconds(int hours) { return hours * SecondsPerHour; }
double ConversionExtension::FromHoursToSeconds(double hours) { return hours * SecondsPerHour; }
double ConversionExtension::ToPercent(int fraction) { return fraction * PercentPerUnit; }
double ConversionExtension::ToPercent(double fraction) { return fraction * PercentPerUnit; }

double ConversionExtension::ToDouble(std::string_view text) {
    double value = 0.0;
    if (!TryParse(text, value)) {
        throw Engine::ArgumentError("Expected a number, got \"" + std::string(text) + "\"");
    }
    return value;
}

Engine::Vector2 ConversionExtension::ToVector2(std::string_view text) {
    const Engine::Vector2Int pair = ParsePair(text);
    return Engine::Vector2{static_cast<float>(pair.x), static_cast<float>(pair.y)};
}

Engine::Vector2Int ConversionExtension::ToVector2Int(std::string_view text) { return ParsePair(text); }

} // namespace Zelt::Common::Extensions
