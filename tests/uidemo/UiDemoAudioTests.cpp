/*
 * Plays the demo by taps and checks that the audio, the settings and the switches on screen agree.
 * Each test loads the demo, opens the settings window and clicks its switches, then compares what
 * the components report with the label the player sees. The accessors look their component up by
 * path on each call, so they are of use only after LoadDemo.
 */
#include <functional>
#include <gtest/gtest.h>
#include <string>

#include "audio/Audio.h"
#include "engine/ui/Text.h"
#include "settings/GameSettings.h"
#include "support/uidemo/UiDemoFixture.h"
#include "ui/switches/State.h"

namespace {

using UiDemoTests::Frame;
using UiDemoTests::UiDemoFixture;

class UiDemoAudio : public UiDemoFixture {
protected:
    Zelt::Sound::Audio& AudioOf() const { return At<Zelt::Sound::Audio>("Audio"); }
    Zelt::Settings::GameSettings& SettingsOf() const { return At<Zelt::Settings::GameSettings>("Settings"); }
    bool SwitchOn(const std::string& path) const { return At<Zelt::UI::Switches::State>(path).IsOn(); }
    // The label is a child of the switch's node named State, so the switch's own path is enough to
    // find it.
    std::string StateText(const std::string& path) const { return At<Engine::Text>(path + "/State").GetText(); }
};

TEST_F(UiDemoAudio, TheFirstTapStartsTheMusicAndTheSettingsShowItOn) {
    LoadDemo();
    // Has to be read before OpenSettings, whose own tap starts the music.
    EXPECT_FALSE(AudioOf().IsPlayMusic()) << "the music waits for the first tap";
    OpenSettings();
    EXPECT_TRUE(AudioOf().IsPlayMusic()) << "tapping the settings button is the first tap";
    EXPECT_TRUE(SwitchOn(UiDemo::Paths::MusicSwitch));
    EXPECT_TRUE(SwitchOn(UiDemo::Paths::SoundSwitch));
    EXPECT_EQ(StateText(UiDemo::Paths::MusicSwitch), "On");
}

// Joins a switch to the two places its choice must reach, the audio and the settings, so that one
// loop can test both switches.
struct AudioSwitchCase {
    const char* Name;
    const char* Path;
    std::function<bool(const Zelt::Sound::Audio&)> AudioOn;
    std::function<bool(const Zelt::Settings::GameSettings&)> SettingOn;
};

TEST_F(UiDemoAudio, TheMusicAndSoundSwitchesTurnTheAudioOffAndOnAndKeepTheChoice) {
    const AudioSwitchCase cases[] = {
        {"music", UiDemo::Paths::MusicSwitch, [](const Zelt::Sound::Audio& a) { return a.IsPlayMusic(); },
         [](const Zelt::Settings::GameSettings& s) { return s.IsMusicOn(); }},
        {"sound", UiDemo::Paths::SoundSwitch, [](const Zelt::Sound::Audio& a) { return a.IsPlaySound(); },
         [](const Zelt::Settings::GameSettings& s) { return s.IsSoundOn(); }},
    };
    LoadDemo();
    OpenSettings();
    for (const AudioSwitchCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // Stops the test if the sound is already off, because each later check would then see the
        // opposite of what it expects.
        ASSERT_TRUE(c.AudioOn(AudioOf()));
        Click(c.Path);
        EXPECT_FALSE(c.AudioOn(AudioOf()));
        EXPECT_FALSE(c.SettingOn(SettingsOf())) << "the choice goes into the settings";
        EXPECT_FALSE(SwitchOn(c.Path));
        EXPECT_EQ(StateText(c.Path), "Off");

        // The second click leaves the switch on again, so the next case and the final check after
        // the loop start from a known state.
        Click(c.Path);
        EXPECT_TRUE(c.AudioOn(AudioOf()));
        EXPECT_TRUE(c.SettingOn(SettingsOf()));
        EXPECT_EQ(StateText(c.Path), "On");
    }
    // Asks more than IsPlayMusic does: the choice being on is not enough, the music must actually
    // be playing again.
    EXPECT_TRUE(AudioOf().IsPlayingMusic()) << "the music sounds again after it was switched back on";
}

TEST_F(UiDemoAudio, TheAnimationsSwitchIsThePlayersChoiceFromThenOn) {
    LoadDemo();
    OpenSettings();
    // Held by reference, so the reads after the click see the changed setting without another
    // lookup.
    const auto& animations = SettingsOf().Animations();
    ASSERT_TRUE(animations.IsAuto());
    Click(UiDemo::Paths::AnimationsSwitch);
    EXPECT_FALSE(animations.Value());
    // The one click does two things: it turns the value off and ends the automatic mode.
    EXPECT_FALSE(animations.IsAuto());
    EXPECT_FALSE(SwitchOn(UiDemo::Paths::AnimationsSwitch));
    EXPECT_EQ(StateText(UiDemo::Paths::AnimationsSwitch), "Off");
}

} // namespace
