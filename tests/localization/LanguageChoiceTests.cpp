/*
 * Tests how the game arrives at its language from three sources: the saved settings, the device
 * language and the tables that exist. The fixture builds a scene with settings that are not loaded
 * yet, and creates the Localization on demand, so a test can decide which of the two comes first.
 * The determinant attached to the Localization gives the answer, and the Localization waits for
 * the settings if they are not there. The device override, the resource root and the loaded state
 * of the settings are shared between tests, so SetUp checks or sets them and TearDown resets the
 * first two.
 */
#include <gtest/gtest.h>
#include <optional>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/SystemLanguage.h"
#include "engine/headless/HeadlessDriver.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "localization/DefaultLanguageDeterminant.h"
#include "localization/Localization.h"
#include "localization/MobileLanguageDeterminant.h"
#include "settings/GameSettings.h"
#include "settings/GameSettingsData.h"

namespace {

using Engine::SystemLanguage;
using Game::Core::GameSettingsData;
using Zelt::Localization::DefaultLanguageDeterminant;
using Zelt::Localization::ILocalization;
using Zelt::Localization::LanguageDeterminant;
using Zelt::Localization::Languages;
using Zelt::Localization::Localization;
using Zelt::Localization::MobileLanguageDeterminant;
using Zelt::Settings::GameSettings;

// Codes in the numbering that the settings store, where the cases below use 10 for English, 14 for
// French, 15 for German and 30 for Russian.
constexpr int Belarusian = 3;
constexpr int Japanese = 22;

GameSettingsData Automatic() {
    GameSettingsData data;
    data.IsAutoLanguage = true; // as the starting data of a new game has it
    return data;
}

// Settings in which the player picked a language: with automatic choice off, the device language
// must not count.
GameSettingsData Chosen(int language) {
    GameSettingsData data;
    data.IsInitialized = true;
    data.FPS = 60;
    data.IsAutoLanguage = false;
    data.Langauge = language;
    return data;
}

// A game scene with the settings and a Localization whose language follows them, over the
// English, German and Russian fixture tables (there is no French one).
class LanguageChoiceTest : public testing::Test {
protected:
    void SetUp() override {
        // Whether settings are loaded is static state. Settings left over from another test would
        // let a Localization choose its language at once, and the tests that expect it to wait
        // would fail.
        ASSERT_FALSE(GameSettings::IsLoaded()) << "an earlier test left settings loaded";
        Engine::Resources::SetRoot(GROCER_TEST_DATA_DIR "/localization");
    }
    void TearDown() override {
        Engine::Resources::SetRoot(Engine::Resources::DefaultRoot());
        Engine::SetDeviceLanguageOverride(std::nullopt);
    }

    template <typename Determinant = MobileLanguageDeterminant>
    Localization& CreateLocalization() {
        // Designer data is set before the node is activated, as a scene loader does.
        Engine::Node& node = _scene.CreateNode("Localization");
        // On an active node AddComponent wakes the component right away, and the Localization
        // would then choose a language before it has its determinant.
        node.SetActive(false);
        LanguageDeterminant& determinant = node.AddComponent<Determinant>();
        Localization& localization = node.AddComponent<Localization>();
        localization.SetLanguageDeterminant(&determinant);
        node.SetActive(true);
        return localization;
    }

