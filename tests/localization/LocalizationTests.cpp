/*
 * Tests how the Localization loads, switches and searches its tables, and what it reports about
 * faulty ones. Most tests write small tables into a TableFolder, then create the component in a
 * headless scene and compare lookups, log entries and change events. The order matters: English is
 * loaded as the component wakes, so its table must be written before Create() is called. A last
 * test covers the resource lookup that finds the table files.
 */
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/headless/HeadlessDriver.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Scene.h"
#include "localization/Localization.h"
#include "support/localization/TableFolder.h"

namespace {

using LocalizationTests::Table;
using LocalizationTests::TableFolder;
using Zelt::Localization::ILocalization;
using Zelt::Localization::Languages;
using Zelt::Localization::Localization;

// A code the game has no table for.
constexpr auto Japanese = static_cast<Languages>(22);

struct LocalizationScene {
    Engine::HeadlessDriver driver;
    // The scene comes from the driver, so the driver must stay the first member.
    Engine::Scene& scene = driver.Scenes().CreateScene("Texts");

    Localization& Create() { return scene.CreateNode("Localization").AddComponent<Localization>(); }
};

TEST(Localization, WakesInEnglishWithTheShippedTable) {
    // The unit texts below come from the shipped English table, so the root must not point at a
    // test folder.
    ASSERT_EQ(Engine::Resources::Root(), Engine::Resources::DefaultRoot());
    LocalizationScene world;
    Localization& localization = world.Create();
    EXPECT_EQ(localization.Language(), std::nullopt) << "no language may be chosen before the settings are loaded";
    const std::pair<const char*, const char*> units[] = {
        {"short.day", "d"}, {"short.hour", "h"}, {"short.minute", "m"}, {"short.second", "s"}};
    for (const auto& [key, text] : units) {
        EXPECT_EQ(localization.GetValue(key), std::optional<std::string>(text)) << "wrong text for " << key;
    }
    EXPECT_EQ(Localization::Instance(), &localization);
}

TEST(Localization, LooksKeysUpExactlyAndWarnsAboutMissingOnes) {
    TableFolder tables;
    tables.Write("English", Table({{"Shop_Title", "Shop"}, {"level", "Level {0}"}}));
    LocalizationScene world;
    Localization& localization = world.Create();
    // The capture starts after the component has woken, so it holds only what the lookups log.
    Engine::LogCapture log;

    EXPECT_EQ(localization.GetValue("shop_title"), std::optional<std::string>("Shop"))
        << "keys must be stored lower-cased";
    EXPECT_EQ(localization.GetValue("level"), std::optional<std::string>("Level {0}"));
    // An empty key is not treated as a missing one: it gives no value at all and must not warn, as
    // the next line checks.
    EXPECT_EQ(localization.GetValue(""), std::nullopt) << "an empty key has no text";
    EXPECT_TRUE(log.Warnings().empty()) << "warned about a key that is there";

    EXPECT_EQ(localization.GetValue("Shop_Title"), std::optional<std::string>("Shop_Title"))
        << "the lookup is exact; a missing key reads as itself";
    EXPECT_EQ(localization.GetValue("Shop_Title"), std::optional<std::string>("Shop_Title"));
    EXPECT_EQ(log.Warnings(), (std::vector<std::string>{"[Localization] Key Not Found: [Shop_Title]",
                                                        "[Localization] Key Not Found: [Shop_Title]"}))
        << "every lookup of a missing key must warn";
}

TEST(Localization, SwitchesTablesAndFallsBackToEnglish) {
    TableFolder tables;
    tables.Write("English", Table({{"hello", "Hello"}}));
    tables.Write("German", Table({{"hello", "Hallo"}}));
    tables.Write("Russian", Table({{"hello", "Privet"}}), ".txt");
    LocalizationScene world;
    Localization& localization = world.Create();
    std::vector<std::string> seen;
    // The text is looked up inside the handler, so a notice sent before the new table is in would
    // record the old text.
    localization.LanguageChanged().Add(
        [&](ILocalization& changed) { seen.push_back(changed.GetValue("hello").value_or("")); });

    struct Step {
        Languages code;
        Languages expectLanguage;
        const char* expectText;
    };
    // The steps build on each other. The Japanese step already ends in English, and the French
    // step falls back to English again, yet it still loads and notifies; this is why the list of
    // seen texts ends in two "Hello".
    const Step steps[] = {
        {Languages::German, Languages::German, "Hallo"},
        {Languages::Russian, Languages::Russian, "Privet"}, // a .txt table serves as well
        {Japanese, Languages::English, "Hello"},            // no table: English
        {Languages::French, Languages::English, "Hello"},   // a supported language whose table is missing
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(static_cast<int>(step.code));
        localization.SetLanguage(step.code);
        EXPECT_EQ(localization.Language(), step.expectLanguage);
        EXPECT_EQ(localization.GetValue("hello"), std::optional<std::string>(step.expectText));
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"Hallo", "Privet", "Hello", "Hello"}))
        << "LanguageChanged must come once per switch, after the table is in";

    // English is the current language after the last fallback, so asking for it by its own code
    // must do nothing and the count stays at four.
    localization.SetLanguage(Languages::English);
    EXPECT_EQ(seen.size(), 4u) << "setting the current language again reloaded it";
}

