/*
 * Runs a table of presses and checks that a press on an interactable button raises Clicked and
 * plays the click sound once, while other places give neither. Each case has a fresh scene, in
 * which its presses follow one another by mouse or finger. Event and sound are counted apart but
 * held to the same number, so one without the other fails.
 */
#include <gtest/gtest.h>
#include <vector>

#include "engine/ui/Slider.h"
#include "settings/GameSettingsData.h"
#include "support/audio/SoundSceneSupport.h"

namespace {

using SoundSceneTests::SoundScene;

// Beside the scene's play button (0..100 x 0..100): a slider, a plain panel, and a button
// that cannot be pressed now.
constexpr Engine::UiRect Slider{200, 0, 100, 100};
constexpr Engine::UiRect Panel{400, 0, 100, 100};
constexpr Engine::UiRect LockedButton{600, 0, 100, 100};
// No image is added for this one, so a press at its centre (850, 50) meets no interface.
constexpr Engine::UiRect Nothing{800, 0, 100, 100};

struct Press {
    Engine::UiRect Where;
    bool WithFinger = false;
};

struct TapCase {
    const char* Name;
    std::vector<Press> Presses;
    // The total over all presses of the case, not per press.
    int ExpectedClicks;
};

// The case with four presses expects 1: only the first hits a button, and the selection it leaves
// behind must not make the next three click.
const TapCase TapCases[] = {
    {"the mouse on a button", {{SoundScene::PlayButton}}, 1},
    {"a finger on a button", {{SoundScene::PlayButton, true}}, 1},
    {"a slider", {{Slider}}, 0},
    {"a panel that is no control", {{Panel}}, 0},
    {"a place with no interface", {{Nothing}}, 0},
    {"a button that is not interactable", {{LockedButton}}, 0},
    {"a slider or a panel right after a button: the button's old selection clicks no more",
     {{SoundScene::PlayButton}, {Slider}, {Panel, true}, {Nothing}},
     1},
    {"two presses on buttons", {{SoundScene::PlayButton}, {SoundScene::PlayButton, true}}, 2},
};

TEST(TapOnButton, ClicksOnceForEachPressOnAButton) {
    for (const TapCase& c : TapCases) {
        SCOPED_TRACE(c.Name);
        SoundScene world;
        world.AddAudio();
        world.LoadSettings(Game::Core::GameSettingsData{});
        world.AddInterface(false);
        SoundScene::AddImage(*world.CanvasNode, "Slider", Slider).AddComponent<Engine::Slider>();
        SoundScene::AddImage(*world.CanvasNode, "Panel", Panel);
        SoundScene::AddImage(*world.CanvasNode, "Locked", LockedButton)
            .AddComponent<Engine::Button>()
            .SetInteractable(false);
        int clicks = 0;
        const Engine::EventHandle clicked = world.Tap->Clicked().Add([&clicks] { ++clicks; });

        for (const Press& press : c.Presses) {
            const Engine::Vector2 at = SoundScene::Centre(press.Where);
            if (press.WithFinger) {
                // Down and up fall in different frames, as with a real finger, and share the id 3
                // so that they count as one touch.
                world.Input.BeginTouch(3, at);
                world.Driver.Step();
                world.Input.EndTouch(3, at);
                world.Driver.StepFrames(2);
            } else {
                world.Click(at);
                world.Driver.Step();
            }
        }
        EXPECT_EQ(clicks, c.ExpectedClicks) << "Clicked was raised a wrong number of times";
        EXPECT_EQ(world.Starts("click"), c.ExpectedClicks) << "the click sound played a wrong number of times";
        // The counter is destroyed before the scene, so the handler that refers to it has to go
        // first.
        world.Tap->Clicked().Remove(clicked);
    }
}

} // namespace
