/*
 * Formats a duration in seconds as short text, with or without localized unit suffixes. The input
 * is first cut to whole seconds and split into days, hours, minutes and seconds; the chosen format
 * then picks which parts to show and the Append helpers build the string. Two paths work on the
 * unsplit value instead: minutes alone, which are rounded, and durations under a minute in
 * UpToTwoValuesWithText, which keep hundredths.
 */
#include "time/TimeConvertor.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <system_error>

#include "localization/LocalizedValue.h"

namespace Zelt::Time {

namespace {

using Zelt::Localization::LocalizedValue;

// Made on first use and kept for the process; each follows whichever Localization exists when
// its text is read, so the suffixes switch with the language.
struct UnitTexts {
    LocalizedValue Day{"short.day"};
    LocalizedValue Hour{"short.hour"};
    LocalizedValue Minute{"short.minute"};
    LocalizedValue Second{"short.second"};
};

UnitTexts& Units() {
    static UnitTexts units;
    return units;
}

// Whole seconds, truncated towards zero; out-of-range values saturate and NaN reads as 0.
template <typename Int>
Int TruncateSeconds(double seconds) {
    if (std::isnan(seconds)) {
        return 0;
    }
    // The largest int64 has no exact double and becomes 2^63, one past the range. The test below
    // therefore uses >=, since casting that value would be undefined.
    constexpr double upper = static_cast<double>(std::numeric_limits<Int>::max());
    constexpr double lower = static_cast<double>(std::numeric_limits<Int>::min());
    if (seconds >= upper) {
        return std::numeric_limits<Int>::max();
    }
    if (seconds <= lower) {
        return std::numeric_limits<Int>::min();
    }
    return static_cast<Int>(seconds);
}

// Hours, Minutes and Seconds are remainders within the next larger unit; TotalHours counts the
// days in as well.
struct Split {
    std::int64_t Days;
    std::int64_t Hours;
    std::int64_t Minutes;
    std::int64_t Seconds;
    std::int64_t TotalHours;
};

// With units of 86400, 3600 and 60 s, 93784 gives 1 day, 2 hours, 3 minutes, 4 seconds and 26
// total hours. Division truncates towards zero, so a negative input gives parts that are negative
// or zero: -90 is -1 minute and -30 seconds.
Split SplitSeconds(std::int64_t s, std::int64_t perDay, std::int64_t perHour, std::int64_t perMinute) {
    return Split{s / perDay, (s % perDay) / perHour, (s % perHour) / perMinute, s % perMinute, s / perHour};
}

void AppendInteger(std::string& out, std::int64_t value) {
    // The longest 64-bit value takes 20 characters with its sign, so the conversion cannot run out
    // of room. to_chars writes no terminator, hence the append up to result.ptr.
    char buffer[24];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    out.append(buffer, result.ptr);
}

// At least two digits, zero-padded after the sign: 5 -> "05", -5 -> "-05".
void AppendTwoDigits(std::string& out, std::int64_t value) {
    // Negated as unsigned because the smallest int64 has no positive counterpart; unsigned
    // wrap-around gives its magnitude correctly.
    const std::uint64_t magnitude =
        value < 0 ? std::uint64_t{0} - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
    if (value < 0) {
        out += '-';
    }
    if (magnitude < 10) {
        out += '0';
    }
    char buffer[24];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, magnitude);
    out.append(buffer, result.ptr);
}

// The shortest text that reads back as the same number, with '.' whatever the device's locale:
// 45.26, 2, 1000000; an exponent only for the very large and the very small (1E+15, 1E-05).
void AppendNumber(std::string& out, double value) {
    if (std::isnan(value)) {
        out += "NaN";
        return;
    }
    if (std::isinf(value)) {
        out += value > 0 ? "Infinity" : "-Infinity";
        return;
    }
    if (value == 0.0) {
        value = 0.0; // no "-0"
    }
    const double magnitude = std::fabs(value);
    // Zero is named separately because it fails the lower bound and would otherwise be written
    // with an exponent. The bounds also keep fixed text short enough for the buffer.
    const bool fixed = magnitude == 0.0 || (magnitude >= 1e-5 && magnitude < 1e15);
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value,
                                      fixed ? std::chars_format::fixed : std::chars_format::scientific);
    for (char* c = buffer; c != result.ptr; ++c) {
        if (*c == 'e') {
            *c = 'E';
        }
    }
    out.append(buffer, result.ptr);
}

// Rounding to two decimals by scaling, ties to even (45.257 -> 45.26, 0.125 -> 0.12).
double RoundToHundredths(double value) {
    // Doubles this large have no fractional part, so there is nothing to round, and returning
    // early keeps the scaling from overflowing. NaN fails the test and passes through the rounding
    // as NaN.
    if (std::fabs(value) >= 1e16) {
        return value;
    }
    return std::nearbyint(value * 100.0) / 100.0;
}

// "{a}{unitA}{separator}{b:D2}{unitB}", the first value plain or padded.
void AppendPair(std::string& out, std::int64_t a, bool padFirst, const std::string& unitA, const char* separator,
                std::int64_t b, const std::string& unitB) {
    if (padFirst) {
        AppendTwoDigits(out, a);
    } else {
        AppendInteger(out, a);
    }
    out += unitA;
    out += separator;
    AppendTwoDigits(out, b);
    out += unitB;
}

