#pragma once

#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "engine/headless/HeadlessDriver.h"
#include "engine/headless/ScriptedInput.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/serialization/DataValue.h"
#include "engine/serialization/FieldAccess.h"
#include "engine/serialization/FieldCodec.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/GameComponents.h"
#include "support/engine/ui/UiTestSupport.h"
#include "ui/windows/Window.h"

namespace UiTestScene {

constexpr double Frame = 1.0 / 60.0;

// A canvas on a 1080 x 1920 screen at its reference resolution (one canvas unit per pixel),
// an event system that takes the scripted mouse to it, and helpers to build windows, buttons
// and panels under it. Designer-set fields are set by name, as scene files set them.
class Fixture : public ::testing::Test {
protected:
    Engine::HeadlessDriver driver;
    Engine::ScriptedInput input{driver};
    Engine::Scene& scene = driver.Scenes().CreateScene("Ui");
    Engine::Node& canvasNode = scene.CreateNode("Canvas");

    void SetUp() override {
        Zelt::RegisterGameComponents();
        canvasNode.AddComponent<Engine::RectTransform>();
        canvasNode.AddComponent<Engine::Canvas>();
        scene.CreateNode("EventSystem").AddComponent<Engine::EventSystem>();
    }

    static std::string PathOf(const Engine::Node& node) { return Engine::FieldCodec::PathOf(node); }

    // Sets a designer-set field by its name, in file form.
    static void Set(Engine::Component& component, const char* field, const Engine::DataValue& value) {
        Engine::FieldAccess::Set(component, field, value);
    }
    static void SetRef(Engine::Component& component, const char* field, const Engine::Node& target) {
        Set(component, field, PathOf(target));
    }

    // A node with a rect at (x, y, width, height) from the parent's bottom-left corner.
    static Engine::RectTransform& AddRect(Engine::Node& parent, const std::string& name, Engine::UiRect placed) {
        return UiTests::UiScene::AddRect(parent, name, placed);
    }

    static Engine::Button& AddButton(Engine::Node& parent, const std::string& name, Engine::UiRect placed) {
        Engine::RectTransform& rect = AddRect(parent, name, placed);
        rect.GetNode().AddComponent<Engine::Image>();
        return rect.GetNode().AddComponent<Engine::Button>();
    }

    // A full-screen window node with a canvas group, left inactive (closed) so that the test can
    // set its fields before it wakes, as a scene file would. The caller adds the window and its
    // animation.
    Engine::Node& AddWindowNode(const std::string& name) {
        Engine::RectTransform& rect = AddRect(canvasNode, name, {0, 0, 1080, 1920});
        Engine::Node& node = rect.GetNode();
        node.SetActive(false);
        node.AddComponent<Engine::CanvasGroup>();
        return node;
    }

    // A window of type W with the animation A on its node.
    template <typename W, typename A>
    W& AddWindow(const std::string& name) {
        Engine::Node& node = AddWindowNode(name);
        node.AddComponent<A>();
        return node.AddComponent<W>();
    }

    // Clicks the middle of the button with the scripted mouse: down in one frame, up in the next.
    void Click(const Engine::Button& button) {
        const auto* rect = button.GetNode().GetComponent<Engine::RectTransform>();
        ASSERT_NE(rect, nullptr) << "the button has no rect to click";
        const Engine::UiRect r = rect->Rect();
        input.Click(0, {r.x + r.width / 2, r.y + r.height / 2});
        driver.Step(Frame);
        driver.Step(Frame);
    }

    void TapKey(Engine::Key key) {
        input.Tap(key);
        driver.Step(Frame);
        driver.Step(Frame);
    }

    void Run(double seconds) { driver.RunFor(seconds, Frame); }
};

// Records a window's four events in the order they come, as "Opening", "Opened", ...
class WindowEvents {
public:
    explicit WindowEvents(Zelt::UI::Windows::Window& window) : _window(window) {
        _handles[0] = window.Opening().Add([this](Zelt::UI::Windows::Window&) { Seen.push_back("Opening"); });
        _handles[1] = window.Opened().Add([this](Zelt::UI::Windows::Window&) { Seen.push_back("Opened"); });
        _handles[2] = window.Closing().Add([this](Zelt::UI::Windows::Window&) { Seen.push_back("Closing"); });
        _handles[3] = window.Closed().Add([this](Zelt::UI::Windows::Window&) { Seen.push_back("Closed"); });
    }
    ~WindowEvents() {
        _window.Opening().Remove(_handles[0]);
        _window.Opened().Remove(_handles[1]);
        _window.Closing().Remove(_handles[2]);
        _window.Closed().Remove(_handles[3]);
    }
    WindowEvents(const WindowEvents&) = delete;
    WindowEvents& operator=(const WindowEvents&) = delete;

    std::vector<std::string> Seen;

private:
    Zelt::UI::Windows::Window& _window;
    Engine::EventHandle _handles[4];
};

} // namespace UiTestScene
