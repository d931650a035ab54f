#pragma once

namespace Zelt::Time {

// How TimeConvertor writes a number of seconds; D, H, M, S are the localized unit suffixes.
enum class TimeFormat : int {
    OnlyMinutes = 0,             // "5": whole minutes, rounded
    TwoValuesWithText = 1,       // "2D:05H", "01H : 02M", "01M : 05S"
    ThreeValuesWithText = 2,     // "1D : 01H : 01M", "01H : 02M : 05S"
    MinutesWithText = 3,         // "5M"
    UpToTwoValuesWithText = 4,   // "1D : 01H", "01H : 02M", "01M : 00S", "45.26S"
    OnlyHoursMinutes = 5,        // "27:46": total hours and minutes
    HoursMinutesWithText = 6,    // "27H : 46M"
    TwoValuesWithoutText = 7,    // "1:01", "01:02", "01:05"
    HoursMinutesWithoutText = 8, // "27:46"
};

} // namespace Zelt::Time
