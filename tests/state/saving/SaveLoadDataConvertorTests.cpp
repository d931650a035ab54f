/*
 * Pins the JSON form of a save record in both directions: the exact text ToJson writes, and what
 * the readers accept, refuse or fill in. A small record and its hand-written text serve as the
 * reference, and the failure tests change one piece of that text at a time to show that the change
 * alone causes the refusal. Three readers are compared: TryParse takes partial records, Parse also
 * demands the parts that make up a game and says what is wrong, and GetData falls back to the
 * starting data. Number tests write a value, look at its text and read it back.
 */
#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <optional>
#include <string>

#include "engine/core/Clock.h"
#include "engine/core/DateTime.h"
#include "state/StartingSavedData.h"
#include "state/saving/SaveLoadDataConvertor.h"
#include "support/state/saving/SaveTestSupport.h"

namespace {

using namespace Game::Core;
using SaveTest::FullRecord;

// A small record with a value of every kind, and its JSON text written out by hand: this pins the
// key names, the key order, the nesting and the number forms.
GameInfoStateData SmallRecord() {
    // Fields not set below keep their defaults, which is why the JSON has an empty StockClerks
    // list.
    GameInfoStateData data;
    // The braces fill fields in declaration order, here BundleVersionCode, IsNew, Guid, UserName,
    // DateSaved, TotalPlayTime, IsGameRated, FPS and LastUniqueId. Moving or inserting a field
    // shifts the values after it, often without a compile error because many are plain numbers or
    // bools.
    data.SystemInfo = {1, false, "guid-1", "", 133000000000000000, 3600, false, 60, 7};
    data.Settings = {true, 60, true, false, {true, true, false}, false, 2};
    data.TutorialInfo.IsTutorialCompleted = true;
    data.World.Currency = {3, ScientificNotationData(123.456)};
    BusinessStateData& business = data.World.Business;
    business.Products.Content = {{1, 2}};
    business.Shelves.VisitorsInside.Content = {{{1, 2}}};
    business.Shelves.Content = {{1, true, 12.5, 4}};
    // 1.5e20 is too large to be kept as a bare mantissa: it is stored as 1.5e14 with Order 6,
    // while the 123.456 above stays whole with Order 0. The two amounts cover both forms.
    business.ServicePlaces.Content = {{1, true, 0.0, {}, ScientificNotationData(1.5e20)}};
    business.Cashiers.Content = {{1, true}};
    data.OfflineEarnings = {0.1f, 2};
    data.Purchases = {3, {true, 4}, {{{true, 5, 6}}}};
    return data;
}

// Adjacent raw literals join into one line with no break between them. ToJson is compared with
// this byte for byte, so key spellings, including Langauge, are part of the format, and a new
// field in the record needs its key added here at the right place.
const std::string SmallRecordJson =
    R"({"IsNew":false,"SystemInfo":{"BundleVersionCode":1,"IsNew":false,"Guid":"guid-1","UserName":"",)"
    R"("DateSaved":133000000000000000,"TotalPlayTime":3600,"IsGameRated":false,"FPS":60,"LastUniqueId":7},)"
    R"("Settings":{"IsInitialized":true,"FPS":60,"IsMusicOn":true,"IsSoundOn":false,)"
    R"("CharacterAnimations":{"IsInitialized":true,"IsAuto":true,"Value":false},"IsAutoLanguage":false,)"
    R"("Langauge":2},"TutorialInfo":{"IsTutorialCompleted":true},)"
    R"("World":{"Currency":{"Gems":3,"Money":{"Mantissa":123.456,"Order":0}},)"
    R"("Business":{"Products":{"Content":[{"Id":1,"Level":2}]},)"
    R"("Shelves":{"VisitorsInside":{"Content":[{"productIds":[1,2]}]},)"
    R"("Content":[{"Id":1,"IsOpen":true,"FillOpenPrice":12.5,"ProductsCount":4}]},)"
    R"("ServicePlaces":{"Content":[{"Id":1,"IsOpen":true,"FillOpenPrice":0.0,"VisitorsInside":{"Content":[]},)"
    R"("MoneyStackValue":{"Mantissa":150000000000000.0,"Order":6}}]},)"
    R"("StockClerks":{"Content":[]},"Cashiers":{"Content":[{"Id":1,"IsHire":true}]}}},)"
    R"("OfflineEarnings":{"Multiplier":0.1,"TimeHours":2},)"
    R"("Purchases":{"PurchaseCounterValue":3,"DisabledAds":{"IsPurchased":true,"AdsCouponsCount":4},)"
    R"("AdsBonuses":{"TemporaryMoneyBonus":{"TimerData":{"IsActive":true,"StartDate":5,"EndDate":6}}}}})";

// The text between `"key":` and the next ',' or '}' of the first occurrence of key.
std::string ValueText(const std::string& json, const std::string& key) {
    // The quotes and the colon keep a key from matching the tail of a longer one or a text value
    // of the same spelling.
    const std::string marker = "\"" + key + "\":";
    const std::size_t start = json.find(marker);
    if (start == std::string::npos) {
        // A visible marker instead of an empty string, so a failed comparison names the key that
        // wasn't there.
        return "<no key " + key + ">";
    }
    const std::size_t from = start + marker.size();
    // Fits numbers and bools only, since a text holding a comma would be cut. From
    // "FillOpenPrice":12.5,"ProductsCount":4 it takes 12.5. If no end mark follows, the count
    // becomes huge and substr stops at the end of the string.
    return json.substr(from, json.find_first_of(",}", from) - from);
}

// Walks the text once, with a flag that says whether the position is inside a quoted text, because
// blanks there belong to the value and are allowed.
bool HasWhiteSpaceOutsideTexts(const std::string& json) {
    bool inText = false;
    for (std::size_t i = 0; i < json.size(); ++i) {
        const char c = json[i];
        if (inText) {
            if (c == '\\') {
                // Skips the escaped character, so that \" doesn't end the text. Without this, the
                // user name that starts with quote \" would seem to end at that quote, and the
                // blank after it would be reported.
                ++i;
            } else if (c == '"') {
                inText = false;
            }
        } else if (c == '"') {
            inText = true;
        } else if (c == ' ' || c == '\n' || c == '\r' || c == '\t') {
            return true;
        }
    }
    return false;
}

// Changes the first occurrence only, which matters for keys that appear more than once, such as
// Content or IsNew. The text is taken by value, so the caller's copy stays as it was.
std::string Replace(std::string text, const std::string& from, const std::string& to) {
    const std::size_t at = text.find(from);
    // EXPECT rather than ASSERT, because ASSERT can only be used in functions that return void.
    // The check after it then keeps replace from being called with npos, which would throw.
    EXPECT_NE(at, std::string::npos) << "the test's text has no " << from;
    if (at != std::string::npos) {
        text.replace(at, from.size(), to);
    }
    return text;
}

// Writing and reading are checked against the same fixed text, not against each other, so an error
// made the same way in both can't cancel out.
TEST(SaveLoadDataConvertor, WritesTheSmallRecordByteForByte) {
    EXPECT_EQ(SaveLoadDataConvertor::ToJson(SmallRecord()), SmallRecordJson);
    const std::optional<GameInfoStateData> parsed = SaveLoadDataConvertor::TryParse(SmallRecordJson);
    ASSERT_TRUE(parsed.has_value()) << "the hand-written text must parse";
    EXPECT_EQ(*parsed, SmallRecord()) << "the hand-written text must read as the record it was written from";
}

TEST(SaveLoadDataConvertor, FullRecordsRoundTrip) {
    GameInfoStateData hundreds = FullRecord();
    hundreds.World.Currency.Money = ScientificNotationData(123.456);
    GameInfoStateData extremes = FullRecord();
    extremes.SystemInfo.DateSaved = std::numeric_limits<std::int64_t>::max();
    extremes.SystemInfo.TotalPlayTime = std::numeric_limits<std::int64_t>::min();
    extremes.SystemInfo.LastUniqueId = std::numeric_limits<int>::min();
    extremes.World.Currency.Gems = std::numeric_limits<int>::max();
    // 5e-324 is the smallest positive double, and 0.1 + 0.2 needs 17 digits to read back exactly,
    // so a writer that rounds to fewer digits fails here. The indexes need at least three shelves
    // in FullRecord.
    extremes.World.Business.Shelves.Content[0].FillOpenPrice = 5e-324;
    extremes.World.Business.Shelves.Content[1].FillOpenPrice = std::numeric_limits<double>::max();
    extremes.World.Business.Shelves.Content[2].FillOpenPrice = 0.1 + 0.2;
    extremes.OfflineEarnings.Multiplier = std::numeric_limits<float>::max();
    // The blank after \x07 is needed: a hex escape takes in all hex digits that follow, so \x07end
    // would swallow the e.
    extremes.SystemInfo.UserName = "quote \" backslash \\ newline \n tab \t bell \x07 end";

    struct Case {
        const char* Name;
        GameInfoStateData Data;
    };
    const Case cases[] = {
        {"full record, money 1.5e20", FullRecord()},
        {"full record, money 123.456", hundreds},
        {"extreme numbers and escaped text", extremes},
        {"the starting data", StartingSavedData().GetData()},
    };
    // These two guard the input itself: if FullRecord lost its visitors or its large amount, the
    // round trips would still pass while testing less.
    ASSERT_EQ(FullRecord().World.Business.Shelves.VisitorsInside.Content.size(), 60u);
    ASSERT_EQ(FullRecord().World.Currency.Money.Order, 6) << "1.5e20 must be kept as mantissa and order";
    for (const Case& c : cases) {
        const std::string json = SaveLoadDataConvertor::ToJson(c.Data);
        EXPECT_FALSE(HasWhiteSpaceOutsideTexts(json)) << c.Name << ": " << json;
        const std::optional<GameInfoStateData> parsed = SaveLoadDataConvertor::TryParse(json);
        ASSERT_TRUE(parsed.has_value()) << c.Name << ": its own text did not parse: " << json;
        EXPECT_EQ(*parsed, c.Data) << c.Name << ": the record changed on the way through " << json;
        // Comparing texts catches what comparing numbers can't: -0.0 equals 0.0 as a double but is
        // written differently.
        EXPECT_EQ(SaveLoadDataConvertor::ToJson(*parsed), json) << c.Name << ": a second write differs";
        // The indented form is only checked through reading, so its layout is free to change as
        // long as it gives the same record.
        const std::optional<GameInfoStateData> indented =
            SaveLoadDataConvertor::TryParse(SaveLoadDataConvertor::ToIndentedJson(c.Data));
        ASSERT_TRUE(indented.has_value()) << c.Name << ": the indented text did not parse";
        EXPECT_EQ(*indented, c.Data) << c.Name << ": the indented text reads differently";
    }
}

TEST(SaveLoadDataConvertor, DoublesAreWrittenInTheirShortestExactForm) {
    struct Case {
        double Value;
        const char* Text;
    };
    // The cases sit on both sides of each switch in notation. 999999999999999.0 is written out but
    // 1e15 gets an exponent, and 0.0001 is written out but 0.00001 becomes 1e-05. Whole numbers
    // keep a .0 in the plain form, and exponents carry a sign and at least two digits.
    const Case cases[] = {
        {0.0, "0.0"},
        {-0.0, "-0.0"},
        {100.0, "100.0"},
        {123.456, "123.456"},
        {-2.5, "-2.5"},
        {0.1 + 0.2, "0.30000000000000004"},
        {1.5e14, "150000000000000.0"},
        {999999999999999.0, "999999999999999.0"},
        {1e15, "1e+15"},
        {1.5e20, "1.5e+20"},
        {0.0001, "0.0001"},
        {0.00001, "1e-05"},
        {1.25e-7, "1.25e-07"},
        {5e-324, "5e-324"},
        {std::numeric_limits<double>::max(), "1.7976931348623157e+308"},
        // JSON has no NaN or infinity; the nearest the record can keep instead:
        {std::numeric_limits<double>::infinity(), "1.7976931348623157e+308"},
        {-std::numeric_limits<double>::infinity(), "-1.7976931348623157e+308"},
        {std::numeric_limits<double>::quiet_NaN(), "0.0"},
    };
    for (const Case& c : cases) {
        GameInfoStateData data;
        // Service places have a FillOpenPrice too, but their list is empty here and comes after
        // the shelves in the text, so the first match is this shelf's.
        data.World.Business.Shelves.Content = {{1, true, c.Value, 0}};
        const std::string json = SaveLoadDataConvertor::ToJson(data);
        EXPECT_EQ(ValueText(json, "FillOpenPrice"), c.Text) << "for " << c.Value;
        const std::optional<GameInfoStateData> parsed = SaveLoadDataConvertor::TryParse(json);
        ASSERT_TRUE(parsed.has_value()) << c.Text << " did not parse";
        // Infinity reads back as the largest double and NaN as 0.0, so neither can equal the value
        // that went in; NaN isn't even equal to itself. For -0.0 the text check above is what
        // proves the sign was kept.
        if (std::isfinite(c.Value)) {
            EXPECT_EQ(parsed->World.Business.Shelves.Content[0].FillOpenPrice, c.Value)
                << c.Text << " reads back wrong";
        }
    }
}

TEST(SaveLoadDataConvertor, TheFloatMultiplierIsWrittenAsTheShortestTextOfTheFloat) {
    struct Case {
        float Value;
        const char* Text;
    };
    // Widened to a double, 0.1f is 0.10000000149011612, so expecting 0.1 shows that the digits are
    // chosen for the float before any widening. The smallest float is about 1.4e-45, yet 1e-45 is
    // enough because no other float lies nearer.
    const Case cases[] = {
        {0.1f, "0.1"},
        {0.5f, "0.5"},
        {1.0f, "1.0"},
        {1.1f, "1.1"},
        {0.3f, "0.3"},
        {16777216.0f, "16777216.0"},
        {std::numeric_limits<float>::max(), "3.4028235e+38"},
        {std::numeric_limits<float>::denorm_min(), "1e-45"},
        {std::numeric_limits<float>::infinity(), "3.4028235e+38"},
    };
    for (const Case& c : cases) {
        GameInfoStateData data;
        data.OfflineEarnings.Multiplier = c.Value;
        const std::string json = SaveLoadDataConvertor::ToJson(data);
        EXPECT_EQ(ValueText(json, "Multiplier"), c.Text) << "for " << c.Value;
        const std::optional<GameInfoStateData> parsed = SaveLoadDataConvertor::TryParse(json);
        ASSERT_TRUE(parsed.has_value()) << c.Text << " did not parse";
        // 3.4028235e+38 is slightly above the exact largest float and has to round down to it. A
        // range check that compared the double with that limit would refuse the game's own text.
        EXPECT_EQ(parsed->OfflineEarnings.Multiplier, std::isinf(c.Value) ? std::numeric_limits<float>::max() : c.Value)
            << c.Text << " reads back as another float";
    }
}

TEST(SaveLoadDataConvertor, TextsAreEscapedAndBrokenUtf8IsReplacedSoTheSaveStaysReadable) {
    GameInfoStateData data;
    // 0xFF can't occur in UTF-8, and 0xC3 starts a two-byte character whose second byte is absent.
    // The pieces are joined with + so that the e isn't read as another hex digit of \xFF.
    data.SystemInfo.UserName = std::string("a\"b\\c\nd\x01") + "\xFF" + "e\xC3";
    const std::string json = SaveLoadDataConvertor::ToJson(data);
    // The raw literal holds the escapes as they stand in the JSON, so \n here is a backslash and
    // an n. EF BF BD is U+FFFD, the replacement character, written once for each broken byte.
    EXPECT_NE(json.find(R"("UserName":"a\"b\\c\nd\u0001)"
                        "\xEF\xBF\xBD"
                        "e"
                        "\xEF\xBF\xBD"
                        "\""),
              std::string::npos)
        << json;
    const std::optional<GameInfoStateData> parsed = SaveLoadDataConvertor::TryParse(json);
    ASSERT_TRUE(parsed.has_value());
    // The bad bytes are gone for good: the name that comes back holds the replacement characters,
    // while the control characters are restored from their escapes.
    EXPECT_EQ(parsed->SystemInfo.UserName, "a\"b\\c\nd\x01\xEF\xBF\xBD"
                                           "e\xEF\xBF\xBD");
}

TEST(SaveLoadDataConvertor, ReadsKeysInAnyOrderIgnoresUnknownKeysAndDefaultsMissingOnes) {
    // Besides the swapped order, this puts unknown keys at the root, inside a list element and
    // inside SystemInfo. The one at the root holds a nested list and a null, so skipping has to
    // work on whole values.
    const std::string text = R"({"Extra":{"Deep":[1,{"x":null}]},"World":{"Business":{"Shelves":{)"
                             R"("Content":[{"ProductsCount":4,"Unknown":"x","Id":9}]}},"Currency":{"Gems":5}},)"
                             R"("SystemInfo":{"Guid":"g","IsNew":false,"Later":true},"IsNew":false})";
    const std::optional<GameInfoStateData> parsed = SaveLoadDataConvertor::TryParse(text);
    ASSERT_TRUE(parsed.has_value()) << "extra keys and a partial record must parse";
    GameInfoStateData expected;
    expected.SystemInfo.Guid = "g";
    expected.World.Currency.Gems = 5;
    // Only Id and ProductsCount were in the text; IsOpen and FillOpenPrice are filled with false
    // and 0.0.
    expected.World.Business.Shelves.Content = {{9, false, 0.0, 4}};
    EXPECT_EQ(*parsed, expected) << SaveLoadDataConvertor::ToJson(*parsed);

    // TryParse takes an empty object as a record of defaults. Parse refuses the same text, because
    // it also asks for the parts a game must have.
    const std::optional<GameInfoStateData> empty = SaveLoadDataConvertor::TryParse("{}");
    ASSERT_TRUE(empty.has_value());
    EXPECT_EQ(*empty, GameInfoStateData{}) << "missing keys leave zero, false, empty texts and lists";
    EXPECT_FALSE(empty->Settings.IsAutoLanguage) << "a missing key is zero, not the starting data's value";
}

TEST(SaveLoadDataConvertor, AcceptsWholeNumbersInAnyFormAndNullForTextsListsAndRecords) {
    struct Case {
        const char* Name;
        std::string Json;
        GameInfoStateData Expected;
    };
    // Builds the expected record as the defaults plus one change, so a case also fails if reading
    // its text touches another field.
    auto with = [](auto change) {
        GameInfoStateData data;
        change(data);
        return data;
    };
    // What counts for an int is the value, not the way it is written: 5.0 and 1e3 are whole and
    // within range. Null leaves a text, list or record at its default, but the next test shows
    // that it is refused for an int.
    const Case cases[] = {
        {"5.0 for an int", R"({"World":{"Currency":{"Gems":5.0}}})", with([](auto& d) { d.World.Currency.Gems = 5; })},
        {"1e3 for an int", R"({"World":{"Currency":{"Gems":1e3}}})",
         with([](auto& d) { d.World.Currency.Gems = 1000; })},
        {"the lowest int", R"({"World":{"Currency":{"Gems":-2147483648}}})",
         with([](auto& d) { d.World.Currency.Gems = std::numeric_limits<int>::min(); })},
        {"the largest long", R"({"SystemInfo":{"DateSaved":9223372036854775807}})",
         with([](auto& d) { d.SystemInfo.DateSaved = std::numeric_limits<std::int64_t>::max(); })},
        {"an integer for a double", R"({"World":{"Currency":{"Money":{"Mantissa":7}}}})",
         with([](auto& d) { d.World.Currency.Money.Mantissa = 7.0; })},
        {"null text", R"({"SystemInfo":{"Guid":null}})", GameInfoStateData{}},
        {"null list", R"({"World":{"Business":{"Products":{"Content":null}}}})", GameInfoStateData{}},
        {"null record", R"({"Settings":null})", GameInfoStateData{}},
        {"the float's largest value written short", R"({"OfflineEarnings":{"Multiplier":3.4028235e+38}})",
         with([](auto& d) { d.OfflineEarnings.Multiplier = std::numeric_limits<float>::max(); })},
    };
    for (const Case& c : cases) {
        const std::optional<GameInfoStateData> parsed = SaveLoadDataConvertor::TryParse(c.Json);
        ASSERT_TRUE(parsed.has_value()) << c.Name << " must parse: " << c.Json;
        EXPECT_EQ(*parsed, c.Expected) << c.Name;
    }
}

TEST(SaveLoadDataConvertor, AValueOfTheWrongTypeMakesTheWholeTextUnparsable) {
    // Each case changes one value of a text that parses; none may be cut to fit or crash.
    const std::string good = SmallRecordJson;
    ASSERT_TRUE(SaveLoadDataConvertor::TryParse(good).has_value());
    struct Case {
        const char* Name;
        std::string From;
        std::string To;
    };
    // The range cases sit just past the limits: 2147483648 is one above the largest int and
    // 9223372036854775808 one above the largest long. 1e39 fits a double but not a float, and
    // 1e999 fits neither. In the cut-off case the key loses its closing quote, so the text runs on
    // to the next quote and the syntax breaks there.
    const Case cases[] = {
        {"a string for an int", R"("Gems":3)", R"("Gems":"3")"},
        {"a fraction for an int", R"("Gems":3)", R"("Gems":3.5)"},
        {"an int above the range", R"("Gems":3)", R"("Gems":2147483648)"},
        {"an int below the range", R"("Gems":3)", R"("Gems":-2147483649)"},
        {"null for an int", R"("Gems":3)", R"("Gems":null)"},
        {"a bool for an int", R"("Gems":3)", R"("Gems":true)"},
        {"a long above the range", R"("DateSaved":133000000000000000)", R"("DateSaved":9223372036854775808)"},
        {"a huge fraction-free float for a long", R"("DateSaved":133000000000000000)", R"("DateSaved":1e19)"},
        {"a fraction for a long", R"("TotalPlayTime":3600)", R"("TotalPlayTime":3600.25)"},
        {"a number for a bool", R"("IsGameRated":false)", R"("IsGameRated":0)"},
        {"a string for a bool", R"("IsGameRated":false)", R"("IsGameRated":"false")"},
        {"a number for a text", R"("Guid":"guid-1")", R"("Guid":1)"},
        {"a string for a double", R"("FillOpenPrice":12.5)", R"("FillOpenPrice":"12.5")"},
        {"a string for the float", R"("Multiplier":0.1)", R"("Multiplier":"0.1")"},
        {"a number beyond the float range", R"("Multiplier":0.1)", R"("Multiplier":1e39)"},
        {"a number beyond the double range", R"("Mantissa":123.456)", R"("Mantissa":1e999)"},
        {"an object for a list", R"("Content":[{"Id":1,"Level":2}])", R"("Content":{"Id":1})"},
        {"a number in a list of records", R"("Content":[{"Id":1,"Level":2}])", R"("Content":[1])"},
        {"a string in a list of ints", R"("productIds":[1,2])", R"("productIds":[1,"2"])"},
        {"a fraction in a list of ints", R"("productIds":[1,2])", R"("productIds":[1,2.5])"},
        {"a list for a record", R"("TutorialInfo":{"IsTutorialCompleted":true})", R"("TutorialInfo":[true])"},
        {"a string for a record", R"("TutorialInfo":{"IsTutorialCompleted":true})", R"("TutorialInfo":"done")"},
        {"a cut-off text", R"("AdsBonuses")", R"("AdsBon)"},
        {"text after the object", R"(6}}}}})", R"(6}}}}} x)"},
    };
    for (const Case& c : cases) {
        const std::string text = Replace(good, c.From, c.To);
        EXPECT_FALSE(SaveLoadDataConvertor::TryParse(text).has_value()) << c.Name << " was accepted";
        const GameInfoStateData data = SaveLoadDataConvertor::GetData(text);
        // The small record has both flags false, so true in both shows that nothing read before
        // the bad value was kept.
        EXPECT_TRUE(data.IsNew && data.SystemInfo.IsNew) << c.Name << " did not give the starting data";
    }
    // The first five are not objects or are empty; the last two are broken JSON. Null is refused
    // here although it is accepted for a record inside the object.
    for (const char* root : {"[]", "5", "\"x\"", "null", "", "{", "not json"}) {
        EXPECT_FALSE(SaveLoadDataConvertor::TryParse(root).has_value()) << "root " << root << " was accepted";
    }
}

TEST(SaveLoadDataConvertor, NoTextAnEmptyTextOrAnUnparsableTextGiveTheStartingData) {
    // The starting data takes its DateSaved from the clock, so a fixed time is what makes it
    // comparable. The clock is declared before the scope object and so outlives it.
    Engine::FakeClock clock(Engine::DateTime::FromDate(2026, 2, 3, 4, 5, 6, Engine::DateTimeKind::Utc));
    Engine::ScopedClock scoped(clock);
    GameInfoStateData expected;
    expected.IsNew = true;
    expected.SystemInfo.BundleVersionCode = 1;
    expected.SystemInfo.IsNew = true;
    expected.SystemInfo.DateSaved = SaveTest::FileTime(2026, 2, 3, 4, 5, 6);
    expected.Settings.IsAutoLanguage = true;

    // No text, an empty text, broken JSON and valid JSON of the wrong shape must be
    // indistinguishable in the result.
    const std::optional<std::string_view> texts[] = {std::nullopt, "", "{oops", "[]"};
    // Empty at first, so the first comparison passes trivially; from then on each GUID is compared
    // with the one just before it.
    std::string previousGuid;
    for (const std::optional<std::string_view>& text : texts) {
        GameInfoStateData data = SaveLoadDataConvertor::GetData(text);
        const std::string guid = data.SystemInfo.Guid;
        ASSERT_EQ(guid.size(), 36u) << "a GUID in its 36-character form: " << guid;
        EXPECT_EQ(guid.find_first_not_of("0123456789abcdef-"), std::string::npos) << "lower-case hex: " << guid;
        EXPECT_NE(guid, previousGuid) << "every call makes a new GUID";
        previousGuid = guid;
        // The GUID differs on every call, so it is checked by its form and then cleared to let the
        // rest be compared as a whole.
        data.SystemInfo.Guid.clear();
        EXPECT_EQ(data, expected) << "for the text " << text.value_or("<none>") << ": "
                                  << SaveLoadDataConvertor::ToJson(data);
    }
    GameInfoStateData fromDefault = SaveLoadDataConvertor::GetDefaultData();
    fromDefault.SystemInfo.Guid.clear();
    EXPECT_EQ(fromDefault, expected);
}

TEST(SaveLoadDataConvertor, ParseRefusesARecordWithoutItsGameAndNamesTheField) {
    const std::string good = SmallRecordJson;
    // Without this check, a small record that no longer parsed would make the refusals below pass
    // for the wrong reason.
    ASSERT_TRUE(SaveLoadDataConvertor::Parse(good).Data.has_value()) << SaveLoadDataConvertor::Parse(good).Detail;
    using Problem = SaveLoadDataConvertor::Problem;
    struct Case {
        const char* Name;
        std::string Json;
        Problem Why;
        const char* Names;
    };
    // WrongShape details give the full path with list positions counted from 0, so the second
    // product id is productIds[1]. Renaming a key makes it unknown and therefore ignored, which is
    // why those cases end as MissingPart and not as WrongShape. A null GUID is treated like an
    // empty one.
    const Case cases[] = {
        {"not JSON", "{\"IsNew\":", Problem::NotJson, "byte"},
        {"an array", "[1]", Problem::WrongShape, "not an object"},
        {"a wrong type deep down", Replace(good, R"("Level":2)", R"("Level":"2")"), Problem::WrongShape,
         "World.Business.Products.Content[0].Level"},
        {"a wrong type in a list of numbers", Replace(good, R"("productIds":[1,2])", R"("productIds":[1,"2"])"),
         Problem::WrongShape, "World.Business.Shelves.VisitorsInside.Content[0].productIds[1]"},
        {"an empty object", "{}", Problem::MissingPart, "SystemInfo is missing"},
        {"no SystemInfo", Replace(good, R"("SystemInfo":)", R"("Other":)"), Problem::MissingPart, "SystemInfo"},
        {"a null GUID", Replace(good, R"("Guid":"guid-1")", R"("Guid":null)"), Problem::MissingPart, "SystemInfo.Guid"},
        {"an empty GUID", Replace(good, R"("Guid":"guid-1")", R"("Guid":"")"), Problem::MissingPart, "SystemInfo.Guid"},
        {"no save date", Replace(good, R"("DateSaved":)", R"("Saved":)"), Problem::MissingPart, "SystemInfo.DateSaved"},
        {"no World", Replace(good, R"("World":)", R"("Earth":)"), Problem::MissingPart, "World is missing"},
    };
    for (const Case& c : cases) {
        const SaveLoadDataConvertor::Parsed parsed = SaveLoadDataConvertor::Parse(c.Json);
        EXPECT_FALSE(parsed.Data.has_value()) << c.Name << " was taken for a game";
        EXPECT_EQ(static_cast<int>(parsed.Why), static_cast<int>(c.Why)) << c.Name;
        EXPECT_NE(parsed.Detail.find(c.Names), std::string::npos) << c.Name << ": " << parsed.Detail;
        // GetData follows the strict rule of Parse: even {}, which TryParse accepts, gives the
        // starting data here.
        EXPECT_TRUE(SaveLoadDataConvertor::GetData(c.Json).SystemInfo.IsNew) << c.Name << ": not the starting data";
    }
}

} // namespace
