#pragma once

#include <string_view>

#include "engine/math/Vector2.h"

namespace Zelt::Common::Extensions {

// Unit conversions and parsing of designer texts. Texts are read the same way whatever the
// machine's locale: '.' is the decimal separator.
class ConversionExtension {
public:
    ConversionExtension() = delete;

    static double FromSecondsToMinutes(int seconds);
    static double FromSecondsToMinutes(double seconds);
    static double FromSecondsToHours(int seconds);
    static double FromSecondsToHours(double seconds);
    static double FromMinutesToSeconds(int minutes);
    static double FromMinutesToSeconds(double minutes);
    static double FromHoursToSeconds(int hours);
    static double FromHoursToSeconds(double hours);
    static double ToPercent(int fraction);
    static double ToPercent(double fraction);

    // The number in the text; surrounding spaces and a leading '+' are allowed. Anything else
    // that is not a number is refused with an ArgumentError.
    static double ToDouble(std::string_view text);
    // Two integers separated by ';', read as x then y ("3;-4"). Refused like ToDouble otherwise.
    static Engine::Vector2 ToVector2(std::string_view text);
    static Engine::Vector2Int ToVector2Int(std::string_view text);
};

} // namespace Zelt::Common::Extensions