TEST(Localization, KeepsTheFirstOfKeysThatCollideWhenLowerCased) {
    TableFolder tables;
    tables.Write("English", Table({{"title", "Title"}, {"Title", "Other"}, {"next", "Next"}}));
    // Here the capture must exist before the component, because the error is logged while the
    // table loads on waking.
    Engine::LogCapture log;
    LocalizationScene world;
    Localization& localization = world.Create();
    // An assert, since the lines below index the first error.
    ASSERT_EQ(log.Errors().size(), 1u) << "a table with a repeated key must be reported";
    EXPECT_NE(log.Errors()[0].find("Localization/English"), std::string::npos)
        << "the error must name the table: " << log.Errors()[0];
    EXPECT_NE(log.Errors()[0].find("[title]"), std::string::npos) << "the error must name the key: " << log.Errors()[0];
    EXPECT_EQ(localization.GetValue("title"), std::optional<std::string>("Title")) << "the first of the two must win";
    EXPECT_EQ(localization.GetValue("next"), std::optional<std::string>("Next"))
        << "the entries after the repeated key were lost";
}

TEST(Localization, LeavesOutEntriesWithoutAKey) {
    TableFolder tables;
    // Three of the four entries have no usable key: the first lacks one, the second is a number
    // instead of an object, and the third has a number as its key. Each gives one error, and the
    // good entry after them must still be loaded.
    tables.Write("English",
                 "{\"Values\": [{\"Value\": \"orphan\"}, 7, {\"Key\": 3}, {\"Key\": \"kept\", \"Value\": \"Kept\"}]}");
    Engine::LogCapture log;
    LocalizationScene world;
    Localization& localization = world.Create();
    EXPECT_EQ(log.Errors().size(), 3u) << "each entry without a key must be reported";
    EXPECT_EQ(localization.GetValue("kept"), std::optional<std::string>("Kept"));
}

TEST(Localization, ReportsATableThatIsNoJsonList) {
    TableFolder tables;
    // The text breaks off inside the first entry. The whole table is refused with a single error,
    // so the lookup of "a" falls back to the key itself.
    tables.Write("English", "{\"Values\": [ {\"Key\": \"a\", ");
    Engine::LogCapture log;
    LocalizationScene world;
    Localization& localization = world.Create();
    EXPECT_EQ(log.Errors().size(), 1u);
    EXPECT_EQ(localization.GetValue("a"), std::optional<std::string>("a")) << "a broken table gave texts";
}

TEST(Resources, ReadsJsonBeforeTextAndNothingForAMissingPath) {
    TableFolder tables;
    // German exists in both forms, so the test shows which one wins, while Polish exists only as
    // .txt. The contents are not valid JSON on purpose of the check: LoadText returns the text of
    // a file without parsing it.
    tables.Write("German", "from json");
    tables.Write("German", "from txt", ".txt");
    tables.Write("Polish", "only txt", ".txt");
    EXPECT_EQ(Engine::Resources::LoadText("Localization/German"), std::optional<std::string>("from json"));
    EXPECT_EQ(Engine::Resources::LoadText("Localization/Polish"), std::optional<std::string>("only txt"));
    EXPECT_EQ(Engine::Resources::LoadText("Localization/Klingon"), std::nullopt);
}

} // namespace
