#pragma once

#include <cmath>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <string_view>

#include "control/ControlUpdater.h"
#include "control/IWindowActivity.h"
#include "control/KeyboardControl.h"
#include "control/MovementInputControl.h"
#include "control/TouchControl.h"
#include "control/TouchControlDisplay.h"
#include "control/ZeltInput.h"
#include "engine/headless/HeadlessDriver.h"
#include "engine/headless/ScriptedInput.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/render/Camera.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace ControlTests {

// Each component is checked on its own, so an error of 0.00009 in both x and z still passes with
// the default tolerance. A NaN component fails, because its comparison is false.
inline ::testing::AssertionResult Near(Engine::Vector3 actual, Engine::Vector3 expected, float tolerance = 1e-4f) {
    if (std::abs(actual.x - expected.x) <= tolerance && std::abs(actual.y - expected.y) <= tolerance &&
        std::abs(actual.z - expected.z) <= tolerance) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "got (" << actual.x << ", " << actual.y << ", " << actual.z
                                         << "), expected (" << expected.x << ", " << expected.y << ", " << expected.z
                                         << ")";
}

// Between 512 and 1024 neighbouring floats lie about 0.00006 apart, so the tighter default of the
// Vector3 overload would leave pixel coordinates hardly more than one rounding step.
inline ::testing::AssertionResult Near(Engine::Vector2 actual, Engine::Vector2 expected, float tolerance = 1e-3f) {
    if (std::abs(actual.x - expected.x) <= tolerance && std::abs(actual.y - expected.y) <= tolerance) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "got (" << actual.x << ", " << actual.y << "), expected (" << expected.x
                                         << ", " << expected.y << ")";
}

class FakeWindows : public Zelt::Control::IWindowActivity {
public:
    bool Shown = false;
    bool IsActive() const override { return Shown; }
};

// Stands in for an analog stick: the axes read whatever the test sets.
class StickControl : public Zelt::Control::KeyboardControl {
public:
    float Horizontal = 0.0f;
    float Vertical = 0.0f;

protected:
    float ReadAxis(std::string_view axisName) const override {
        // Every axis name other than "Horizontal" reads Vertical.
        return axisName == "Horizontal" ? Horizontal : Vertical;
    }
};

// The player's input as the game scene has it: a canvas on a 1080 x 1920 screen (one canvas
// unit per pixel) with a button in its bottom-left corner, an event system, a camera turned to
// look along +x and 45 degrees down (so screen right is world -z and screen up world +x), the
// control with its keyboard and touch parts, and the joystick display.
struct ControlRig {
    // The button covers (0, 0)..(200, 200); everything else is field.
    static constexpr Engine::Vector2 OnButton{100.0f, 100.0f};
    // The middle of the screen, well clear of the button's 200-unit square.
    static constexpr Engine::Vector2 OnField{540.0f, 960.0f};
    static constexpr float OffsetRadius = 100.0f;

