/*
 * Checks unit conversions, the parsing of numbers and of coordinate pairs from text, and the start
 * of the next day, week and month. Most tests walk a table of cases and name the failing row in
 * the message. Parsing is strict: text that does not match in full throws ArgumentError and is not
 * read in part. The date functions return midnight at the start of the coming period, even when
 * the input is itself such a midnight.
 */
#include <gtest/gtest.h>
#include <string>

#include "common/extensions/ConversionExtension.h"
#include "common/extensions/DateTimeExtension.h"
#include "engine/core/DateTime.h"
#include "engine/core/Errors.h"

namespace {

using Engine::DateTime;
using Zelt::Common::Extensions::ConversionExtension;
using Zelt::Common::Extensions::DateTimeExtension;

TEST(ConversionExtension, ConvertsUnitsFromIntsAndDoubles) {
    struct Case {
        const char* Name;
        // The type of each pointer selects the overload, so naming the same function twice in a
        // row of the table stores its int and its double version.
        double (*FromInt)(int);
        double (*FromDouble)(double);
        int IntInput;
        double DoubleInput;
        double IntResult;
        double DoubleResult;
    };
    const Case cases[] = {
        {"seconds to minutes", ConversionExtension::FromSecondsToMinutes, ConversionExtension::FromSecondsToMinutes, 90,
         30.0, 1.5, 0.5},
        {"seconds to hours", ConversionExtension::FromSecondsToHours, ConversionExtension::FromSecondsToHours, 5400,
         900.0, 1.5, 0.25},
        {"minutes to seconds", ConversionExtension::FromMinutesToSeconds, ConversionExtension::FromMinutesToSeconds, 3,
         0.5, 180.0, 30.0},
        {"hours to seconds", ConversionExtension::FromHoursToSeconds, ConversionExtension::FromHoursToSeconds, 2, 0.25,
         7200.0, 900.0},
        {"to percent", ConversionExtension::ToPercent, ConversionExtension::ToPercent, 1, 0.125, 100.0, 12.5},
    };
    for (const Case& c : cases) {
        EXPECT_DOUBLE_EQ(c.FromInt(c.IntInput), c.IntResult) << c.Name << " (int)";
        EXPECT_DOUBLE_EQ(c.FromDouble(c.DoubleInput), c.DoubleResult) << c.Name << " (double)";
    }
    // Integer division would give 1 / 60 = 0 here; the result must be a fraction.
    EXPECT_DOUBLE_EQ(ConversionExtension::FromSecondsToMinutes(1), 1.0 / 60.0) << "int input must not truncate";
}

TEST(ConversionExtension, ParsesNumbersTheSameInEveryLocale) {
    struct Case {
        const char* Text;
        double Expected;
    };
    // Outer spaces, a leading plus and an exponent are accepted.
    const Case cases[] = {{"1.5", 1.5}, {"-2e3", -2000.0}, {"  42 ", 42.0}, {"+0.25", 0.25}, {"7", 7.0}};
    for (const Case& c : cases) {
        EXPECT_DOUBLE_EQ(ConversionExtension::ToDouble(c.Text), c.Expected) << '"' << c.Text << '"';
    }
    // The comma is refused even where the locale uses it as decimal separator. "+-1" guards
    // against a parser that strips the plus and then accepts the rest.
    const char* refused[] = {"", "  ", "abc", "1,5", "1.5x", "--1", "+-1"};
    for (const char* text : refused) {
        EXPECT_THROW(ConversionExtension::ToDouble(text), Engine::ArgumentError) << '"' << text << '"';
    }
}

TEST(ConversionExtension, ReadsTwoIntegersSeparatedBySemicolonAsXThenY) {
    EXPECT_EQ(ConversionExtension::ToVector2Int("3;4"), (Engine::Vector2Int{3, 4}));
    // Spaces are allowed around each number, not only at the ends of the text.
    EXPECT_EQ(ConversionExtension::ToVector2Int(" -1 ; 7 "), (Engine::Vector2Int{-1, 7}));
    EXPECT_EQ(ConversionExtension::ToVector2("10;-20"), (Engine::Vector2{10.0f, -20.0f}));
    // Both functions refuse the whole list. Even ToVector2, whose result holds floats, takes
    // integers only, so "1.5;2" throws there too.
    const char* refused[] = {"3", "3;", ";4", "3;x", "1.5;2", "3,4", "1;2;3"};
    for (const char* text : refused) {
        EXPECT_THROW(ConversionExtension::ToVector2Int(text), Engine::ArgumentError) << '"' << text << '"';
        EXPECT_THROW(ConversionExtension::ToVector2(text), Engine::ArgumentError) << '"' << text << '"';
    }
}

TEST(DateTimeExtension, NextDayAndNextMonthStartAtMidnight) {
    struct Case {
        DateTime Date;
        DateTime NextDay;
        DateTime NextMonth;
    };
    // The rows cover the edges: a leap year's 28 February goes to the 29th, 31 December moves the
    // year on, and 31 January gives 1 February without skipping the short month. Inputs at
    // midnight still move a full day ahead.
    const Case cases[] = {
        {DateTime::FromDate(2024, 3, 10, 15, 30, 5), DateTime::FromDate(2024, 3, 11), DateTime::FromDate(2024, 4, 1)},
        {DateTime::FromDate(2024, 1, 31, 0, 0, 0), DateTime::FromDate(2024, 2, 1), DateTime::FromDate(2024, 2, 1)},
        {DateTime::FromDate(2024, 2, 28, 23, 59, 59), DateTime::FromDate(2024, 2, 29), DateTime::FromDate(2024, 3, 1)},
        {DateTime::FromDate(2023, 12, 31, 12, 0, 0), DateTime::FromDate(2024, 1, 1), DateTime::FromDate(2024, 1, 1)},
        {DateTime::FromDate(2023, 12, 1, 0, 0, 0), DateTime::FromDate(2023, 12, 2), DateTime::FromDate(2024, 1, 1)},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DateTimeExtension::NextDay(c.Date), c.NextDay) << c.Date.ToString();
        EXPECT_EQ(DateTimeExtension::NextMonth(c.Date), c.NextMonth) << c.Date.ToString();
    }
}

