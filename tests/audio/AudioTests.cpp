/*
 * Checks sounds, saved settings and the start of the music by clicking through a small scene. A
 * test adds the audio, loads settings and, where needed, adds the interface and the launcher, then
 * compares counts of started clips and raised events. The moment the settings load matters: some
 * tests ask for sound or tap before it to see that nothing plays. Handlers count into local
 * variables, so they are removed before the test ends.
 */
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

#include "audio/Audio.h"
#include "audio/DataAudioClipTypeSound.h"
#include "audio/SoundType.h"
#include "control/ZeltInput.h"
#include "engine/serialization/DataValue.h"
#include "engine/serialization/FieldAccess.h"
#include "engine/serialization/SceneFileError.h"
#include "engine/ui/Slider.h"
#include "settings/GameSettingsData.h"
#include "support/audio/SoundSceneSupport.h"
#include "support/engine/audio/AudioTestSupport.h"

namespace {

using Game::Core::GameSettingsData;
using SoundSceneTests::SoundScene;
using Zelt::Sound::DataAudioClipTypeSound;
using Zelt::Sound::SoundType;

// Settings of a player who has started the game before: IsInitialized is true, unlike in the
// default GameSettingsData that stands for a first start. No expectation here depends on the
// language fields.
GameSettingsData Saved(bool musicOn, bool soundOn) {
    GameSettingsData data;
    data.IsInitialized = true;
    data.IsMusicOn = musicOn;
    data.IsSoundOn = soundOn;
    data.IsAutoLanguage = true;
    data.Langauge = 10;
    return data;
}

// Gives each TEST_F its own fresh scene, whose members the tests can use by their bare names.
class AudioScene : public testing::Test, public SoundScene {};

TEST_F(AudioScene, AFirstStartPlaysSoundsAndStartsTheMusicAtTheFirstTouch) {
    AddAudio();
    LoadSettings(GameSettingsData{});
    AddInterface(false);
    AddMusicLauncher();
    int changes = 0;
    const Engine::EventHandle changed = Audio->Changed().Add([&changes] { ++changes; });

    EXPECT_TRUE(Audio->IsPlaySound()) << "sounds must be on at a first start";
    // Thirty frames without input show that the music is really waiting and not merely a frame
    // late.
    Driver.StepFrames(30);
    EXPECT_FALSE(Audio->IsPlayingMusic()) << "the music must wait for the first touch";

    Click(PlayButton);
    EXPECT_EQ(Starts("click"), 1) << "the first touch on a button must click";
    EXPECT_TRUE(Audio->IsPlayingMusic()) << "the first touch must start the music";
    EXPECT_TRUE(Settings.GetData().IsMusicOn);
    EXPECT_EQ(changes, 0) << "the first touch is no change of the player's settings";
    // The handler refers to the local counter, while Audio outlives the test body.
    Audio->Changed().Remove(changed);
}

TEST_F(AudioScene, WithTheMusicSavedOffTheFirstTouchStaysSilentUntilTheSwitchTurnsItOn) {
    AddAudio();
    LoadSettings(Saved(false, true));
    AddInterface(false);
    AddMusicLauncher();
    int changes = 0;
    const Engine::EventHandle changed = Audio->Changed().Add([&changes] { ++changes; });

    Click(PlayButton);
    Driver.StepFrames(60);
    EXPECT_FALSE(Audio->IsPlayingMusic()) << "music saved off played after the first touch";
    EXPECT_FALSE(Audio->IsPlayMusic());

    // The switches sit in this window, so it has to be active before one can be clicked.
    SettingsWindow->SetActive(true);
    EXPECT_FALSE(MusicSwitchState->IsOn()) << "the music switch must show the music off";
    // Sent to the input directly instead of through the Click helper, so that the frame of the
    // press and the frame of the release can be checked one by one. The switch must turn on the
    // release only.
    Input.Click(0, Centre(MusicSwitch));
    Driver.Step();
    EXPECT_FALSE(Audio->IsPlayingMusic()) << "the press alone turned the music on";
    Driver.Step();
    EXPECT_TRUE(Audio->IsPlayingMusic()) << "turning the music switch on must start the music at once";
    EXPECT_TRUE(MusicSwitchState->IsOn());
    EXPECT_TRUE(Settings.GetData().IsMusicOn) << "the saved settings must hold the music on";
    EXPECT_EQ(changes, 1) << "turning the music on must raise Changed once";

    Click(MusicSwitch);
    EXPECT_FALSE(Audio->IsPlayingMusic()) << "turning the music switch off must stop the music at once";
    EXPECT_FALSE(Settings.GetData().IsMusicOn);
    // One change for turning the music on and one for turning it off.
    EXPECT_EQ(changes, 2);
    Audio->Changed().Remove(changed);
}

TEST_F(AudioScene, TurningSoundsOffSilencesClicksAndEverySoundButNotTheClickEvent) {
    AddAudio();
    LoadSettings(GameSettingsData{});
    AddInterface(true);
    const std::shared_ptr<Engine::AudioClip> reward = AudioTests::Clip("reward", 0.5);
    // Which sound kind this is does not matter; the value only has to be the same in the list
    // entry and in the PlaySound call.
    const auto kind = static_cast<SoundType>(1);
    Audio->SetSounds({DataAudioClipTypeSound{reward, kind}});
    int clicks = 0;
    const Engine::EventHandle clicked = Tap->Clicked().Add([&clicks] { ++clicks; });

    Click(SoundSwitch);
    EXPECT_FALSE(SoundSwitchState->IsOn());
    EXPECT_FALSE(Audio->IsPlaySound());
    EXPECT_FALSE(Settings.GetData().IsSoundOn) << "the saved settings must hold the sounds off";
    // Drops the starts recorded so far, so that a click sound from the switch itself cannot enter
    // the counts below.
    Forget();
    Click(PlayButton);
    Audio->PlaySound(reward);
    // Both ways to ask for a sound, by clip and by type, lead to the same clip, so a single count
    // of "reward" covers them.
    Audio->PlaySound(kind);
    EXPECT_EQ(Starts("click"), 0) << "a button clicked while sounds are off";
    EXPECT_EQ(Starts("reward"), 0) << "a sound played while sounds are off";
    // The handler was added before the first click, so the two are the press on the sound switch
    // and the press on the play button.
    EXPECT_EQ(clicks, 2) << "button presses must still be reported while sounds are off";

    Click(SoundSwitch);
    EXPECT_TRUE(Settings.GetData().IsSoundOn);
    Forget();
    Click(PlayButton);
    Audio->PlaySound(reward);
    EXPECT_EQ(Starts("click"), 1) << "clicks stayed silent after sounds were turned on again";
    EXPECT_EQ(Starts("reward"), 1);
    Tap->Clicked().Remove(clicked);
}

TEST(Audio, WaitsForTheSettingsBeforeItPlaysAnything) {
    for (const bool soundOn : {true, false}) {
        SCOPED_TRACE(soundOn ? "saved with sounds on" : "saved with sounds off");
        SoundScene world;
        world.AddAudio();
        const std::shared_ptr<Engine::AudioClip> clip = AudioTests::Clip("coin", 0.2);
        // Asked for too early on purpose: no settings are loaded yet.
        world.Audio->PlaySound(clip);
        EXPECT_EQ(world.Starts("coin"), 0) << "a sound played before the settings were loaded";

        world.LoadSettings(Saved(true, soundOn));
        EXPECT_EQ(world.Audio->IsPlaySound(), soundOn) << "Audio did not take the loaded settings";
        world.Audio->PlaySound(clip);
        // With sounds on, exactly 1 also proves that the early request was dropped. Had it been
        // kept until the settings came, the count would be 2.
        EXPECT_EQ(world.Starts("coin"), soundOn ? 1 : 0);
        // The saved settings have the music on in both rounds, yet loading alone must leave it
        // waiting for a touch.
        EXPECT_FALSE(world.Audio->IsPlayMusic()) << "loading the settings must not start the music";
    }
}

TEST(Audio, PlaysTheFirstListedClipOfASoundType) {
    SoundScene world;
    world.AddAudio();
    world.LoadSettings(GameSettingsData{});
    const auto listed = static_cast<SoundType>(1);
    const auto withoutClip = static_cast<SoundType>(2);
    const auto unlisted = static_cast<SoundType>(3);
    // Type 2 stands at index 0 without a clip and again at index 3 with "behind"; type 1 stands at
    // indexes 1 and 2. The search has to stop at the first entry of the type, even when that entry
    // has nothing to play.
    world.Audio->SetSounds({
        DataAudioClipTypeSound{nullptr, withoutClip},
        DataAudioClipTypeSound{AudioTests::Clip("first", 0.1), listed},
        DataAudioClipTypeSound{AudioTests::Clip("second", 0.1), listed},
        DataAudioClipTypeSound{AudioTests::Clip("behind", 0.1), withoutClip},
    });
    world.Audio->PlaySound(listed);
    world.Audio->PlaySound(withoutClip);
    world.Audio->PlaySound(unlisted);
    EXPECT_EQ(world.Starts("first"), 1) << "the first entry of the type must give the clip";
    EXPECT_EQ(world.Starts("second"), 0) << "only the first entry of a type may play";
    EXPECT_EQ(world.Starts("behind"), 0) << "an entry without a clip must play nothing, not a later entry";
    // Counts starts of every clip, so a sound under an unexpected name would show up here too.
    EXPECT_EQ(world.Calls.size(), 1u);
}

// A scene file names each entry's clip by its sound (Sounds/<name>.wav), or leaves it null; the
// list writes back the same way, and a name without a sound is an error at that entry.
TEST(Audio, SceneFilesSetTheSoundListByClipName) {
    SoundScene world;
    world.AddAudio();
    world.LoadSettings(GameSettingsData{});
    Engine::DataValue named = Engine::DataValue::Object();
    named.Set("AudioClip", "reward");
    Engine::DataValue silent = Engine::DataValue::Object();
    silent.Set("AudioClip", nullptr);
    Engine::FieldAccess::Set(*world.Audio, "_listDataAudioClipTypeSounds", Engine::DataValue::Array({named, silent}));

    // The entries name no type, so the request uses the zero value of SoundType, and the first
    // entry, the one with the clip, must answer it.
    world.Audio->PlaySound(SoundType{});
    EXPECT_EQ(world.Starts("reward"), 1) << "the entry must hold the clip loaded by its name";

    const Engine::DataValue written = Engine::FieldAccess::Get(*world.Audio, "_listDataAudioClipTypeSounds");
    ASSERT_EQ(written.Size(), 2u);
    ASSERT_NE(written[0].Find("AudioClip"), nullptr);
    EXPECT_EQ(written[0].Find("AudioClip")->ToJson(), "\"reward\"");
    // An empty clip is written as an explicit null: the key has to be present, not left out.
    ASSERT_NE(written[1].Find("AudioClip"), nullptr);
    EXPECT_TRUE(written[1].Find("AudioClip")->IsNull());

    struct BadClip {
        Engine::DataValue Clip;
        const char* Problem;
    };
    // One value of the right kind that names no sound, and one of the wrong kind; each has its own
    // message.
    const BadClip badClips[] = {
        {"no-such-sound", "there is no AudioClip named \"no-such-sound\""},
        {3, "expected a name or null (AudioClip), got 3"},
    };
    for (const BadClip& bad : badClips) {
        Engine::DataValue entry = Engine::DataValue::Object();
        entry.Set("AudioClip", bad.Clip);
        try {
            // The list has a single entry, which is why the expected place of the error has index
            // 0.
            Engine::FieldAccess::Set(*world.Audio, "_listDataAudioClipTypeSounds", Engine::DataValue::Array({entry}));
            // Reached only if Set accepted the value. An exception of another type passes the
            // handler below and fails the test as well.
            ADD_FAILURE() << bad.Clip.ToJson() << " must be refused";
        } catch (const Engine::SceneFileError& error) {
            EXPECT_EQ(error.Where().Field, "_listDataAudioClipTypeSounds[0].AudioClip") << error.what();
            EXPECT_EQ(error.Problem(), bad.Problem) << error.what();
        }
    }
}

} // namespace

