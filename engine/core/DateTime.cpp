/*
 * Converts between one tick count and calendar fields, and between UTC, local and file times. The
 * count is whole days since 0001-01-01 times TicksPerDay plus the time of day, so dates come from
 * a division and clock fields from remainders. DaysFromCivil and CivilFromDays are each other's
 * inverse. Results are built through the constructor, which pins them to 0..MaxTicks. Switching
 * between local and UTC asks Clock::Current() for the offset.
 */
#include "engine/core/DateTime.h"

#include <cmath>
#include <cstdio>

#include "engine/core/Clock.h"

namespace Engine {

namespace {

// Days from 0001-01-01 for a proleptic Gregorian date (after H. Hinnant's civil algorithms).
std::int64_t DaysFromCivil(std::int64_t y, unsigned m, unsigned d) {
    // Years run from March here, so January and February belong to the year before and a leap day
    // comes last.
    y -= m <= 2;
    // An era is 400 years, or 146097 days. The shift by 399 makes the division round down for
    // negative years.
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const auto yoe = static_cast<unsigned>(y - era * 400);
    // Counts months from March as 0; (153 * month + 2) / 5 is the days before that month: 0 for
    // March, 31 for April.
    const unsigned doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // For 1970-01-01, y is 1969, era 4, yoe 369, doy 306 and doe 135080; 4 * 146097 + 135080 -
    // 719468 is 0.
    const std::int64_t daysFrom1970 = era * 146097 + static_cast<std::int64_t>(doe) - 719468;
    return daysFrom1970 + 719162; // 719162 days from 0001-01-01 to 1970-01-01
}

struct Civil {
    int Year;
    int Month;
    int Day;
};

Civil CivilFromDays(std::int64_t daysFrom0001) {
    // Moves the origin back 306 days to 1 March of year 0. Day 0 becomes 306, which gives mp 10, d
    // 1, m 1 and, after the January step, year 1.
    std::int64_t z = daysFrom0001 - 719162 + 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const auto doe = static_cast<unsigned>(z - era * 146097);
    // Leap days are taken out before dividing, or the last day of a leap year would count as the
    // next year: doe 1460 gives 1459 / 365 = 3.
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const std::int64_t y = static_cast<std::int64_t>(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    const unsigned d = doy - (153 * mp + 2) / 5 + 1;
    const unsigned m = mp < 10 ? mp + 3 : mp - 9;
    return Civil{static_cast<int>(y + (m <= 2)), static_cast<int>(m), static_cast<int>(d)};
}

// The month must be 1 to 12, as it indexes the table. 2000 is a leap year, 1900 is not.
int DaysInMonth(int year, int month) {
    static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leap ? 29 : days[month - 1];
}

} // namespace

// Fields are not range-checked, they just add up: hour 24 is midnight of the next day.
DateTime DateTime::FromDate(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind) {
    const std::int64_t days = DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day));
    const std::int64_t seconds = static_cast<std::int64_t>(hour) * 3600 + minute * 60 + second;
    return DateTime(days * TicksPerDay + seconds * TicksPerSecond, kind);
}

int DateTime::Year() const { return CivilFromDays(_ticks / TicksPerDay).Year; }
int DateTime::Month() const { return CivilFromDays(_ticks / TicksPerDay).Month; }
int DateTime::Day() const { return CivilFromDays(_ticks / TicksPerDay).Day; }
int DateTime::Hour() const { return static_cast<int>((_ticks % TicksPerDay) / (TicksPerSecond * 3600)); }
int DateTime::Minute() const { return static_cast<int>((_ticks % (TicksPerSecond * 3600)) / (TicksPerSecond * 60)); }
int DateTime::Second() const { return static_cast<int>((_ticks % (TicksPerSecond * 60)) / TicksPerSecond); }

int DateTime::DayOfWeek() const {
    // 0001-01-01 was a Monday.
    return static_cast<int>((_ticks / TicksPerDay + 1) % 7);
}

DateTime DateTime::Date() const { return DateTime(_ticks - _ticks % TicksPerDay, _kind); }

DateTime DateTime::AddSeconds(double seconds) const {
    // Rounds to the nearest tick, so a fraction such as 0.1 that a double cannot hold exactly does
    // not lose one.
    return DateTime(_ticks + static_cast<std::int64_t>(std::llround(seconds * TicksPerSecond)), _kind);
}

DateTime DateTime::AddDays(double days) const { return AddSeconds(days * 86400.0); }

DateTime DateTime::AddMonths(int months) const {
    const Civil c = CivilFromDays(_ticks / TicksPerDay);
    // Counting months from zero turns the year carry into a plain division. 2024-01-31 plus 1
    // gives 24289: year 2024, month 2, and the day is cut to 29. Going back a month then gives 29
    // January, not 31.
    const int total = c.Year * 12 + (c.Month - 1) + months;
    const int year = total / 12;
    const int month = total % 12 + 1;
    const int day = c.Day < DaysInMonth(year, month) ? c.Day : DaysInMonth(year, month);
    const std::int64_t timeOfDay = _ticks % TicksPerDay;
    return DateTime(FromDate(year, month, day).Ticks() + timeOfDay, _kind);
}

double DateTime::SecondsSince(DateTime earlier) const {
    return static_cast<double>(_ticks - earlier._ticks) / static_cast<double>(TicksPerSecond);
}

std::int64_t DateTime::ToFileTime() const {
    const DateTime utc = _kind == DateTimeKind::Utc ? *this : ToUniversalTime();
    return utc._ticks - FileTimeOffset;
}

// Moments before 1601 come out negative.
std::int64_t DateTime::ToFileTimeUtc() const { return _ticks - FileTimeOffset; }

DateTime DateTime::FromFileTime(std::int64_t fileTime) { return FromFileTimeUtc(fileTime).ToLocalTime(); }

DateTime DateTime::FromFileTimeUtc(std::int64_t fileTime) {
    // A saved file time may be anything; out-of-range ones pin to the ends of the calendar
    // instead of overflowing.
    if (fileTime > MaxTicks - FileTimeOffset) {
        return DateTime(MaxTicks, DateTimeKind::Utc);
    }
    if (fileTime < -FileTimeOffset) {
        return DateTime(0, DateTimeKind::Utc);
    }
    return DateTime(fileTime + FileTimeOffset, DateTimeKind::Utc);
}

// An unspecified time is read as UTC here but as local in ToUniversalTime, so calling one after
// the other on it does not cancel out.
DateTime DateTime::ToLocalTime() const {
    if (_kind == DateTimeKind::Local) {
        return *this;
    }
    const std::int64_t offset = Clock::Current().UtcOffsetSeconds(*this);
    return DateTime(_ticks + offset * TicksPerSecond, DateTimeKind::Local);
}

DateTime DateTime::ToUniversalTime() const {
    if (_kind == DateTimeKind::Utc) {
        return *this;
    }
    // The offset is looked up at the approximate UTC moment; around a daylight-saving
    // switch this is off by the switch for at most an hour, as on every platform.
    const DateTime guess(_ticks, DateTimeKind::Utc);
    const std::int64_t offset = Clock::Current().UtcOffsetSeconds(guess);
    return DateTime(_ticks - offset * TicksPerSecond, DateTimeKind::Utc);
}

std::string DateTime::ToString() const {
    const Civil c = CivilFromDays(_ticks / TicksPerDay);
    // The pinned ticks keep the year within four digits, so the text is 19 characters and its end
    // mark fits.
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02d %02d:%02d:%02d", c.Year, c.Month, c.Day, Hour(), Minute(),
                  Second());
    return buffer;
}

} // namespace Engine
