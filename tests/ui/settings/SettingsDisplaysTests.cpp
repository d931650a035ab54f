/*
 * Checks the link between the settings displays, their switches and the state behind them, which
 * is Audio for sound and music and the saved game settings for animations. While a display is
 * enabled, a click travels from the switch or button to that state. When it is shown again, the
 * state travels the other way and overwrites the switch, so changes made while it was hidden
 * appear and are not undone. Both fixtures load default settings before the interface is built.
 */
#include <gtest/gtest.h>

#include "engine/serialization/FieldAccess.h"
#include "engine/ui/Button.h"
#include "settings/GameSettings.h"
#include "settings/GameSettingsData.h"
#include "support/audio/SoundSceneSupport.h"
#include "ui/settings/AnimationsSettingsDisplay.h"
#include "ui/switches/Switch.h"

namespace {

using Game::Core::GameSettingsData;
using Game::Core::SettingsBoolValueData;
using SoundSceneTests::SoundScene;

class AudioSettingsDisplayTest : public testing::Test, public SoundScene {
protected:
    void SetUp() override {
        AddAudio();
        LoadSettings(GameSettingsData{});
    }
};

TEST_F(AudioSettingsDisplayTest, ShowsTheAudioAfreshEachTimeTheWindowOpens) {
    // The window is built and shown before the first touch has started the music.
    AddInterface(true);
    AddMusicLauncher();
    EXPECT_FALSE(MusicSwitchState->IsOn()) << "the music is not playing yet";
    EXPECT_TRUE(SoundSwitchState->IsOn());

    // The window is hidden while the music starts, so the display gets no chance to follow; the
    // switch can be right afterwards only because showing the window reads Audio again.
    SettingsWindow->SetActive(false);
    Click(PlayButton);
    ASSERT_TRUE(Audio->IsPlayingMusic()) << "the first touch did not start the music";
    SettingsWindow->SetActive(true);
    EXPECT_TRUE(MusicSwitchState->IsOn()) << "the reopened window still shows the music off";

    // So the player's next click on the switch means "off".
    Click(MusicSwitch);
    EXPECT_FALSE(Audio->IsPlayingMusic()) << "the click on the music switch did not stop the music";
    EXPECT_FALSE(Settings.IsMusicOn());
}

TEST_F(AudioSettingsDisplayTest, LeavesTheAudioAloneWhileDisabledAndOnceDestroyed) {
    AddInterface(true);
    Click(SoundSwitch);
    ASSERT_FALSE(Audio->IsPlaySound()) << "the sound switch does not reach Audio";

    SettingsWindow->SetActive(false);
    // The switch is changed by code and now disagrees with Audio. Nothing may be passed on while
    // the display is hidden, and when it returns, Audio's "off" wins over the switch's "on".
    SoundSwitchState->SetState(true);
    EXPECT_FALSE(Audio->IsPlaySound()) << "a hidden display passed a switch change on";

    // Shown again, it shows Audio's state rather than passing the switch's on.
    SettingsWindow->SetActive(true);
    EXPECT_FALSE(SoundSwitchState->IsOn());
    EXPECT_FALSE(Audio->IsPlaySound());

    // Only the component is destroyed. The window and the switch live on, so the switch can still
    // report a change to a listener that was left behind.
    Engine::DestroyImmediate(*SettingsWindow->GetComponent<Zelt::Settings::AudioSettingsDisplay>());
    SoundSwitchState->SetState(true);
    EXPECT_FALSE(Audio->IsPlaySound()) << "a destroyed display still follows its switch";
}

class AnimationsSettingsDisplayTest : public testing::Test {
protected:
    void SetUp() override {
        _world.LoadSettings(GameSettingsData{});
        _world.AddInterface(false);
        _window = &SoundScene::AddRect(*_world.CanvasNode, "GraphicsWindow", {0, 0, 1080, 1920});
        // Inactive until both fields are set, so the display finds its switch and button when it
        // wakes.
        _window->SetActive(false);
        _switch = &_window->CreateChild("AnimationsSwitch").AddComponent<Zelt::UI::Switches::Switch>();
        SoundScene::AddImage(*_window, "AnimationsButton", Button).AddComponent<Engine::Button>();
        auto& display = _window->AddComponent<Zelt::Settings::AnimationsSettingsDisplay>();
        Engine::FieldAccess::Set(display, "_switch", "./AnimationsSwitch");
        Engine::FieldAccess::Set(display, "_changeButton", "./AnimationsButton");
        _window->SetActive(true);
    }

    // Used both to place the button's image and as the target of the clicks, so the two cannot
    // drift apart.
    static constexpr Engine::UiRect Button{0, 800, 100, 100};

    // Holds the scene that the two pointers below lead into; they are filled in SetUp.
    SoundScene _world;
    Engine::Node* _window = nullptr;
    Zelt::UI::Switches::Switch* _switch = nullptr;
};

TEST_F(AnimationsSettingsDisplayTest, TheButtonTurnsAnimationsOffAsThePlayersChoice) {
    Zelt::Settings::GameSettings& settings = _world.Settings;
    // A check of the starting state: without it, the click could not be said to turn anything off.
    EXPECT_TRUE(_switch->IsOn()) << "animations are on at a first start";

    _world.Click(Button);
    EXPECT_FALSE(settings.Animations().Value()) << "the button did not turn animations off";
    EXPECT_FALSE(settings.Animations().IsAuto()) << "the player's choice must clear IsAuto";
    EXPECT_FALSE(_switch->IsOn()) << "the switch does not show the change";
    // Compares the whole record, so a change that reached the live setting but not the data to be
    // saved would be noticed.
    EXPECT_EQ(settings.GetData().CharacterAnimations,
              (SettingsBoolValueData{.IsInitialized = true, .IsAuto = false, .Value = false}))
        << "the saved record must hold the animations off and not automatic";

    _world.Click(Button);
    EXPECT_TRUE(settings.Animations().Value()) << "a second click must turn animations on again";
    EXPECT_FALSE(settings.Animations().IsAuto());
    EXPECT_TRUE(_switch->IsOn());
}

TEST_F(AnimationsSettingsDisplayTest, TheSwitchFollowsTheSettingWhileEnabledAndCatchesUpWhenShown) {
    Zelt::Settings::SettingsBoolValue& animations = _world.Settings.Animations();
    // Set on the setting itself, not through the button, so the switch must be listening to the
    // setting and not to clicks.
    animations.Set(false);
    EXPECT_FALSE(_switch->IsOn()) << "the switch does not follow the setting";

    _window->SetActive(false);
    // The switch was left off before the window was hidden, so finding it on shows that enabling
    // the display reads the setting again.
    animations.Set(true);
    _window->SetActive(true);
    EXPECT_TRUE(_switch->IsOn()) << "the shown window does not show the setting changed while it was hidden";
}

} // namespace
