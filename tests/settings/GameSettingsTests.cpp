/*
 * Checks how GameSettings takes in a saved record, announces itself through a static event and
 * writes its state back, and how SettingsBoolValue tells an automatic value from the player's
 * choice. A record whose IsInitialized is false is replaced by the defaults. Whether settings are
 * loaded is static state that ends with the loaded object, so each test has to leave nothing
 * loaded for the next. The fixture checks this at the start and records which settings were
 * announced.
 */
#include <gtest/gtest.h>
#include <vector>

#include "engine/core/Log.h"
#include "engine/headless/HeadlessDriver.h"
#include "engine/scene/Scene.h"
#include "settings/DefaultGameSettings.h"
#include "settings/GameSettings.h"
#include "settings/GameSettingsData.h"
#include "settings/Languages.h"
#include "settings/SettingsBoolValue.h"

namespace {

using Game::Core::GameSettingsData;
using Game::Core::SettingsBoolValueData;
using Zelt::Localization::Languages;
using Zelt::Settings::DefaultGameSettings;
using Zelt::Settings::GameSettings;
using Zelt::Settings::SettingsBoolValue;

// What a first start without saved settings must give.
const GameSettingsData FirstStart{
    .IsInitialized = true,
    .FPS = 60,
    .IsMusicOn = true,
    .IsSoundOn = true,
    .CharacterAnimations = {.IsInitialized = true, .IsAuto = true, .Value = true},
    .IsAutoLanguage = true,
    .Langauge = 10,
};

class GameSettingsTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(GameSettings::IsLoaded()) << "an earlier test left settings loaded";
        _loaded = GameSettings::Loaded().Add([this](GameSettings& settings) { _loadedWith.push_back(&settings); });
    }
    // The event is static and its handler points into this fixture, so leaving it attached would
    // let a later test call into a destroyed object.
    void TearDown() override { GameSettings::Loaded().Remove(_loaded); }

    // Only adds the component. Nothing counts as loaded until Init is called or a
    // DefaultGameSettings supplies the defaults.
    GameSettings& CreateSettings() { return _scene.CreateNode("Settings").AddComponent<GameSettings>(); }

    // Must stay above _scene, which is initialised from it, since members are built in the order
    // they are declared.
    Engine::HeadlessDriver _driver;
    Engine::Scene& _scene = _driver.Scenes().CreateScene("Game");
    // Compared by address only and not followed, because some of the settings are destroyed before
    // the comparison.
    std::vector<GameSettings*> _loadedWith;
    Engine::EventHandle _loaded;
};

TEST_F(GameSettingsTest, AFirstStartGetsTheDefaults) {
    // Records that were never initialised: an empty one, and the starting data of a new game,
    // which only sets the automatic language.
    GameSettingsData startingData;
    startingData.IsAutoLanguage = true;
    for (const GameSettingsData& record : {GameSettingsData{}, startingData}) {
        GameSettings& settings = CreateSettings();
        settings.Init(record);
        EXPECT_EQ(settings.FPS(), 60);
        EXPECT_TRUE(settings.IsMusicOn());
        EXPECT_TRUE(settings.IsSoundOn());
        EXPECT_TRUE(settings.IsAutoLanguage());
        EXPECT_EQ(settings.Language(), Languages::English);
        EXPECT_TRUE(settings.Animations().Value()) << "animations must start on";
        EXPECT_TRUE(settings.Animations().IsAuto()) << "animations must start automatic";
        // The written record has IsInitialized set although the input did not, so the next start
        // takes it as saved settings.
        EXPECT_EQ(settings.GetData(), FirstStart) << "the saved form of a first start is wrong";
        // Removed at once, without waiting for a frame, so the second record also starts with
        // nothing loaded.
        Engine::DestroyImmediate(settings.GetNode());
    }
}

