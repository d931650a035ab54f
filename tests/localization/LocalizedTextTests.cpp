/*
 * Drives the two localised text components through scenes on a headless driver and checks what the
 * Engine::Text on the same node displays. The fixture tests share one Localization reading the
 * tables in the test data folder; AddText builds a label, then the test changes language, key or
 * values and reads the text back. The last two tests stand outside the fixture because they need
 * their own table or a label that exists before any Localization. The resource root is shared
 * static state, so it is pointed at the tables before a Localization is created and restored
 * afterwards.
 */
#include <cstdint>
#include <gtest/gtest.h>
#include <string>

#include "engine/core/Log.h"
#include "engine/headless/HeadlessDriver.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/serialization/FieldAccess.h"
#include "engine/ui/Text.h"
#include "game/GameComponents.h"
#include "localization/FormattedLocalizedText.h"
#include "localization/Localization.h"
#include "localization/LocalizedText.h"
#include "support/localization/TableFolder.h"

namespace {

using Zelt::Localization::FormattedLocalizedText;
using Zelt::Localization::Languages;
using Zelt::Localization::Localization;
using Zelt::Localization::LocalizedText;

// A scene with a Localization over the English, German and Russian fixture tables.
class LocalizedTexts : public testing::Test {
protected:
    void SetUp() override {
        // Registration and the resource root come first, because the Localization created last
        // needs its tables from that root.
        Zelt::RegisterGameComponents();
        Engine::Resources::SetRoot(GROCER_TEST_DATA_DIR "/localization");
        localization = &scene.CreateNode("Localization").AddComponent<Localization>();
    }
    void TearDown() override { Engine::Resources::SetRoot(Engine::Resources::DefaultRoot()); }

    // A node with a text whose localised component T is set up by name before it wakes, as a
    // scene file sets it.
    template <typename T>
    T& AddText(const char* keyField, const std::string& key, Engine::Text*& text) {
        Engine::Node& node = scene.CreateNode("Label");
        // The node stays off while it is assembled, so the component cannot apply its text before
        // the key field is set. Switching it on below is what applies the key.
        node.SetActive(false);
        text = &node.AddComponent<Engine::Text>();
        // A successful lookup must overwrite this, so a component that never applied its text
        // fails the comparison.
        text->SetText("designer's text");
        T& localized = node.AddComponent<T>();
        // The field is found by its name, so keyField must match the member of T: "_key" for
        // LocalizedText, "_keyLocalization" for FormattedLocalizedText.
        Engine::FieldAccess::Set(localized, keyField, key);
        node.SetActive(true);
        return localized;
    }

