#pragma once

#include <algorithm>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

#include "audio/Audio.h"
#include "audio/Music.h"
#include "audio/TapOnButton.h"
#include "control/MusicLauncher.h"
#include "control/taps/WebGLTapOnFieldAction.h"
#include "engine/audio/AudioSystem.h"
#include "engine/headless/HeadlessDriver.h"
#include "engine/headless/ScriptedInput.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/serialization/ComponentRegistry.h"
#include "engine/serialization/FieldAccess.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/GameComponents.h"
#include "settings/GameSettings.h"
#include "settings/GameSettingsData.h"
#include "support/engine/audio/AudioTestSupport.h"
#include "support/engine/ui/UiTestSupport.h"
#include "ui/settings/AudioSettingsDisplay.h"
#include "ui/switches/ClickerSwitch.h"

namespace SoundSceneTests {

// A game scene with what the settings and audio need: the settings, Audio with its Music,
// an interface canvas with a button, the click sound, and a settings window with the music
// and sound switches. Every voice the players start is written down in Calls.
//
// The canvas is 1080 x 1920 at one unit per screen pixel; the controls' rects below are in
// screen pixels.
struct SoundScene {
    static constexpr Engine::UiRect PlayButton{0, 0, 100, 100};
    static constexpr Engine::UiRect MusicSwitch{0, 400, 100, 100};
    static constexpr Engine::UiRect SoundSwitch{200, 400, 100, 100};

    static Engine::Vector2 Centre(Engine::UiRect rect) { return {rect.x + rect.width / 2, rect.y + rect.height / 2}; }

    // Declared before the driver: the recording backend writes here until the driver is gone.
    std::vector<std::string> Calls;
    Engine::HeadlessDriver Driver;
    Engine::ScriptedInput Input{Driver};
    Engine::Scene& Scene = Driver.Scenes().CreateScene("Game");
    std::shared_ptr<Engine::AudioClip> ClickClip = AudioTests::Clip("click", 0.05);
    std::shared_ptr<Engine::AudioClip> Track = AudioTests::Clip("track", 64.0);

    Zelt::Settings::GameSettings& Settings = Scene.CreateNode("Settings").AddComponent<Zelt::Settings::GameSettings>();
    Zelt::Sound::Audio* Audio = nullptr;
    Zelt::Sound::Music* Music = nullptr;
    Engine::Node* CanvasNode = nullptr;
    Engine::Button* Play = nullptr;
    Zelt::Sound::TapOnButton* Tap = nullptr;
    Zelt::Selectable::TapOnFieldAction* FieldTaps = nullptr;
    Engine::Node* SettingsWindow = nullptr;
    Zelt::UI::Switches::ClickerSwitch* MusicSwitchState = nullptr;
    Zelt::UI::Switches::ClickerSwitch* SoundSwitchState = nullptr;

    SoundScene() {
        Zelt::RegisterGameComponents();
        // The switches' types are looked up by FieldAccess.
        Engine::ComponentRegistry& registry = Engine::ComponentRegistry::Shared();
        if (!registry.Contains("ClickerSwitch")) {
            registry.Register<Zelt::UI::Switches::ClickerSwitch>();
        }
        Engine::AudioSystem::Current()->UseBackend(std::make_unique<AudioTests::RecordingBackend>(Calls));
    }

    // Audio and its Music (with the 64-second track and the loop point at 60 s), on a node
    // that wakes once both are in place.
    void AddAudio() {
        Engine::Node& node = Scene.CreateNode("Audio");
        node.SetActive(false);
        Audio = &node.AddComponent<Zelt::Sound::Audio>();
        Music = &node.CreateChild("Music").AddComponent<Zelt::Sound::Music>();
        Music->SetClip(Track);
        Engine::FieldAccess::Set(*Music, "_endingTime", 60.0);
        Engine::FieldAccess::Set(*Audio, "_music", "./Music");
        node.SetActive(true);
    }