TEST_F(GameSettingsTest, SavedSettingsAreTakenAndWrittenBackUnchanged) {
    // Apart from IsInitialized, every field differs from FirstStart, so a field that fell back to
    // its default would show.
    const GameSettingsData saved{
        .IsInitialized = true,
        .FPS = 30,
        .IsMusicOn = false,
        .IsSoundOn = false,
        .CharacterAnimations = {.IsInitialized = true, .IsAuto = false, .Value = false},
        .IsAutoLanguage = false,
        .Langauge = 3, // Belarusian: any platform number is kept as it is
    };
    GameSettings& settings = CreateSettings();
    settings.Init(saved);
    EXPECT_EQ(settings.FPS(), 30);
    EXPECT_FALSE(settings.IsMusicOn());
    EXPECT_FALSE(settings.IsSoundOn());
    EXPECT_FALSE(settings.IsAutoLanguage());
    EXPECT_EQ(static_cast<int>(settings.Language()), 3);
    EXPECT_FALSE(settings.Animations().Value());
    EXPECT_EQ(settings.GetData(), saved) << "loading and saving again changed the settings";
}

TEST_F(GameSettingsTest, LoadedIsRaisedOnceWithTheLoadedSettings) {
    GameSettings& settings = CreateSettings();
    EXPECT_FALSE(GameSettings::IsLoaded());
    bool wasLoadedInHandler = false;
    // Reads the flag from inside the event, which is the only place where the order of setting it
    // and raising Loaded can be seen.
    const Engine::EventHandle handle =
        GameSettings::Loaded().Add([&](GameSettings&) { wasLoadedInHandler = GameSettings::IsLoaded(); });
    settings.Init(GameSettingsData{});
    // The handler refers to a local variable, so it must be off the static event before the test
    // returns.
    GameSettings::Loaded().Remove(handle);
    EXPECT_TRUE(GameSettings::IsLoaded());
    EXPECT_TRUE(wasLoadedInHandler) << "IsLoaded must be set before Loaded is raised";
    EXPECT_EQ(_loadedWith, std::vector<GameSettings*>{&settings});

    // Capturing starts after the first Init, so the one expected warning can come only from the
    // second.
    Engine::LogCapture log;
    GameSettingsData other = FirstStart;
    other.FPS = 30;
    settings.Init(other);
    EXPECT_EQ(_loadedWith.size(), 1u) << "Loaded was raised a second time";
    EXPECT_EQ(settings.FPS(), 60) << "a second Init changed the loaded settings";
    EXPECT_EQ(log.Warnings().size(), 1u) << "a second Init must be reported";
}

TEST_F(GameSettingsTest, DestroyingTheLoadedSettingsUnloadsThem) {
    GameSettings& settings = CreateSettings();
    settings.Init(GameSettingsData{});
    Engine::Destroy(settings.GetNode());
    // Destroy is carried out by a driver step, unlike DestroyImmediate, so the flag is checked
    // only after one.
    _driver.Step();
    EXPECT_FALSE(GameSettings::IsLoaded()) << "IsLoaded outlived the settings it describes";

    GameSettings& next = CreateSettings();
    next.Init(FirstStart);
    EXPECT_EQ(_loadedWith, (std::vector<GameSettings*>{&settings, &next})) << "new settings could not be loaded";
}

TEST_F(GameSettingsTest, SetDataAndSetDefaultDataLeaveAnimationsAndLoadingAlone) {
    GameSettings& settings = CreateSettings();
    settings.Init(GameSettingsData{});
    // Leaves the animations off and not automatic. The record below says the opposite on both
    // counts, so copying its animations would be noticed.
    settings.Animations().Set(false);
    const GameSettingsData other{
        .IsInitialized = true,
        .FPS = 45,
        .IsMusicOn = false,
        .IsSoundOn = true,
        .CharacterAnimations = {.IsInitialized = true, .IsAuto = true, .Value = true},
        .IsAutoLanguage = false,
        .Langauge = 28,
    };
    settings.SetData(other);
    GameSettingsData expected = other;
    // The expected result is the new record with the live animations put back in.
    expected.CharacterAnimations = {.IsInitialized = true, .IsAuto = false, .Value = false};
    EXPECT_EQ(settings.GetData(), expected) << "SetData must copy everything but the animations";

    // FPS goes from 45 back to 60 and the music comes on again, while the player's choice for the
    // animations stays.
    settings.SetDefaultData();
    expected = FirstStart;
    expected.CharacterAnimations = {.IsInitialized = true, .IsAuto = false, .Value = false};
    EXPECT_EQ(settings.GetData(), expected) << "SetDefaultData must reset everything but the animations";
    EXPECT_TRUE(GameSettings::IsLoaded());
    // Neither call may announce the settings again, since listeners were told at the first Init.
    EXPECT_EQ(_loadedWith.size(), 1u);
}

