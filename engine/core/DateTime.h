#pragma once

#include <compare>
#include <cstdint>
#include <string>

namespace Engine {

enum class DateTimeKind { Unspecified, Utc, Local };

// A calendar date and time with 100-nanosecond resolution, counted from 0001-01-01 00:00.
// The kind tells whether it reads on the UTC clock or the local one; conversions between
// the two use the time zone of the current Clock.
class DateTime {
public:
    static constexpr std::int64_t TicksPerSecond = 10'000'000;
    static constexpr std::int64_t TicksPerDay = TicksPerSecond * 86'400;
    // Ticks from 0001-01-01 to 1601-01-01, the origin of file times.
    static constexpr std::int64_t FileTimeOffset = 504'911'232'000'000'000;
    // Ticks from 0001-01-01 to 1970-01-01, the origin of Unix time.
    static constexpr std::int64_t UnixEpochTicks = 621'355'968'000'000'000;
    static constexpr std::int64_t MaxTicks = 3'155'378'975'999'999'999;

    constexpr DateTime() = default;
    constexpr explicit DateTime(std::int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified)
        : _ticks(ticks < 0 ? 0 : (ticks > MaxTicks ? MaxTicks : ticks)), _kind(kind) {}

    static DateTime FromDate(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
                             DateTimeKind kind = DateTimeKind::Unspecified);
    static constexpr DateTime MinValue() { return DateTime(); }

    constexpr std::int64_t Ticks() const { return _ticks; }
    constexpr DateTimeKind Kind() const { return _kind; }

    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const;
    int Minute() const;
    int Second() const;
    // 0 is Sunday, 1 Monday, ... 6 Saturday.
    int DayOfWeek() const;
    // Midnight at the start of this date, same kind.
    DateTime Date() const;

    DateTime AddSeconds(double seconds) const;
    DateTime AddDays(double days) const;
    DateTime AddMonths(int months) const;
    DateTime AddTicks(std::int64_t ticks) const { return DateTime(_ticks + ticks, _kind); }

    // Seconds from `earlier` to this moment (negative when this is before it). Kinds are not converted.
    double SecondsSince(DateTime earlier) const;

    // File time: 100-nanosecond intervals since 1601-01-01 00:00 UTC.
    // A local (or unspecified) time is converted to UTC first.
    std::int64_t ToFileTime() const;
    // Treats this value as UTC whatever its kind.
    std::int64_t ToFileTimeUtc() const;
    // A file time read as a local time.
    static DateTime FromFileTime(std::int64_t fileTime);
    // A file time read as a UTC time.
    static DateTime FromFileTimeUtc(std::int64_t fileTime);

    DateTime ToLocalTime() const;
    DateTime ToUniversalTime() const;

    // "yyyy-MM-dd HH:mm:ss", for logs and test messages.
    std::string ToString() const;

    friend constexpr bool operator==(DateTime a, DateTime b) { return a._ticks == b._ticks; }
    friend constexpr auto operator<=>(DateTime a, DateTime b) { return a._ticks <=> b._ticks; }

private:
    std::int64_t _ticks = 0;
    DateTimeKind _kind = DateTimeKind::Unspecified;
};

} // namespace Engine
