#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "engine/headless/ScriptedInput.h"
#include "engine/scene/Component.h"
#include "engine/scene/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Slider.h"
#include "support/engine/ui/UiTestSupport.h"

namespace EventSystemTests {

// Writes down, in its Update, the frame and the clicks counted so far: what game code sees.
class ClickWatcher : public Engine::Component {
public:
    void Update() override {
        Seen.push_back(std::to_string(Engine::Time::FrameCount()) + ":" + std::to_string(*Clicks));
    }

    const int* Clicks = nullptr;
    std::vector<std::string> Seen;
};

} // namespace EventSystemTests

namespace {

using Engine::Vector2;

// A canvas of 720 x 1280 units on a screen twice that size, so pointer pixels are halved:
// a button at units (100..300, 100..200), a slider at (100..500, 400..450).
class EventSystemRouting : public ::testing::Test, public UiTests::UiScene {
protected:
    void SetUp() override {
        driver.SetScreenSize(1440, 2560);
        canvas.SetReferenceResolution({720, 1280});
        canvas.SetScreenSize(1440, 2560);
        handle = button.Clicked().Add([this] { ++clicks; });
    }
    void TearDown() override { button.Clicked().Remove(handle); }

    Engine::Button& button =
        AddImage(canvasNode, "Button", {100, 100, 200, 100}).GetNode().AddComponent<Engine::Button>();
    Engine::Slider& slider =
        AddImage(canvasNode, "Slider", {100, 400, 400, 50}).GetNode().AddComponent<Engine::Slider>();
    Engine::EventSystem& events = scene.CreateNode("EventSystem").AddComponent<Engine::EventSystem>();
    Engine::ScriptedInput input{driver};
    int clicks = 0;
    Engine::EventHandle handle;

    // Canvas units to screen pixels.
    static Vector2 Pixels(float x, float y) { return {x * 2, y * 2}; }
};

TEST_F(EventSystemRouting, AMouseClickReachesTheButtonAndSelectsIt) {
    auto& watcher = scene.CreateNode("Watcher").AddComponent<EventSystemTests::ClickWatcher>();
    watcher.Clicks = &clicks;
    driver.Step();
    EXPECT_EQ(Engine::EventSystem::Current(), &events);

    input.Click(0, Pixels(150, 150)); // the press in the next frame, the release in the one after
    driver.Step();
    EXPECT_EQ(clicks, 0) << "a press alone must not click";
    EXPECT_EQ(events.CurrentSelectedGameObject(), &button.GetNode()) << "the pressed control is selected";
    EXPECT_TRUE(events.IsPointerOverGameObject()) << "the mouse rests on the button";
    driver.Step();
    EXPECT_EQ(clicks, 1) << "the release over the button must click it once";
    // Routing runs before Update, so the click is seen in the frame of the release.
    EXPECT_EQ(watcher.Seen, (std::vector<std::string>{"1:0", "2:0", "3:1"}));

    // A click elsewhere: no click, no control under the mouse, the selection is dropped.
    input.Click(0, Pixels(600, 600));
    driver.StepFrames(2);
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(events.IsPointerOverGameObject());
    EXPECT_EQ(events.CurrentSelectedGameObject(), nullptr);

    // Pressed on the button and released beside it: no click.
    input.MoveMouse(Pixels(150, 150));
    input.PressMouseButton(0);
    driver.Step();
    input.MoveMouse(Pixels(150, 600));
    input.ReleaseMouseButton(0);
    driver.StepFrames(2);
    EXPECT_EQ(clicks, 1) << "a press dragged off the button clicked it";

    // The right button is not a pointer.
    input.Click(1, Pixels(150, 150));
    driver.StepFrames(2);
    EXPECT_EQ(clicks, 1) << "the right mouse button clicked";
}

TEST_F(EventSystemRouting, TouchesAreSeparatePointersFromTheMouseAndFromEachOther) {
    // A finger taps the button while the mouse is pressed and released elsewhere.
    input.BeginTouch(3, Pixels(200, 150));
    input.Click(0, Pixels(600, 600));
    driver.Step();
    EXPECT_TRUE(events.IsPointerOverGameObject(3)) << "the finger is on the button";
    EXPECT_FALSE(events.IsPointerOverGameObject(4)) << "a finger that is not down is over nothing";
    input.EndTouch(3, Pixels(210, 140));
    driver.StepFrames(2);
    EXPECT_EQ(clicks, 1) << "the mouse's release elsewhere must not end the finger's press";

    // A second finger drags the slider while the first rests on the button.
    input.BeginTouch(0, Pixels(150, 150));
    input.Drag(1, Pixels(100, 425), Pixels(400, 425), 4);
    EXPECT_FLOAT_EQ(slider.Value(), 0.75f) << "the drag must move the slider to where the finger is";
    input.EndTouch(0, Pixels(150, 150));
    driver.StepFrames(2);
    EXPECT_EQ(clicks, 2) << "the resting finger's tap was lost while the other one dragged";
}

TEST_F(EventSystemRouting, NothingIsRoutedWhileTheEventSystemIsDisabled) {
    events.SetEnabled(false);
    EXPECT_EQ(Engine::EventSystem::Current(), nullptr);
    input.Click(0, Pixels(150, 150));
    driver.StepFrames(2);
    EXPECT_EQ(clicks, 0) << "a disabled event system routed a click";

    events.SetEnabled(true);
    input.Click(0, Pixels(150, 150));
    driver.StepFrames(2);
    EXPECT_EQ(clicks, 1) << "the event system enabled again must route clicks";
}

} // namespace
