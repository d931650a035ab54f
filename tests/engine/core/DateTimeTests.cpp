/*
 * Checks calendar arithmetic, file-time conversion and the replaceable clock behind local time.
 * Most tests build a date from its fields and read it back or shift it. Those that need a current
 * time install a fake clock for a scope, so results do not depend on the machine's time or time
 * zone.
 */
#include <cstdint>
#include <gtest/gtest.h>

#include "engine/core/Clock.h"
#include "engine/core/DateTime.h"

namespace {

using Engine::DateTime;
using Engine::DateTimeKind;

TEST(DateTime, CalendarFieldsRoundTrip) {
    struct Case {
        // dayOfWeek counts from Sunday as 0, so Monday is 1 and Thursday is 4.
        int year, month, day, hour, minute, second, dayOfWeek;
    };
    const Case cases[] = {
        {1601, 1, 1, 0, 0, 0, 1},     // the file-time origin was a Monday
        {1970, 1, 1, 0, 0, 0, 4},     // Thursday
        {2000, 2, 29, 23, 59, 59, 2}, // a leap day, Tuesday
        {2026, 12, 29, 22, 52, 37, 2}, {2100, 3, 1, 12, 0, 0, 1},
    };
    for (const Case& c : cases) {
        const DateTime d = DateTime::FromDate(c.year, c.month, c.day, c.hour, c.minute, c.second);
        EXPECT_EQ(d.Year(), c.year) << d.ToString();
        EXPECT_EQ(d.Month(), c.month) << d.ToString();
        EXPECT_EQ(d.Day(), c.day) << d.ToString();
        EXPECT_EQ(d.Hour(), c.hour) << d.ToString();
        EXPECT_EQ(d.Minute(), c.minute) << d.ToString();
        EXPECT_EQ(d.Second(), c.second) << d.ToString();
        EXPECT_EQ(d.DayOfWeek(), c.dayOfWeek) << d.ToString();
    }
}

TEST(DateTime, FileTimeCountsFrom1601Utc) {
    EXPECT_EQ(DateTime::FromDate(1601, 1, 1, 0, 0, 0, DateTimeKind::Utc).ToFileTimeUtc(), 0);
    // 1970-01-01 is 11644473600 s after 1601-01-01.
    EXPECT_EQ(DateTime::FromDate(1970, 1, 1, 0, 0, 0, DateTimeKind::Utc).ToFileTime(), 116444736000000000LL);
}

TEST(DateTime, OutOfRangeFileTimesPinToTheEndsOfTheCalendar) {
    EXPECT_EQ(DateTime::FromFileTimeUtc(INT64_MAX).Ticks(), DateTime::MaxTicks);
    EXPECT_EQ(DateTime::FromFileTimeUtc(INT64_MIN).Ticks(), 0);
    // One step before 1601 is still inside the calendar, so it converts exactly; only values
    // beyond either end are pinned.
    EXPECT_EQ(DateTime::FromFileTimeUtc(-1).Ticks(), DateTime::FileTimeOffset - 1);
}

TEST(DateTime, LocalFileTimesConvertThroughTheClocksTimeZone) {
    // The offset is in seconds: three hours ahead of UTC, which turns 10:00 into 13:00 local time.
    Engine::FakeClock clock(DateTime::FromDate(2026, 6, 1, 10, 0, 0, DateTimeKind::Utc), 3 * 3600);
    // Must be in place before the conversions below, since local file times take their offset from
    // the current clock.
    Engine::ScopedClock scope(clock);

    const DateTime local = clock.Now();
    EXPECT_EQ(local.Kind(), DateTimeKind::Local);
    EXPECT_EQ(local.Hour(), 13);
    const std::int64_t fileTime = local.ToFileTime();
    // The local hour 13 is taken back to UTC, so both ways of asking give the same instant.
    EXPECT_EQ(fileTime, clock.UtcNow().ToFileTimeUtc());

    const DateTime back = DateTime::FromFileTime(fileTime);
    EXPECT_EQ(back, local);
    EXPECT_EQ(back.Kind(), DateTimeKind::Local);
    // The Utc variant of the same number keeps hour 10, without the three-hour shift.
    EXPECT_EQ(DateTime::FromFileTimeUtc(fileTime).Hour(), 10);
}

TEST(DateTime, ArithmeticAndDifferences) {
    const DateTime start = DateTime::FromDate(2026, 1, 31, 12, 0, 0);
    EXPECT_DOUBLE_EQ(start.AddSeconds(90.5).SecondsSince(start), 90.5);
    // January 31 plus one day crosses into February 1.
    EXPECT_EQ(start.AddDays(1).Day(), 1);
    EXPECT_EQ(start.AddMonths(1).Day(), 28); // clamps to the end of February
    EXPECT_EQ(start.AddMonths(1).Month(), 2);
    // Eleven months from January is December of the same year; the twelfth carries into 2027.
    EXPECT_EQ(start.AddMonths(11).Year(), 2026);
    EXPECT_EQ(start.AddMonths(12).Year(), 2027);
    EXPECT_EQ(start.Date().Hour(), 0);
    EXPECT_LT(DateTime::MinValue(), start);
}

TEST(Clock, FakeClockMovesOnlyWhenTold) {
    Engine::FakeClock clock;
    Engine::ScopedClock scope(clock);
    const DateTime before = Engine::Clock::Current().UtcNow();
    // Two readings without an Advance in between are equal, which a running clock would not
    // ensure.
    EXPECT_EQ(Engine::Clock::Current().UtcNow(), before);
    clock.Advance(2.5);
    EXPECT_DOUBLE_EQ(Engine::Clock::Current().UtcNow().SecondsSince(before), 2.5);
}

TEST(Clock, ScopedClockRestoresThePreviousOne) {
    Engine::FakeClock outer(DateTime::FromDate(2020, 1, 1, 0, 0, 0, DateTimeKind::Utc));
    Engine::ScopedClock outerScope(outer);
    {
        Engine::FakeClock inner(DateTime::FromDate(2030, 1, 1, 0, 0, 0, DateTimeKind::Utc));
        // Scopes nest: the inner one ends first, at the closing brace, and hands the current clock
        // back to outer.
        Engine::ScopedClock innerScope(inner);
        EXPECT_EQ(Engine::Clock::Current().UtcNow().Year(), 2030);
    }
    EXPECT_EQ(Engine::Clock::Current().UtcNow().Year(), 2020);
}

} // namespace
