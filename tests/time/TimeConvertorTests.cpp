/*
 * Checks the texts TimeConvertor makes from a number of seconds. A table pairs each duration with
 * its expected text in every format, and further tests cover unknown format values, very large
 * durations, the short form of GetStringTime and a change of language. The unit suffixes come from
 * the Localization component in the scene, so tests that expect them add one before converting.
 */
#include <gtest/gtest.h>
#include <string>

#include "engine/headless/HeadlessDriver.h"
#include "engine/scene/Scene.h"
#include "localization/Localization.h"
#include "support/localization/TableFolder.h"
#include "time/TimeConvertor.h"
#include "time/TimeFormat.h"

namespace {

using Zelt::Localization::Languages;
using Zelt::Localization::Localization;
using Zelt::Time::TimeConvertor;
using Zelt::Time::TimeFormat;

// The formats in their enumeration order.
constexpr TimeFormat Formats[] = {
    TimeFormat::OnlyMinutes,          TimeFormat::TwoValuesWithText,     TimeFormat::ThreeValuesWithText,
    TimeFormat::MinutesWithText,      TimeFormat::UpToTwoValuesWithText, TimeFormat::OnlyHoursMinutes,
    TimeFormat::HoursMinutesWithText, TimeFormat::TwoValuesWithoutText,  TimeFormat::HoursMinutesWithoutText,
};

// One duration with its expected texts. Formats and `expect` are read with the same index, so a
// new format needs an entry at the same position in both.
struct FormatCase {
    // Fractions matter, because the formats treat them differently: 59.999 becomes "60s" where
    // seconds are rounded, "00:59" where they are cut off, and "1" where minutes are rounded.
    double seconds;
    const char* expect[9]; // one text per format, in the order of Formats
};

// With the shipped English suffixes d, h, m, s.
const FormatCase Cases[] = {
    {3725, // 1 h 2 min 5 s
     {"62", "01h : 02m", "01h : 02m : 05s", "62m", "01h : 02m", "01:02", "01h : 02m", "01:02", "01:02"}},
    {90061, // 1 d 1 h 1 min 1 s
     {"1501", "1d:01h", "1d : 01h : 01m", "1501m", "1d : 01h", "25:01", "25h : 01m", "1:01", "25:01"}},
    {190800, // 2 d 5 h
     {"3180", "2d:05h", "2d : 05h : 00m", "3180m", "2d : 05h", "53:00", "53h : 00m", "2:05", "53:00"}},
    {100000, // 1 d 3 h 46 min 40 s: hours are not wrapped at a day where the total is shown
     {"1667", "1d:03h", "1d : 03h : 46m", "1667m", "1d : 03h", "27:46", "27h : 46m", "1:03", "27:46"}},
    {45.257, {"1", "00m : 45s", "00h : 00m : 45s", "1m", "45.26s", "00:00", "00h : 00m", "00:45", "00:00"}},
    {60, {"1", "01m : 00s", "00h : 01m : 00s", "1m", "01m : 00s", "00:01", "00h : 01m", "01:00", "00:01"}},
    {150, // 2.5 minutes round to even
     {"2", "02m : 30s", "00h : 02m : 30s", "2m", "02m : 30s", "00:02", "00h : 02m", "02:30", "00:02"}},
    {210, // 3.5 minutes round to even
     {"4", "03m : 30s", "00h : 03m : 30s", "4m", "03m : 30s", "00:03", "00h : 03m", "03:30", "00:03"}},
    {0, {"0", "00m : 00s", "00h : 00m : 00s", "0m", "0s", "00:00", "00h : 00m", "00:00", "00:00"}},
    {0.125, {"0", "00m : 00s", "00h : 00m : 00s", "0m", "0.12s", "00:00", "00h : 00m", "00:00", "00:00"}},
    {59.999, {"1", "00m : 59s", "00h : 00m : 59s", "1m", "60s", "00:00", "00h : 00m", "00:59", "00:00"}},
};

class TimeConvertorTest : public testing::Test {
protected:
    Engine::HeadlessDriver _driver;
    Engine::Scene& _scene = _driver.Scenes().CreateScene("Texts");
};

TEST_F(TimeConvertorTest, WritesEveryFormat) {
    // Supplies the suffixes; without this component the texts would come out with none.
    _scene.CreateNode("Localization").AddComponent<Localization>();
    for (const FormatCase& c : Cases) {
        for (std::size_t f = 0; f < std::size(Formats); ++f) {
            EXPECT_EQ(TimeConvertor::ToString(c.seconds, Formats[f]), c.expect[f]) << c.seconds << " s in format " << f;
        }
    }
}

TEST_F(TimeConvertorTest, AFormatOutsideTheTableIsOnlyMinutes) {
    _scene.CreateNode("Localization").AddComponent<Localization>();
    // The nine formats have the values 0 to 8, so -1 and 9 are the nearest values outside on
    // either side.
    for (int value : {-1, 9, 100}) {
        for (double seconds : {150.0, 3725.0, 45.257}) {
            EXPECT_EQ(TimeConvertor::ToString(seconds, static_cast<TimeFormat>(value)),
                      TimeConvertor::ToString(seconds, TimeFormat::OnlyMinutes))
                << "format value " << value << " with " << seconds << " s";
        }
    }
}

TEST_F(TimeConvertorTest, ThirtyTwoBitFormatsSaturateInsteadOfWrapping) {
    _scene.CreateNode("Localization").AddComponent<Localization>();
    const double seconds = 3e9; // beyond a 32-bit second count
    // This format still holds the full duration: 3e9 s is 50,000,000 minutes, which is 833333
    // hours and 20 minutes.
    EXPECT_EQ(TimeConvertor::ToString(seconds, TimeFormat::OnlyHoursMinutes), "833333:20");
    // Here the seconds stop at the largest 32-bit value, 2147483647, which is 596523 hours and 847
    // s, so 14 full minutes. Wrapping would have given a negative number instead.
    EXPECT_EQ(TimeConvertor::ToString(seconds, TimeFormat::HoursMinutesWithoutText), "596523:14");
    EXPECT_EQ(TimeConvertor::ToString(seconds, TimeFormat::HoursMinutesWithText), "596523h : 14m");
}

TEST_F(TimeConvertorTest, GetStringTimeShowsTheTwoLargestUnits) {
    _scene.CreateNode("Localization").AddComponent<Localization>();
    // 90061 s is 1 day, 1 hour, 1 minute and 1 second; the last two units are dropped, not rounded
    // in.
    EXPECT_EQ(TimeConvertor::GetStringTime(90061), "1d : 01h");
    EXPECT_EQ(TimeConvertor::GetStringTime(3725), "01h : 02m");
    EXPECT_EQ(TimeConvertor::GetStringTime(65), "01m : 05s");
}

TEST_F(TimeConvertorTest, SuffixesFollowTheLocalizationThatExistsAtEachCall) {
    // With no Localization in the scene the suffixes are empty, but the numbers and the separator
    // stay.
    EXPECT_EQ(TimeConvertor::ToString(3725, TimeFormat::TwoValuesWithText), "01 : 02") << "no language yet";

    // The tables are written before the component is created, so both languages exist by the time
    // it is used.
    LocalizationTests::TableFolder tables;
    tables.Write("English",
                 LocalizationTests::Table(
                     {{"short.day", "d"}, {"short.hour", "h"}, {"short.minute", "m"}, {"short.second", "s"}}));
    tables.Write("German",
                 LocalizationTests::Table(
                     {{"short.day", "T"}, {"short.hour", "Std"}, {"short.minute", "Min"}, {"short.second", "Sek"}}));
    Localization& localization = _scene.CreateNode("Localization").AddComponent<Localization>();
    EXPECT_EQ(TimeConvertor::ToString(3725, TimeFormat::TwoValuesWithText), "01h : 02m");

    localization.SetLanguage(Languages::German);
    // The same call now gives other suffixes, so they are looked up on each conversion and not
    // kept from the first.
    EXPECT_EQ(TimeConvertor::ToString(3725, TimeFormat::TwoValuesWithText), "01Std : 02Min");
    EXPECT_EQ(TimeConvertor::GetStringTime(90061), "1T : 01Std");
}

} // namespace
