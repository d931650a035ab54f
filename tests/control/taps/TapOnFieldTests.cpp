/*
 * Feeds scripted mouse clicks and touches into a headless scene and checks which of them the
 * field-tap component reports as Began and Ended. The rig registers a listener for both events and
 * collects them as text, which Take hands over and empties, so each check covers just the input
 * since the previous one. Input becomes visible to the component when the driver steps, so the
 * number of steps between scripting and checking matters. A desktop rig answers to the mouse, a
 * phone rig to one finger.
 */
#include <gtest/gtest.h>
#include <sstream>
#include <string>

#include "control/ZeltInput.h"
#include "control/taps/WebGLTapOnFieldAction.h"
#include "engine/headless/HeadlessDriver.h"
#include "engine/headless/ScriptedInput.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "settings/GameSettings.h"

namespace {

using Engine::Vector2;

// A field with a button covering (0, 0)..(200, 200) of a 1080 x 1920 canvas, and the field-tap
// component for a phone or a desktop; every Began and Ended is written down with its position.
class FieldTaps {
public:
    static constexpr Vector2 OnButton{100.0f, 100.0f};

    explicit FieldTaps(bool mobile) {
        canvasNode.AddComponent<Engine::RectTransform>();
        canvasNode.AddComponent<Engine::Canvas>();
        // With both anchors and the pivot at (0, 0), the size delta is the button's full size
        // measured from the canvas corner: it spans 0 to 200 on both axes, and OnButton at (100,
        // 100) is its centre.
        auto& rect = canvasNode.CreateChild("Button").AddComponent<Engine::RectTransform>();
        rect.SetAnchors({0, 0}, {0, 0});
        rect.SetPivot({0, 0});
        rect.SetSizeDelta({200, 200});
        rect.GetNode().AddComponent<Engine::Image>();
        rect.GetNode().AddComponent<Engine::Button>();
        scene.CreateNode("EventSystem").AddComponent<Engine::EventSystem>();
        // Set before the tap component is added, so the component finds the platform choice in
        // place from its first moment.
        scene.CreateNode("Settings").AddComponent<Zelt::Settings::GameSettings>().SetIsMobile(mobile);
        taps = &scene.CreateNode("Taps").AddComponent<Zelt::Selectable::WebGLTapOnFieldAction>();
        began = taps->Began().Add([this](Vector2 p) { Note("began", p); });
        ended = taps->Ended().Add([this](Vector2 p) { Note("ended", p); });
        // This switch is static and outlives the rig, so the destructor turns it off again for the
        // next test.
        Zelt::ZeltInput::SetIsEnabled(true);
    }
    ~FieldTaps() {
        taps->Began().Remove(began);
        taps->Ended().Remove(ended);
        Zelt::ZeltInput::SetIsEnabled(false);
    }

    // What was reported since the last call, e.g. "began 5,6; ended 7,8".
    std::string Take() {
        std::string text = log.str();
        // Emptying the buffer also puts the write position back to 0, so the next Note starts
        // without a "; ".
        log.str("");
        return text;
    }

    Engine::HeadlessDriver driver;
    Engine::ScriptedInput input{driver};
    Engine::Scene& scene = driver.Scenes().CreateScene("Game");
    Engine::Node& canvasNode = scene.CreateNode("Canvas");
    Zelt::Selectable::WebGLTapOnFieldAction* taps = nullptr;

private:
    void Note(const char* what, Vector2 p) { log << (log.tellp() > 0 ? "; " : "") << what << ' ' << p.x << ',' << p.y; }

    Engine::EventHandle began;
    Engine::EventHandle ended;
    std::ostringstream log;
};

TEST(TapOnFieldAction, OnADesktopClicksOnTheFieldAreReportedAndClicksOnControlsAreNot) {
    FieldTaps rig(/*mobile=*/false);
    // One scripted click lasts two frames: the press is seen in the first step and the release in
    // the second. That is why the checks for silence below step two frames.
    rig.input.Click(0, {500, 700});
    rig.driver.Step();
    EXPECT_EQ(rig.Take(), "began 500,700");
    rig.driver.Step();
    EXPECT_EQ(rig.Take(), "ended 500,700");

    rig.input.Click(0, FieldTaps::OnButton);
    rig.driver.StepFrames(2);
    EXPECT_EQ(rig.Take(), "") << "a click on a button must raise neither Began nor Ended";

    rig.input.BeginTouch(0, {500, 700});
    rig.driver.Step();
    EXPECT_EQ(rig.Take(), "") << "a desktop build does not read fingers";

    Zelt::ZeltInput::SetIsEnabled(false);
    rig.input.Click(0, {500, 700});
    rig.driver.StepFrames(2);
    EXPECT_EQ(rig.Take(), "") << "nothing is reported while input is off";
}

TEST(TapOnFieldAction, OnAPhoneOnlyASingleFingerOnTheFieldIsReported) {
    FieldTaps rig(/*mobile=*/true);
    rig.input.BeginTouch(0, {300, 400});
    rig.driver.Step();
    // The move reports nothing, and Ended carries the release point (320, 440), not the point
    // where the finger went down.
    rig.input.MoveTouch(0, {310, 420});
    rig.driver.Step();
    rig.input.EndTouch(0, {320, 440});
    rig.driver.Step();
    EXPECT_EQ(rig.Take(), "began 300,400; ended 320,440");

    rig.input.BeginTouch(1, FieldTaps::OnButton);
    rig.driver.Step();
    rig.input.EndTouch(1, FieldTaps::OnButton);
    rig.driver.Step();
    EXPECT_EQ(rig.Take(), "") << "a tap on a button is the button's";

    rig.input.BeginTouch(0, {300, 400});
    // Both fingers go down before the same step, so no frame sees one finger alone; they are also
    // lifted together for that reason.
    rig.input.BeginTouch(1, {600, 800});
    rig.driver.Step();
    rig.input.EndTouch(0, {300, 400});
    rig.input.EndTouch(1, {600, 800});
    rig.driver.Step();
    EXPECT_EQ(rig.Take(), "") << "with two fingers on the screen nothing is reported";

    rig.input.Click(0, {500, 700});
    rig.driver.StepFrames(2);
    EXPECT_EQ(rig.Take(), "") << "a phone build does not read the mouse";
}

} // namespace