    explicit ControlRig(bool withStick = false) {
        canvasNode.AddComponent<Engine::RectTransform>();
        canvas = &canvasNode.AddComponent<Engine::Canvas>();
        // Anchor and pivot at (0, 0) put the button's lower-left corner on the canvas's corner, so
        // OnButton falls exactly on its centre.
        Engine::RectTransform& buttonRect = AddRect(canvasNode, "Button", {0, 0}, {200, 200}, {0, 0});
        buttonRect.GetNode().AddComponent<Engine::Image>();
        button = &buttonRect.GetNode().AddComponent<Engine::Button>();
        eventSystem = &scene.CreateNode("EventSystem").AddComponent<Engine::EventSystem>();

        Engine::Node& cameraNode = scene.CreateNode("Camera");
        cameraNode.SetLocalRotation(Engine::Quaternion::Euler(45.0f, 90.0f, 0.0f));
        camera = &cameraNode.AddComponent<Engine::Camera>();

        // Designer data is in place before the nodes come alive, as a scene loader does it.
        Engine::Node& controlNode = scene.CreateNode("Control");
        controlNode.SetActive(false);
        updater = &controlNode.AddComponent<Zelt::Control::ControlUpdater>();
        // With a stick, keyboard and stick point at the same component; without one, stick stays
        // null.
        if (withStick) {
            this->stick = &controlNode.AddComponent<StickControl>();
            keyboard = this->stick;
        } else {
            keyboard = &controlNode.AddComponent<Zelt::Control::KeyboardControl>();
        }
        touch = &controlNode.AddComponent<Zelt::Control::TouchControl>();
        control = &controlNode.AddComponent<Zelt::Control::MovementInputControl>();
        // The references are set while the node is still inactive, so they are in place when it is
        // switched on below.
        control->Set(updater, camera, eventSystem, keyboard, touch);

        // A corner anchor with a centred pivot makes the joystick's anchored position its centre,
        // measured from the canvas's bottom-left corner.
        base = &AddRect(canvasNode, "Joystick", {0, 0}, {160, 160}, {0.5f, 0.5f});
        // Anchored to the middle of its parent, so the knob's anchored position is its offset from
        // the joystick's centre.
        knob = &AddRect(base->GetNode(), "Knob", {0.5f, 0.5f}, {60, 60}, {0.5f, 0.5f});
        // The display sits beside the joystick, not on it, so switching the joystick's node off
        // leaves the display's node active.
        Engine::Node& displayNode = canvasNode.CreateChild("Joystick display");
        displayNode.SetActive(false);
        display = &displayNode.AddComponent<Zelt::Control::TouchControlDisplay>();
        display->Set(touch, base, knob, OffsetRadius);

        // The control node goes first, so the touch control that the display refers to is already
        // active when the display wakes.
        controlNode.SetActive(true);
        displayNode.SetActive(true);
        updater->SetWindowActivity(&windows);
    }

    // The switch is static and outlives the rig, so it is turned off here lest it stay on for the
    // next test in the process.
    ~ControlRig() { Zelt::ZeltInput::SetIsEnabled(false); }

    static Engine::RectTransform& AddRect(Engine::Node& parent, const std::string& name, Engine::Vector2 anchor,
                                          Engine::Vector2 size, Engine::Vector2 pivot) {
        auto& rect = parent.CreateChild(name).AddComponent<Engine::RectTransform>();
        // With both anchors on one point the rect does not stretch with its parent, and the size
        // delta is the size itself: {160, 160} gives 160 x 160 units.
        rect.SetAnchors(anchor, anchor);
        rect.SetPivot(pivot);
        rect.SetSizeDelta(size);
        return rect;
    }

    void Step() { driver.Step(1.0 / 60.0); }

    bool JoystickShown() const { return base->GetNode().ActiveSelf(); }

    // The order of these four matters: input and scene are made from driver, and canvasNode from
    // scene, all before the constructor's body uses them.
    Engine::HeadlessDriver driver;
    Engine::ScriptedInput input{driver};
    Engine::Scene& scene = driver.Scenes().CreateScene("Game");
    Engine::Node& canvasNode = scene.CreateNode("Canvas");
    Engine::Canvas* canvas = nullptr;
    Engine::Button* button = nullptr;
    Engine::EventSystem* eventSystem = nullptr;
    Engine::Camera* camera = nullptr;
    FakeWindows windows;
    Zelt::Control::ControlUpdater* updater = nullptr;
    Zelt::Control::KeyboardControl* keyboard = nullptr;
    StickControl* stick = nullptr;
    Zelt::Control::TouchControl* touch = nullptr;
    Zelt::Control::MovementInputControl* control = nullptr;
    Engine::RectTransform* base = nullptr;
    Engine::RectTransform* knob = nullptr;
    Zelt::Control::TouchControlDisplay* display = nullptr;
};

// World directions of the rig's camera.
inline constexpr Engine::Vector3 ScreenRight{0.0f, 0.0f, -1.0f};
// Flattened onto the ground: the camera's own up is about (0.71, 0.71, 0), which leaves +x once y
// is dropped and the length restored to 1.
inline constexpr Engine::Vector3 ScreenUp{1.0f, 0.0f, 0.0f};

} // namespace ControlTests