    Engine::HeadlessDriver _driver;
    Engine::Scene& _scene = _driver.Scenes().CreateScene("Game");
    // The component exists from the start, but its settings count as loaded only after a test
    // calls Init.
    GameSettings& _settings = _scene.CreateNode("Settings").AddComponent<GameSettings>();
};

struct Choice {
    const char* Name;
    SystemLanguage Device;
    GameSettingsData Saved;
    Languages ExpectLanguage;
    int ExpectSettingsLanguage; // the settings keep the language asked for
    const char* ExpectGreeting;
};

// What the settings hold and what is shown can differ. A Japanese device leaves 22 in the settings
// while the texts are English. A saved code is replaced in the settings too: 22 becomes 10, and 3
// becomes 30. French stays 14, because the language is supported and just its fixture table is
// missing.
const Choice Choices[] = {
    {"DeviceGermanAutomatic", SystemLanguage::German, Automatic(), Languages::German, 15, "Hallo"},
    {"DeviceJapaneseHasNoTable", SystemLanguage::Japanese, Automatic(), Languages::English, Japanese, "Hello"},
    {"DeviceUnknownHasNoTable", SystemLanguage::Unknown, Automatic(), Languages::English, 42, "Hello"},
    {"SavedBelarusianGivesRussian", SystemLanguage::German, Chosen(Belarusian), Languages::Russian, 30, "Привет"},
    {"SavedGermanOverTheDevice", SystemLanguage::Russian, Chosen(15), Languages::German, 15, "Hallo"},
    {"SavedUnsupportedGivesEnglish", SystemLanguage::German, Chosen(Japanese), Languages::English, 10, "Hello"},
    {"SavedFrenchWithoutTable", SystemLanguage::German, Chosen(14), Languages::English, 14, "Hello"},
};

// GoogleTest finds this function by argument lookup, so it must stay in the namespace of Choice.
// Without it a failure would print the bytes of the struct.
void PrintTo(const Choice& choice, std::ostream* out) { *out << choice.Name; }

class LanguageChoice : public LanguageChoiceTest, public testing::WithParamInterface<std::tuple<Choice, bool>> {};

// The same choice whether the settings are loaded before the Localization wakes, or after it.
TEST_P(LanguageChoice, FollowsTheSettingsAndTheDevice) {
    const auto& [choice, settingsFirst] = GetParam();
    Engine::SetDeviceLanguageOverride(choice.Device);
    if (settingsFirst) {
        _settings.Init(choice.Saved);
    }
    Localization& localization = CreateLocalization();
    if (!settingsFirst) {
        // The chosen language and the shown texts are separate: no language is set yet, but the
        // English table already answers lookups.
        EXPECT_EQ(localization.Language(), std::nullopt) << "a language was chosen before the settings were loaded";
        EXPECT_EQ(localization.GetValue("greeting"), std::optional<std::string>("Hello"))
            << "English must be shown while the settings load";
        _settings.Init(choice.Saved);
    }
    EXPECT_EQ(localization.Language(), choice.ExpectLanguage);
    EXPECT_EQ(localization.GetValue("greeting"), std::optional<std::string>(choice.ExpectGreeting));
    EXPECT_EQ(static_cast<int>(_settings.Language()), choice.ExpectSettingsLanguage);
}

// Combine pairs each of the seven choices with both orders, which makes 14 tests. The generated
// names, such as DeviceGermanAutomatic_SettingsFirst, must be unique and made of letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Choices, LanguageChoice, testing::Combine(testing::ValuesIn(Choices), testing::Bool()),
                         [](const testing::TestParamInfo<LanguageChoice::ParamType>& testInfo) {
                             return std::string(std::get<0>(testInfo.param).Name) +
                                    (std::get<1>(testInfo.param) ? "_SettingsFirst" : "_SettingsLater");
                         });

