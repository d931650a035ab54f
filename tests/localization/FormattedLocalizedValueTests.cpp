/*
 * Tests the filling of numbered placeholders and the localized value that is built on it. Format
 * is checked alone against a list of patterns. The fixture tests then give a
 * FormattedLocalizedValue a key and a value, and compare its text as the value, the language or
 * the Localization in the scene changes. They read fixture tables, so the patterns behind a key
 * are known.
 */
#include <cstdint>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/headless/HeadlessDriver.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Scene.h"
#include "localization/FormattedLocalizedValue.h"
#include "localization/Localization.h"
#include "localization/TextFormat.h"

namespace {

using Zelt::Localization::FormattedLocalizedValue;
using Zelt::Localization::Languages;
using Zelt::Localization::Localization;

TEST(TextFormat, FillsNumberedPlaceholdersAndLeavesEverythingElse) {
    const std::vector<std::string> values = {"a", "b", "c"};
    struct Case {
        const char* Pattern;
        const char* Expected;
    };
    // The number between the braces is an index into the values, read as a number: "{00}" is index
    // 0 and gives "a". In "{{0}}" the inner "{0}" is replaced and the outer braces stay, which
    // gives "{a}". Whatever is not digits directly between braces, or points past the last value,
    // is copied unchanged.
    const Case cases[] = {
        {"Level {0}", "Level a"},
        {"{2}-{1}-{0}", "c-b-a"},
        {"{0}{0}", "aa"},
        {"{00}", "a"},
        {"{3} stays", "{3} stays"},                                 // no such value
        {"{99999999999999999999999}", "{99999999999999999999999}"}, // far beyond any value
        {"{x} {} { 0} {0 }", "{x} {} { 0} {0 }"},
        {"open {0", "open {0"},
        {"{{0}}", "{a}"}, // no escapes: the tables do not need them
        {"", ""},
        {"plain", "plain"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Zelt::Localization::Format(c.Pattern, values), c.Expected) << "pattern \"" << c.Pattern << "\"";
    }
    EXPECT_EQ(Zelt::Localization::Format("Level {0}", {}), "Level {0}") << "no values: the pattern stays";
}

class FormattedLocalizedValueTest : public testing::Test {
protected:
    // The root is set through a static call and outlives the fixture, so TearDown has to put the
    // default back. Tests that read the shipped tables assert that they find it there.
    void SetUp() override { Engine::Resources::SetRoot(GROCER_TEST_DATA_DIR "/localization"); }
    void TearDown() override { Engine::Resources::SetRoot(Engine::Resources::DefaultRoot()); }

    // The driver must be declared before the scene, because members are initialised in order and
    // the scene is created by the driver.
    Engine::HeadlessDriver _driver;
    Engine::Scene& _scene = _driver.Scenes().CreateScene("Texts");
};

TEST_F(FormattedLocalizedValueTest, ShowsTheValueInThePatternOfEachLanguage) {
    Localization& localization = _scene.CreateNode("Localization").AddComponent<Localization>();
    FormattedLocalizedValue level;
    level.SetKey("level");
    EXPECT_EQ(level.Value(), "Level {0}") << "without a value the pattern is shown as it is";
    level.SetValue(5);
    EXPECT_EQ(level.Value(), "Level 5");

    localization.SetLanguage(Languages::German);
    EXPECT_EQ(level.Value(), "Stufe 5") << "a language change must format the same value into the new pattern";
    localization.SetLanguage(Languages::Russian);
    EXPECT_EQ(level.Value(), "Уровень 5");
}

TEST_F(FormattedLocalizedValueTest, NumbersTakeTheirDefaultTextForm) {
    _scene.CreateNode("Localization").AddComponent<Localization>();
    FormattedLocalizedValue level;
    level.SetKey("level");
    struct Case {
        // A closure per case lets one list hold calls with different argument types. They all set
        // the same object, so each case also shows that a new value replaces the last one.
        std::function<void()> Set;
        const char* Expected;
    };
    // A float 0.1f must print as 0.1; widened to double first, it would show digits like
    // 0.10000000149. The value 3000000000 does not fit in 32 bits, so a narrowing on the way would
    // change the text.
    const Case cases[] = {
        {[&] { level.SetValue(-12); }, "Level -12"},
        {[&] { level.SetValue(std::int64_t{3'000'000'000}); }, "Level 3000000000"},
        {[&] { level.SetValue(2.5f); }, "Level 2.5"},
        {[&] { level.SetValue(0.1f); }, "Level 0.1"},
        {[&] { level.SetValue(0.1); }, "Level 0.1"},
        {[&] { level.SetValue(100.0); }, "Level 100"},
        {[&] { level.SetValue(std::string("max")); }, "Level max"},
    };
    for (const Case& c : cases) {
        c.Set();
        EXPECT_EQ(level.Value(), c.Expected);
    }
}

TEST_F(FormattedLocalizedValueTest, AMissingKeyIsShownAsItselfWithOneWarning) {
    _scene.CreateNode("Localization").AddComponent<Localization>();
    Engine::LogCapture log;
    FormattedLocalizedValue missing;
    // The key holds a placeholder itself. A missing key reads as its own text, and that text is
    // then used as the pattern, so 7 turns "no.such {0}" into "no.such 7".
    missing.SetKey("no.such {0}");
    missing.SetValue(7);
    EXPECT_EQ(missing.Value(), "no.such 7");
    EXPECT_EQ(log.Warnings(), std::vector<std::string>{"[Localization] Key Not Found: [no.such {0}]"})
        << "the key must be looked up once per key change";
}

TEST_F(FormattedLocalizedValueTest, MadeBeforeTheLocalizationItFormatsOnceOneExists) {
    FormattedLocalizedValue level;
    level.SetKey("level");
    level.SetValue(3);
    EXPECT_EQ(level.Value(), "") << "there is no pattern without a Localization";

    Localization& localization = _scene.CreateNode("Localization").AddComponent<Localization>();
    // Nothing is called on the value between the two expectations, so it must notice the new
    // Localization by itself.
    EXPECT_EQ(level.Value(), "Level 3");
    localization.SetLanguage(Languages::German);
    EXPECT_EQ(level.Value(), "Stufe 3");
}

TEST_F(FormattedLocalizedValueTest, ADroppedValueIsNoLongerCalled) {
    Localization& localization = _scene.CreateNode("Localization").AddComponent<Localization>();
    auto level = std::make_unique<FormattedLocalizedValue>();
    level->SetKey("level");
    // Without this count of one, the zero after the reset would prove nothing.
    ASSERT_EQ(localization.LanguageChanged().Count(), 1u);
    level.reset();
    EXPECT_EQ(localization.LanguageChanged().Count(), 0u) << "a destroyed value still follows the language";
    // A handler left behind would be called here on a destroyed object.
    localization.SetLanguage(Languages::German);
}

} // namespace
