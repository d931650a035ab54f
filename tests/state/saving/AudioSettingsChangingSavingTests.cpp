// The trigger that saves the player's music and sound switches, in a headless run of the real
// game state with its save scheduler.
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <string>

#include "audio/Audio.h"
#include "audio/Music.h"
#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/serialization/SceneFiles.h"
#include "game/GameComponents.h"
#include "state/saving/AudioSettingsChangingSaving.h"
#include "support/state/GameTestSupport.h"

namespace {

namespace fs = std::filesystem;
using namespace Game::Core;
using Zelt::Sound::Audio;

// Drives the trigger in a loaded game with a scheduler. The tests change an Audio, step one frame
// and count the saves of that frame, or decode the save file to see which values reached it.
class AudioSettingsChangingSavingTest : public GameTest::GameTestBase {
protected:
    void SetUp() override {
        GameTestBase::SetUp();
        _run = StartLoaded();
        _run->AddScheduler();
    }
    void TearDown() override {
        // The run is released before the base class takes down what it set up first, the reverse
        // of SetUp.
        _run.reset();
        GameTestBase::TearDown();
    }

    Audio& AddAudio() {
        Engine::Node& node = _run->Scene().CreateNode("Audio");
        // The node stays inactive until its Music child exists, so the Audio does not become
        // active with half of its nodes.
        node.SetActive(false);
        Audio& audio = node.AddComponent<Audio>();
        node.CreateChild("Music").AddComponent<Zelt::Sound::Music>();
        node.SetActive(true);
        return audio;
    }
    AudioSettingsChangingSaving& AddTrigger() {
        return _run->Scene().CreateNode("Audio saving").AddComponent<AudioSettingsChangingSaving>();
    }
    // The saves made by the next frame.
    std::size_t SavesOfTheNextFrame() {
        // Saves from earlier frames are dropped, so the result counts this one step only.
        _run->Saves.clear();
        _run->Driver().Step();
        return _run->Saves.size();
    }
    GameSettingsData SavedSettings() const {
        const DecodedSaveFile main =
            SaveFileCodec::Decode(SaveTest::ReadRaw(_folder / std::string(LocalFileStorage::FileName())));
        // An ASSERT cannot be used in a function that returns a value, so a failed decode is
        // reported and the settings are returned anyway.
        EXPECT_EQ(main.Status, SaveFileStatus::Decoded) << main.Detail;
        return main.Data.Settings;
    }

    std::unique_ptr<GameTest::GameRun> _run;
};

TEST_F(AudioSettingsChangingSavingTest, EveryChangeOfTheSwitchesIsSavedInTheNextFrame) {
    Audio& audio = AddAudio();
    AddTrigger();
    ASSERT_EQ(SavesOfTheNextFrame(), 0u) << "nothing changed yet";
    struct Case {
        const char* Name;
        std::function<void()> Change;
        std::size_t ExpectedSaves;
        bool MusicOn;
        bool SoundOn;
    };
    // The rows build on each other and must keep their order: "music on again" expects no save
    // only because the row before has switched it on. The last row makes two changes before the
    // step, and they must share one save.
    const Case cases[] = {
        {"music on", [&] { audio.SetActiveMusic(true); }, 1u, true, true},
        {"music on again", [&] { audio.SetActiveMusic(true); }, 0u, true, true},
        {"sound off", [&] { audio.SetActiveSound(false); }, 1u, true, false},
        {"sound off again", [&] { audio.SetActiveSound(false); }, 0u, true, false},
        {"music off and sound on in one frame",
         [&] {
             audio.SetActiveMusic(false);
             audio.SetActiveSound(true);
         },
         1u, false, true},
    };
    for (const Case& c : cases) {
        c.Change();
        ASSERT_EQ(SavesOfTheNextFrame(), c.ExpectedSaves) << c.Name;
        // Without a new save the file would only show the values of an earlier row.
        if (c.ExpectedSaves > 0) {
            const GameSettingsData saved = SavedSettings();
            EXPECT_EQ(saved.IsMusicOn, c.MusicOn) << c.Name << ": the save must hold the switches as they are";
            EXPECT_EQ(saved.IsSoundOn, c.SoundOn) << c.Name << ": the save must hold the switches as they are";
        }
    }
}

TEST_F(AudioSettingsChangingSavingTest, FollowsTheAudioFromCreationUntilEitherIsGone) {
    struct Case {
        const char* Name;
        bool TriggerFirst;
        bool DestroyTrigger;
        bool DestroyAudio;
        std::size_t ExpectedSaves;
    };
    const Case cases[] = {
        {"trigger made after the Audio", false, false, false, 1u},
        {"trigger made before the Audio", true, false, false, 1u},
        {"trigger destroyed", false, true, false, 0u},
        // The trigger must leave an event that is gone without touching it.
        {"Audio destroyed before the trigger", false, false, true, 0u},
    };
    for (const Case& c : cases) {
        // With TriggerFirst there is no Audio yet when the trigger is made, so it has to pick up
        // the one that follows.
        AudioSettingsChangingSaving* trigger = c.TriggerFirst ? &AddTrigger() : nullptr;
        Audio& audio = AddAudio();
        if (trigger == nullptr) {
            trigger = &AddTrigger();
        }
        // Both components get a frame before anything changes, and each Destroy below gets one as
        // well, so that it has been carried out before the saves are counted.
        _run->Driver().Step();
        if (c.DestroyTrigger) {
            Engine::Destroy(trigger->GetNode());
            _run->Driver().Step();
        }
        if (c.DestroyAudio) {
            Engine::Destroy(audio.GetNode());
            _run->Driver().Step();
        } else {
            // Flipping the switch is a change whatever its value was, while setting the value it
            // already has would save nothing.
            audio.SetActiveSound(!audio.IsPlaySound());
        }
        EXPECT_EQ(SavesOfTheNextFrame(), c.ExpectedSaves) << c.Name;
        // Removes what the case has left, so that the next one does not meet an old trigger or
        // Audio. The flags keep it from using a component that is already destroyed.
        if (!c.DestroyTrigger) {
            Engine::Destroy(trigger->GetNode());
        }
        if (!c.DestroyAudio) {
            Engine::Destroy(audio.GetNode());
        }
        _run->Driver().Step();
    }
}

TEST_F(AudioSettingsChangingSavingTest, SceneFilesMayPlaceItBeforeTheAudioItNames) {
    // Loading builds components from the type names in the file, so the types have to be
    // registered first.
    Zelt::RegisterGameComponents();
    const fs::path file = _folder / "AudioSaving.json";
    // "_audio" names a node that comes later in the list, so it cannot be resolved while the first
    // node is read. The unnamed stream closes at the end of the statement, so the file is complete
    // before it is loaded.
    std::ofstream(file) << R"({"nodes": [
      {"name": "Saving", "components": [{"type": "AudioSettingsChangingSaving", "fields": {"_audio": "Sound"}}]},
      {"name": "Sound", "components": [{"type": "Audio"}]}
    ]})";
    Engine::LogCapture log;
    Engine::SceneFiles::Load(_run->Scene(), file.string());
    ASSERT_TRUE(log.Errors().empty()) << log.Errors().front();
    _run->Driver().Step();
    Engine::Node* node = _run->Scene().Find("Sound");
    ASSERT_NE(node, nullptr);
    Audio* sound = node->GetComponent<Audio>();
    ASSERT_NE(sound, nullptr);
    sound->SetActiveSound(!sound->IsPlaySound());
    EXPECT_EQ(SavesOfTheNextFrame(), 1u) << "the Audio the file names must be followed";
}

} // namespace