TEST(DateTimeExtension, NextWeekIsTheComingMondayAtMidnight) {
    // 2024-06-02 is a Sunday; the week runs to Saturday 2024-06-08.
    struct Case {
        int Day;
        DateTime Expected;
    };
    // DayOfWeek counts Sunday as 0. Monday (1) needs 7 days and Saturday (6) needs 2, which is 8
    // minus the day number, but that would give Sunday 8 days instead of 1, so Sunday is the case
    // to watch.
    const Case cases[] = {
        {2, DateTime::FromDate(2024, 6, 3)},  // Sunday: one day ahead
        {3, DateTime::FromDate(2024, 6, 10)}, // Monday: a whole week ahead
        {4, DateTime::FromDate(2024, 6, 10)}, {5, DateTime::FromDate(2024, 6, 10)},
        {6, DateTime::FromDate(2024, 6, 10)}, {7, DateTime::FromDate(2024, 6, 10)},
        {8, DateTime::FromDate(2024, 6, 10)}, // Saturday: the following Monday
    };
    for (const Case& c : cases) {
        // The time of 18:45 must be dropped from the result, not carried over to the Monday.
        const DateTime date = DateTime::FromDate(2024, 6, c.Day, 18, 45, 0);
        EXPECT_EQ(DateTimeExtension::NextWeek(date), c.Expected) << date.ToString();
    }
    EXPECT_EQ(DateTime::FromDate(2024, 6, 2).DayOfWeek(), 0) << "the table above assumes 2024-06-02 is a Sunday";
}

TEST(DateTimeExtension, KeepsTheKindOfTheDate) {
    // A result that lost its kind could later be read as local time and so mean a different
    // moment.
    const DateTime utc = DateTime::FromDate(2024, 6, 5, 10, 0, 0, Engine::DateTimeKind::Utc);
    EXPECT_EQ(DateTimeExtension::NextDay(utc).Kind(), Engine::DateTimeKind::Utc);
    EXPECT_EQ(DateTimeExtension::NextWeek(utc).Kind(), Engine::DateTimeKind::Utc);
    EXPECT_EQ(DateTimeExtension::NextMonth(utc).Kind(), Engine::DateTimeKind::Utc);
}

} // namespace