    // Declared before scene, which refers into it: members are initialised in this order and
    // destroyed in reverse.
    Engine::HeadlessDriver driver;
    Engine::Scene& scene = driver.Scenes().CreateScene("Texts");
    Localization* localization = nullptr;
};

TEST_F(LocalizedTexts, AKeyedTextShowsItsKeysTextInEveryLanguage) {
    Engine::Text* text = nullptr;
    LocalizedText& title = AddText<LocalizedText>("_key", "shop_title", text);
    EXPECT_EQ(text->GetText(), "Shop") << "the text is applied when the component is created";

    localization->SetLanguage(Languages::German);
    EXPECT_EQ(text->GetText(), "Laden") << "a language change switches the text at once";

    // The language is still German here, so the new key resolves to the German entry.
    title.SetValue("greeting");
    EXPECT_EQ(text->GetText(), "Hallo") << "SetValue takes a new key";

    // Capturing starts just before the unknown key, so the list holds only what this one call
    // logs.
    Engine::LogCapture log;
    title.SetValue(42);
    EXPECT_EQ(text->GetText(), "42") << "a value that is no key is shown as it is";
    EXPECT_EQ(log.Warnings(), (std::vector<std::string>{"[Localization] Key Not Found: [42]"}));

    title.SetColor(Engine::Color(1, 0, 0));
    EXPECT_EQ(text->GetColor(), Engine::Color(1, 0, 0));
    EXPECT_EQ(title.GetColor(), Engine::Color(1, 0, 0));
}

TEST_F(LocalizedTexts, AFormattedTextKeepsItsValueAcrossLanguages) {
    Engine::Text* text = nullptr;
    FormattedLocalizedText& level = AddText<FormattedLocalizedText>("_keyLocalization", "level", text);
    EXPECT_EQ(text->GetText(), "Level {0}") << "without values the pattern is shown as it is";

    level.SetValue(5);
    EXPECT_EQ(text->GetText(), "Level 5");
    // The value is not passed again: the component has to remember 5 and format it into each new
    // pattern.
    localization->SetLanguage(Languages::German);
    EXPECT_EQ(text->GetText(), "Stufe 5") << "the new language's pattern with the same value";
    localization->SetLanguage(Languages::Russian);
    EXPECT_EQ(text->GetText(), "Уровень 5");

    level.SetValue(std::int64_t{12});
    EXPECT_EQ(text->GetText(), "Уровень 12");
    // The decimal point stays a point even while the language is Russian.
    level.SetValue(2.5);
    EXPECT_EQ(text->GetText(), "Уровень 2.5");
}

TEST_F(LocalizedTexts, ValuesGivenBeforeCreationAreShownWhenTheTextFirstApplies) {
    // Built by hand rather than with AddText, because the value has to arrive while the node is
    // still inactive.
    Engine::Node& node = scene.CreateNode("Label");
    node.SetActive(false);
    Engine::Text& text = node.AddComponent<Engine::Text>();
    auto& level = node.AddComponent<FormattedLocalizedText>();
    Engine::FieldAccess::Set(level, "_keyLocalization", "level");
    level.SetValue(7);
    node.SetActive(true);
    EXPECT_EQ(text.GetText(), "Level 7");
}

TEST_F(LocalizedTexts, ANewKeyWithoutResetWaitsForTheNextValue) {
    Engine::Text* text = nullptr;
    FormattedLocalizedText& label = AddText<FormattedLocalizedText>("_keyLocalization", "level", text);
    label.SetValue(5);

    label.SetKey("greeting", false);
    EXPECT_EQ(text->GetText(), "Level 5") << "without reset the text shown stays until the next value";
    EXPECT_EQ(label.Pattern(), "Hello") << "but the pattern is renewed";
    // "Hello" has no placeholder, so the 6 leaves no trace in the text, yet it is stored and the
    // last step relies on it.
    label.SetValue(6);
    EXPECT_EQ(text->GetText(), "Hello");

    label.SetKey("level");
    EXPECT_EQ(text->GetText(), "Level 6") << "SetKey with reset shows the new pattern with the values at once";
}

TEST(LocalizedTextValues, TwoAndThreeValuesFillTheirPlaceholders) {
    // Has to precede the Localization: its constructor moves the resource root to a fresh folder,
    // and the English table is written there before it is needed.
    LocalizationTests::TableFolder tables;
    tables.Write("English", LocalizationTests::Table({{"pair", "{0} of {1}"}, {"three", "{2}-{1}-{0}"}}));
    Engine::HeadlessDriver driver;
    Engine::Scene& scene = driver.Scenes().CreateScene("Texts");
    scene.CreateNode("Localization").AddComponent<Localization>();
    Engine::Node& node = scene.CreateNode("Label");
    Engine::Text& text = node.AddComponent<Engine::Text>();
    auto& label = node.AddComponent<FormattedLocalizedText>();

    label.SetKey("pair");
    label.SetValue("3", "7");
    EXPECT_EQ(text.GetText(), "3 of 7");
    label.SetKey("three");
    label.SetValue("a", "b", "c");
    EXPECT_EQ(text.GetText(), "c-b-a");
    // Only {0} is filled now; "b" and "c" from the call before are dropped, so {2} and {1} stay as
    // written.
    label.SetValue("x");
    EXPECT_EQ(text.GetText(), "{2}-{1}-x") << "a single value replaces all the earlier ones";
}

TEST(LocalizedTextValues, ATextMadeBeforeAnyLocalizationKeepsTheDesignersTextUntilGivenAKey) {
    Engine::Resources::SetRoot(GROCER_TEST_DATA_DIR "/localization");
    Engine::HeadlessDriver driver;
    Engine::Scene& scene = driver.Scenes().CreateScene("Texts");
    Engine::Node& node = scene.CreateNode("Label");
    Engine::Text& text = node.AddComponent<Engine::Text>();
    text.SetText("designer's text");
    // The node is active, so the component wakes at once, with neither a key nor a Localization to
    // ask.
    auto& title = node.AddComponent<LocalizedText>();
    EXPECT_EQ(text.GetText(), "designer's text");

    Localization& localization = scene.CreateNode("Localization").AddComponent<Localization>();
    title.SetValue("shop_title");
    EXPECT_EQ(text.GetText(), "Shop") << "given a key, it finds the Localization made since";
    localization.SetLanguage(Languages::German);
    EXPECT_EQ(text.GetText(), "Laden") << "and follows it from then on";
    // Undone by hand, since no fixture TearDown runs here.
    Engine::Resources::SetRoot(Engine::Resources::DefaultRoot());
}

} // namespace