    // The canvas with its event system, a play button that clicks, and the settings window
    // (shown or not) with its two switches and their display.
    void AddInterface(bool settingsWindowShown) {
        CanvasNode = &Scene.CreateNode("Canvas");
        CanvasNode->AddComponent<Engine::RectTransform>();
        CanvasNode->AddComponent<Engine::Canvas>();
        CanvasNode->AddComponent<Engine::EventSystem>();
        Play = &AddImage(*CanvasNode, "Play", PlayButton).AddComponent<Engine::Button>();
        Tap = &CanvasNode->AddComponent<Zelt::Sound::TapOnButton>();
        Tap->SetClip(ClickClip);

        SettingsWindow = &AddRect(*CanvasNode, "SettingsWindow", {0, 0, 1080, 1920});
        SettingsWindow->SetActive(false);
        MusicSwitchState = &AddSwitch(*SettingsWindow, "MusicSwitch", MusicSwitch);
        SoundSwitchState = &AddSwitch(*SettingsWindow, "SoundSwitch", SoundSwitch);
        auto& display = SettingsWindow->AddComponent<Zelt::Settings::AudioSettingsDisplay>();
        Engine::FieldAccess::Set(display, "_musicSwitch", "./MusicSwitch");
        Engine::FieldAccess::Set(display, "_soundSwitch", "./SoundSwitch");
        SettingsWindow->SetActive(settingsWindowShown);
    }

    void LoadSettings(const Game::Core::GameSettingsData& data) { Settings.Init(data); }

    // The music launcher, listening to the interface's clicks and to taps on the field.
    Zelt::Sound::MusicLauncher& AddMusicLauncher() {
        Engine::Node& node = Scene.CreateNode("MusicLauncher");
        node.SetActive(false);
        FieldTaps = &node.AddComponent<Zelt::Selectable::WebGLTapOnFieldAction>();
        auto& launcher = node.AddComponent<Zelt::Sound::MusicLauncher>();
        Engine::FieldAccess::Set(launcher, "_tapOnFieldAction", ".");
        Engine::FieldAccess::Set(launcher, "_tapOnButton", "Canvas");
        node.SetActive(true);
        return launcher;
    }

    // A press and release at the point: the press is seen in the first frame, the click of
    // the button under it in the second.
    void Click(Engine::Vector2 at) {
        Input.Click(0, at);
        Driver.Step();
        Driver.Step();
    }
    void Click(Engine::UiRect control) { Click(Centre(control)); }

    // How many times a clip was started since the last Forget.
    int Starts(const std::string& clipName) const {
        const std::string prefix = "start " + clipName + " ";
        return static_cast<int>(std::count_if(Calls.begin(), Calls.end(),
                                              [&](const std::string& call) { return call.rfind(prefix, 0) == 0; }));
    }
    void Forget() { Calls.clear(); }

    static Engine::Node& AddRect(Engine::Node& parent, const std::string& name, Engine::UiRect placed) {
        return UiTests::UiScene::AddRect(parent, name, placed).GetNode();
    }

    static Engine::Node& AddImage(Engine::Node& parent, const std::string& name, Engine::UiRect placed) {
        return UiTests::UiScene::AddImage(parent, name, placed).GetNode();
    }

    // A button that flips a clicker switch, the way the settings window's switches are built.
    static Zelt::UI::Switches::ClickerSwitch& AddSwitch(Engine::Node& parent, const std::string& name,
                                                        Engine::UiRect placed) {
        Engine::Node& node = AddImage(parent, name, placed);
        node.AddComponent<Engine::Button>();
        const bool wasActive = node.ActiveSelf();
        node.SetActive(false);
        auto& state = node.AddComponent<Zelt::UI::Switches::ClickerSwitch>();
        Engine::FieldAccess::Set(state, "_button", ".");
        node.SetActive(wasActive);
        return state;
    }
};

} // namespace SoundSceneTests