namespace {

TEST_F(AudioScene, ATapOnTheFieldStartsTheMusicOnlyOnceTheSettingsAreKnown) {
    AddAudio();
    AddInterface(false);
    Zelt::Sound::MusicLauncher& launcher = AddMusicLauncher();
    Zelt::ZeltInput::SetIsEnabled(true); // as the scene's control updater does
    const Engine::Vector2 onField{700, 1500};

    Click(onField);
    // A tap that comes too early must not use up the launcher's wait, or the later tap could no
    // longer start the music.
    EXPECT_TRUE(launcher.IsWaiting()) << "before the settings load, whether music is on is unknown";
    EXPECT_FALSE(Audio->IsPlayMusic());

    LoadSettings(GameSettingsData{});
    Click(onField);
    EXPECT_FALSE(launcher.IsWaiting()) << "the first tap once the settings are known launches";
    // The launch only sets the flag that music should play; Music starts its player in the next
    // frame.
    Driver.Step();
    EXPECT_TRUE(Audio->IsPlayingMusic()) << "a tap on the field must start the music like a button";

    Click(onField);
    Click(PlayButton);
    // Counted over the whole test, so 1 means that neither the early tap nor the two later ones
    // started the track.
    EXPECT_EQ(Starts("track"), 1) << "later taps must not restart the music";
}

} // namespace