TEST_F(LanguageChoiceTest, WaitsForTheSettingsOnceAndStopsWaitingWhenDestroyed) {
    Engine::SetDeviceLanguageOverride(SystemLanguage::German);
    Localization& localization = CreateLocalization();
    std::vector<std::string> changes;
    // The handler looks a text up while the event is running, so "Hallo" also shows that the
    // German table was in place before the event was sent.
    localization.LanguageChanged().Add(
        [&](ILocalization& changed) { changes.push_back(changed.GetValue("greeting").value_or("")); });
    EXPECT_EQ(GameSettings::Loaded().Count(), 1u) << "the Localization must wait for the settings";

    _settings.Init(Automatic());
    EXPECT_EQ(changes, std::vector<std::string>{"Hallo"}) << "the language must change once the settings load";
    EXPECT_EQ(GameSettings::Loaded().Count(), 0u) << "the Localization kept waiting after the settings loaded";

    // A new run of the scene: settings not loaded yet, and a new Localization waiting for them.
    Engine::DestroyImmediate(_settings.GetNode());
    // The settings component is already destroyed here, so _settings must not be used again in
    // this test. The next Localization finds no loaded settings and has to wait, which the count
    // of one confirms.
    Engine::DestroyImmediate(localization.GetNode());
    Localization& waiting = CreateLocalization();
    EXPECT_EQ(GameSettings::Loaded().Count(), 1u);
    // The settings never load this time, so the waiting must be ended by the destruction itself.
    Engine::DestroyImmediate(waiting.GetNode());
    EXPECT_EQ(GameSettings::Loaded().Count(), 0u) << "a destroyed Localization still waits for the settings";
}

TEST_F(LanguageChoiceTest, TheDefaultDeterminantAndNoDeterminantAnswerEnglish) {
    Engine::SetDeviceLanguageOverride(SystemLanguage::German);
    // Settings on automatic and a German device would give German with the mobile determinant, so
    // English can come only from the determinant under test.
    _settings.Init(Automatic());
    Localization& localization = CreateLocalization<DefaultLanguageDeterminant>();
    EXPECT_EQ(localization.Language(), Languages::English);
    Engine::DestroyImmediate(localization.GetNode());

    Localization& bare = _scene.CreateNode("Bare").AddComponent<Localization>();
    EXPECT_EQ(bare.Language(), Languages::English) << "without a determinant the language must be English";
}

TEST_F(LanguageChoiceTest, ChoosingALanguageAndGoingBackToTheDevice) {
    Engine::SetDeviceLanguageOverride(SystemLanguage::German);
    _settings.Init(Automatic());
    Localization& localization = CreateLocalization();
    ASSERT_EQ(localization.Language(), Languages::German);

    // What the language window does for a language item, and then for the system item.
    _settings.SetIsAutoLanguage(false);
    localization.SetLanguage(Languages::Russian);
    EXPECT_EQ(_settings.Language(), Languages::Russian) << "the choice must go into the settings";
    // The code stored in the settings is checked as well, since this is the number that Chosen()
    // fills in for a saved game.
    EXPECT_EQ(_settings.GetData().Langauge, 30);
    // SetDefaultLanguage asks for the language again. With automatic choice off the answer is the
    // Russian in the settings; with it on, below, it is the German of the device.
    localization.SetDefaultLanguage();
    EXPECT_EQ(localization.Language(), Languages::Russian) << "with automatic choice off the chosen language stays";

    _settings.SetIsAutoLanguage(true);
    localization.SetDefaultLanguage();
    EXPECT_EQ(localization.Language(), Languages::German) << "the system item must bring the device language back";
    EXPECT_EQ(localization.GetValue("greeting"), std::optional<std::string>("Hallo"));
}

TEST_F(LanguageChoiceTest, LooksUpTheLowerCasedKeyExactly) {
    _settings.Init(Automatic());
    // The device language must be set before the Localization is created, because with the
    // settings loaded it chooses its language as it wakes.
    Engine::SetDeviceLanguageOverride(SystemLanguage::German);
    Localization& localization = CreateLocalization();
    Engine::LogCapture log;
    EXPECT_EQ(localization.GetValue("shop_title"), std::optional<std::string>("Laden"))
        << "a key written with capitals in the table must be found in lower case";
    EXPECT_EQ(localization.GetValue("Shop_Title"), std::optional<std::string>("Shop_Title"))
        << "the lookup must be exact, not folded";
    EXPECT_EQ(log.Warnings(), std::vector<std::string>{"[Localization] Key Not Found: [Shop_Title]"});
}

} // namespace
