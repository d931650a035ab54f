/*
 * Loads a small scene from JSON text and checks that its audio components come out with their
 * clips, links and loop point. The text goes through a real file in a temporary folder, so the
 * whole path from disk to component is covered. Component types have to be registered before the
 * load, since the file names them only by strings.
 */
#include <fstream>
#include <gtest/gtest.h>
#include <string>

#include "audio/Audio.h"
#include "audio/Music.h"
#include "audio/TapOnButton.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"
#include "engine/headless/HeadlessDriver.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/serialization/SceneFiles.h"
#include "game/GameComponents.h"
#include "support/TemporaryFolder.h"
#include "ui/settings/AnimationsSettingsDisplay.h"
#include "ui/settings/AudioSettingsDisplay.h"

namespace {

// The audio part of a game scene as a designer writes it: the sounds by their names under
// data/Sounds/, the loop point in seconds, the settings displays (their switches left out).
constexpr const char* SceneText = R"({"nodes": [
  {"name": "Audio",
   "components": [{"type": "Audio", "fields": {"_music": "./Music"}}],
   "children": [{"name": "Music", "components": [{"type": "Music", "fields": {"_clip": "music", "_endingTime": 6.5}}]}]},
  {"name": "Interface",
   "components": [{"type": "TapOnButton", "fields": {"_clip": "click", "_audio": "Audio"}}],
   "children": [{"name": "SettingsWindow", "active": false,
                 "components": [{"type": "AudioSettingsDisplay"}, {"type": "AnimationsSettingsDisplay"}]}]}
]})";

TEST(AudioSceneFile, BuildsTheAudioComponentsWithTheirNamedSounds) {
    Zelt::RegisterGameComponents();
    TestSupport::TemporaryFolder folder("grocer-audio-scene");
    const std::string file = (folder / "Audio.json").string();
    // The stream is a temporary, destroyed at the end of this statement; that flushes and closes
    // the file before Load reads it.
    std::ofstream(file) << SceneText;

    Engine::HeadlessDriver driver;
    Engine::Scene& scene = driver.Scenes().CreateScene("Game");
    // Must exist before the load to catch the errors logged during it.
    Engine::LogCapture log;
    Engine::SceneFiles::Load(scene, file);
    // The message after the macro is evaluated only on failure, so front() is not called on an
    // empty list.
    EXPECT_TRUE(log.Errors().empty()) << "loading the scene logged an error: " << log.Errors().front();

    Engine::Node* audioNode = scene.Find("Audio");
    ASSERT_NE(audioNode, nullptr);
    auto* audio = audioNode->GetComponent<Zelt::Sound::Audio>();
    ASSERT_NE(audio, nullptr) << "the scene has no Audio";
    const Zelt::Sound::Music* music = audio->Music();
    ASSERT_NE(music, nullptr) << "Audio did not get its Music";
    ASSERT_NE(music->FirstSource().Clip(), nullptr) << "the music track did not load";
    EXPECT_EQ(music->FirstSource().Clip()->Name(), "music");
    EXPECT_EQ(music->FirstSource().Clip()->Length(), 8.0) << "the shipped loop is 8 seconds long";
    // 6.5 lies inside the 8 second clip and is therefore kept. A value at or past the end would
    // come back as the clip's length and would not show that the field was read.
    EXPECT_EQ(music->LoopPoint(), 6.5) << "the loop point from the file was not taken";

    auto* tap = scene.Find("Interface")->GetComponent<Zelt::Sound::TapOnButton>();
    ASSERT_NE(tap, nullptr);
    ASSERT_NE(tap->Clip(), nullptr) << "the click sound did not load";
    EXPECT_EQ(tap->Clip()->Name(), "click");

    // The window is inactive in the file, so this also shows that a path finds inactive nodes and
    // that their components are built.
    Engine::Node* window = scene.Find("Interface/SettingsWindow");
    ASSERT_NE(window, nullptr);
    EXPECT_NE(window->GetComponent<Zelt::Settings::AudioSettingsDisplay>(), nullptr);
    EXPECT_NE(window->GetComponent<Zelt::Settings::AnimationsSettingsDisplay>(), nullptr);
}

} // namespace