// Rounds to the nearest minute, ties to even, where the split truncates: 100 s gives "2" here but
// 1 in Split. A tie such as 150 s, 2.5 minutes, also gives "2".
std::string OnlyMinutes(double seconds) {
    std::string text;
    AppendNumber(text, std::nearbyint(seconds / 60.0));
    return text;
}

} // namespace

std::string TimeConvertor::ToString(double seconds, TimeFormat type) {
    UnitTexts& units = Units();
    const std::string& d = units.Day.Value();
    const std::string& h = units.Hour.Value();
    const std::string& m = units.Minute.Value();
    const std::string& sec = units.Second.Value();
    const Split t =
        SplitSeconds(TruncateSeconds<std::int64_t>(seconds), _secondsPerDay, _secondsPerHour, _secondsPerMinute);
    // A second split saturated to 32 bits, used by the two HoursMinutes formats. For 3000000000 s
    // it stops at 2147483647, or 596523 hours and 14 minutes, while t goes on to 833333 hours.
    const Split t32 =
        SplitSeconds(TruncateSeconds<std::int32_t>(seconds), _secondsPerDay, _secondsPerHour, _secondsPerMinute);
    std::string text;
    switch (type) {
    case TimeFormat::TwoValuesWithText:
        // The largest non-zero unit picks the pair and smaller units are dropped: 7384 s shows 02
        // hours and 03 minutes, without the 4 seconds.
        if (t.Days != 0) {
            AppendPair(text, t.Days, false, d, ":", t.Hours, h);
        } else if (t.Hours != 0) {
            AppendPair(text, t.Hours, true, h, " : ", t.Minutes, m);
        } else {
            AppendPair(text, t.Minutes, true, m, " : ", t.Seconds, sec);
        }
        return text;
    case TimeFormat::ThreeValuesWithText:
        // With days present the seconds are left out. Without them hours appear even when zero, so
        // 184 s shows 00, 03 and 04.
        if (t.Days != 0) {
            AppendPair(text, t.Days, false, d, " : ", t.Hours, h);
            text += " : ";
            AppendTwoDigits(text, t.Minutes);
            text += m;
        } else {
            AppendPair(text, t.Hours, true, h, " : ", t.Minutes, m);
            text += " : ";
            AppendTwoDigits(text, t.Seconds);
            text += sec;
        }
        return text;
    case TimeFormat::MinutesWithText:
        return OnlyMinutes(seconds) + m;
    case TimeFormat::UpToTwoValuesWithText:
        if (t.Days != 0) {
            AppendPair(text, t.Days, false, d, " : ", t.Hours, h);
        } else if (t.Hours != 0) {
            AppendPair(text, t.Hours, true, h, " : ", t.Minutes, m);
        } else if (t.Minutes != 0) {
            AppendPair(text, t.Minutes, true, m, " : ", t.Seconds, sec);
        } else {
            // Uses the original seconds, not the truncated split, so 45.257 shows as 45.26 and 5
            // as plain 5 without padding.
            AppendNumber(text, RoundToHundredths(seconds));
            text += sec;
        }
        return text;
    case TimeFormat::OnlyHoursMinutes:
        // Total hours keep the days from being lost: 93784 s gives "26:03". The empty braces pass
        // empty suffixes.
        AppendPair(text, t.TotalHours, true, {}, ":", t.Minutes, {});
        return text;
    case TimeFormat::HoursMinutesWithText:
        AppendPair(text, t32.TotalHours, true, h, " : ", t32.Minutes, m);
        return text;
    case TimeFormat::TwoValuesWithoutText:
        if (t.Days != 0) {
            AppendPair(text, t.Days, false, {}, ":", t.Hours, {});
        } else if (t.Hours != 0) {
            AppendPair(text, t.Hours, true, {}, ":", t.Minutes, {});
        } else {
            AppendPair(text, t.Minutes, true, {}, ":", t.Seconds, {});
        }
        return text;
    case TimeFormat::HoursMinutesWithoutText:
        AppendPair(text, t32.TotalHours, true, {}, ":", t32.Minutes, {});
        return text;
    case TimeFormat::OnlyMinutes:
    // An enum value without a case of its own is shown as rounded minutes.
    default:
        return OnlyMinutes(seconds);
    }
}

// Chooses its pair like UpToTwoValuesWithText, but under a minute it still shows minutes and whole
// seconds, so 45.257 s gives 00 and 45. The input saturates at 32 bits.
std::string TimeConvertor::GetStringTime(double seconds) {
    UnitTexts& units = Units();
    const Split t =
        SplitSeconds(TruncateSeconds<std::int32_t>(seconds), _secondsPerDay, _secondsPerHour, _secondsPerMinute);
    std::string text;
    if (t.Days != 0) {
        AppendPair(text, t.Days, false, units.Day.Value(), " : ", t.Hours, units.Hour.Value());
    } else if (t.Hours != 0) {
        AppendPair(text, t.Hours, true, units.Hour.Value(), " : ", t.Minutes, units.Minute.Value());
    } else {
        AppendPair(text, t.Minutes, true, units.Minute.Value(), " : ", t.Seconds, units.Second.Value());
    }
    return text;
}

} // namespace Zelt::Time
