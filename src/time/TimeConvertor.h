#pragma once

#include <cstdint>
#include <string>

#include "time/TimeFormat.h"

namespace Zelt::Time {

// Writes seconds as timer text, with the unit suffixes of the current language (the keys
// "short.day", "short.hour", "short.minute", "short.second"), read afresh at every call so that
// a language change shows at the next tick. Without a Localization the suffixes are empty.
//
// The seconds are truncated towards zero to whole seconds (saturating at the ends of the range,
// not a number reading as 0) and split into days, hours, minutes and seconds; two-digit fields
// are zero-padded. Numbers are written the same on every device: '.' as the decimal separator
// and the shortest text that reads back as the same number.
class TimeConvertor {
public:
    TimeConvertor() = delete;

    // A format value outside TimeFormat is written as OnlyMinutes.
    static std::string ToString(double seconds, TimeFormat type);
    // The two largest non-zero units, as in "1D : 01H" or "01M : 05S".
    static std::string GetStringTime(double seconds);

private:
    static constexpr std::int64_t _secondsPerDay = 86400;
    static constexpr std::int64_t _secondsPerHour = 3600;
    static constexpr std::int64_t _secondsPerMinute = 60;
};

} // namespace Zelt::Time