TEST_F(GameSettingsTest, DefaultGameSettingsLoadsTheDefaultsOnlyWhenNothingIsLoaded) {
    GameSettings& settings = CreateSettings();
    // Adding the component is enough: it finds the settings that exist but were not initialised,
    // with no frame run in between.
    _scene.CreateNode("Defaults").AddComponent<DefaultGameSettings>();
    EXPECT_TRUE(GameSettings::IsLoaded());
    EXPECT_EQ(settings.GetData(), FirstStart);

    // A value other than the default 60, so that a second round of defaults could not go
    // unnoticed.
    settings.SetFPS(30);
    Engine::LogCapture log;
    _scene.CreateNode("More defaults").AddComponent<DefaultGameSettings>();
    EXPECT_EQ(settings.FPS(), 30) << "a DefaultGameSettings overwrote loaded settings";
    // A repeated Init would log a warning, so an empty log shows that the component leaves loaded
    // settings alone.
    EXPECT_TRUE(log.Entries().empty());
    EXPECT_EQ(_loadedWith.size(), 1u);
}

TEST(SettingsBoolValue, TakesTheSavedFormOrStartsOnAndAutomatic) {
    struct Case {
        SettingsBoolValueData Saved;
        bool Auto;
        bool Value;
    };
    // In the first row both flags are false and still come out true, because an uninitialised
    // record is not read. The second row shows that an automatic value may be off.
    const Case cases[] = {
        {{.IsInitialized = false, .IsAuto = false, .Value = false}, true, true}, // never saved
        {{.IsInitialized = true, .IsAuto = true, .Value = false}, true, false},
        {{.IsInitialized = true, .IsAuto = false, .Value = true}, false, true},
        {{.IsInitialized = true, .IsAuto = false, .Value = false}, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "saved {" << c.Saved.IsInitialized << ", " << c.Saved.IsAuto << ", "
                                        << c.Saved.Value << "}");
        const SettingsBoolValue value(c.Saved);
        EXPECT_TRUE(value.IsInitialized());
        EXPECT_EQ(value.IsAuto(), c.Auto);
        EXPECT_EQ(value.Value(), c.Value);
        EXPECT_EQ(value.GetData(), (SettingsBoolValueData{.IsInitialized = true, .IsAuto = c.Auto, .Value = c.Value}));
    }
}

TEST(SettingsBoolValue, APlayersChoiceIsNoLongerAutomatic) {
    SettingsBoolValue animations(SettingsBoolValueData{});
    std::vector<bool> changes;
    // Holds IsAuto as it was during each event; the flag has to be cleared before ValueChanged is
    // raised, or listeners would see the old state.
    std::vector<bool> autoWhenChanged;
    animations.ValueChanged().Add([&](bool value) {
        changes.push_back(value);
        autoWhenChanged.push_back(animations.IsAuto());
    });

    animations.Set(false);
    EXPECT_EQ(changes, std::vector<bool>{false});
    EXPECT_EQ(autoWhenChanged, std::vector<bool>{false}) << "listeners must already see the player's choice";
    EXPECT_EQ(animations.GetData(), (SettingsBoolValueData{.IsInitialized = true, .IsAuto = false, .Value = false}))
        << "the saved record must hold IsAuto false";

    // Takes the value from false back to true and so raises the second recorded event. The
    // Set(true) after it changes only IsAuto and raises none.
    animations.SetDefaultValues();
    EXPECT_TRUE(animations.IsAuto());
    EXPECT_TRUE(animations.Value());
    animations.Set(true);
    EXPECT_FALSE(animations.IsAuto()) << "choosing the value it already has is still the player's choice";
    EXPECT_EQ(changes, (std::vector<bool>{false, true})) << "ValueChanged must come only on a change";
}

TEST_F(GameSettingsTest, TheAnimationsSwitchOfThePlayerIsSaved) {
    GameSettings& settings = CreateSettings();
    settings.Init(GameSettingsData{});
    // Animations start on after a first start, so the flip turns them off.
    settings.Animations().Set(!settings.Animations().Value());
    EXPECT_EQ(settings.GetData().CharacterAnimations,
              (SettingsBoolValueData{.IsInitialized = true, .IsAuto = false, .Value = false}));
}

} // namespace
