#pragma once

#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

#include "engine/headless/HeadlessDriver.h"
#include "engine/headless/ScriptedInput.h"
#include "engine/math/Color.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "engine/serialization/DataValue.h"
#include "engine/serialization/FieldAccess.h"
#include "engine/serialization/FieldCodec.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiRect.h"
#include "game/GameComponents.h"
#include "localization/Localized.h"

namespace WidgetRig {

// Frames of 1/64 s: exact in binary, so the times of a run add up without rounding.
constexpr double Frame = 1.0 / 64.0;

// A localised text that keeps what it was given: the displays and buttons write to it.
class RecordingText : public Zelt::Localization::Localized {
public:
    using Localized::SetValue;

    Engine::Color GetColor() const override { return _color; }
    void SetColor(Engine::Color color) override { _color = color; }
    void SetValue(const std::string& value) override {
        Value = value;
        ++Writes;
    }

    std::string Value;
    int Writes = 0;

private:
    Engine::Color _color = Engine::Color::White();
};

// A headless run with one scene, a canvas at its reference resolution (one canvas unit per
// pixel) and an event system that takes the scripted mouse to it. Designer-set fields are set
// by name, as scene files set them, so every test also goes through the fields' descriptions.
class Fixture : public ::testing::Test {
protected:
    Engine::HeadlessDriver driver;
    Engine::ScriptedInput input{driver};
    Engine::Scene& scene = driver.Scenes().CreateScene("Widgets");
    Engine::Node& canvasNode = scene.CreateNode("Canvas");

    void SetUp() override {
        Zelt::RegisterGameComponents();
        canvasNode.AddComponent<Engine::RectTransform>();
        auto& canvas = canvasNode.AddComponent<Engine::Canvas>();
        const Engine::Vector2 reference = canvas.ReferenceResolution();
        canvas.SetScreenSize(reference.x, reference.y);
        scene.CreateNode("EventSystem").AddComponent<Engine::EventSystem>();
    }

    static void Set(Engine::Component& component, const char* field, const Engine::DataValue& value) {
        Engine::FieldAccess::Set(component, field, value);
    }
    static void SetRef(Engine::Component& component, const char* field, const Engine::Node& target) {
        Set(component, field, Engine::FieldCodec::PathOf(target));
    }
    static void SetRefs(Engine::Component& component, const char* field,
                        const std::vector<const Engine::Node*>& targets) {
        std::vector<Engine::DataValue> paths;
        for (const Engine::Node* target : targets) {
            paths.emplace_back(Engine::FieldCodec::PathOf(*target));
        }
        Set(component, field, Engine::DataValue::Array(std::move(paths)));
    }

    // A node under the canvas, left inactive so that its fields can be set before it wakes, as a
    // scene file would; Wake activates it.
    Engine::Node& Dormant(const std::string& name) {
        Engine::Node& node = canvasNode.CreateChild(name);
        node.SetActive(false);
        return node;
    }
    static void Wake(Engine::Node& node) { node.SetActive(true); }

    // A rect at (x, y, width, height) from the parent's bottom-left corner.
    static Engine::RectTransform& AddRect(Engine::Node& node, Engine::UiRect placed) {
        auto& rect = node.AddComponent<Engine::RectTransform>();
        rect.SetAnchors({0, 0}, {0, 0});
        rect.SetPivot({0, 0});
        rect.SetAnchoredPosition({placed.x, placed.y});
        rect.SetSizeDelta({placed.width, placed.height});
        return rect;
    }

    // An image that takes pointers and a button, on a 200 x 100 rect at (x, y).
    static Engine::Button& AddButton(Engine::Node& node, float x = 100, float y = 100) {
        AddRect(node, {x, y, 200, 100});
        node.AddComponent<Engine::Image>();
        return node.AddComponent<Engine::Button>();
    }

    // The middle of a control's rect, in screen pixels (one per canvas unit here).
    static Engine::Vector2 MiddleOf(const Engine::Component& control) {
        const auto* rect = control.GetNode().GetComponent<Engine::RectTransform>();
        EXPECT_NE(rect, nullptr) << control.GetNode().Name() << " has no rect to press";
        const Engine::UiRect r = rect != nullptr ? rect->Rect() : Engine::UiRect{};
        return {r.x + r.width / 2, r.y + r.height / 2};
    }

    // A click as the canvas delivers it once the pointer went down and up over the button.
    static void Click(Engine::Button& button) { button.OnPointerClick(Engine::PointerEventData{}); }

    void Step(int frames = 1) { driver.StepFrames(frames, Frame); }
    void Run(double seconds) { driver.RunFor(seconds, Frame); }
    static double Now() { return Engine::Time::TimeSinceStart(); }
};

} // namespace WidgetRig
