#pragma once

#include <cmath>
#include <gtest/gtest.h>
#include <string>

#include "engine/headless/HeadlessDriver.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace UiTests {

inline ::testing::AssertionResult Near(Engine::UiRect actual, Engine::UiRect expected, float tolerance = 1e-3f) {
    if (std::abs(actual.x - expected.x) <= tolerance && std::abs(actual.y - expected.y) <= tolerance &&
        std::abs(actual.width - expected.width) <= tolerance &&
        std::abs(actual.height - expected.height) <= tolerance) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "got rect (x " << actual.x << ", y " << actual.y << ", w " << actual.width
                                         << ", h " << actual.height << "), expected (x " << expected.x << ", y "
                                         << expected.y << ", w " << expected.width << ", h " << expected.height << ")";
}

// A canvas on a 1080 x 1920 screen at its reference resolution: one canvas unit per pixel.
struct UiScene {
    Engine::HeadlessDriver driver;
    Engine::Scene& scene = driver.Scenes().CreateScene("Ui");
    Engine::Node& canvasNode = scene.CreateNode("Canvas");
    Engine::RectTransform& canvasRect = canvasNode.AddComponent<Engine::RectTransform>();
    Engine::Canvas& canvas = canvasNode.AddComponent<Engine::Canvas>();

    // A child with a RectTransform pinned at the parent's bottom-left corner, pivot bottom-left,
    // so its rect is (x, y, width, height) relative to the parent's bottom-left.
    static Engine::RectTransform& AddRect(Engine::Node& parent, const std::string& name, Engine::UiRect placed) {
        Engine::Node& node = parent.CreateChild(name);
        auto& rect = node.AddComponent<Engine::RectTransform>();
        rect.SetAnchors({0, 0}, {0, 0});
        rect.SetPivot({0, 0});
        rect.SetAnchoredPosition({placed.x, placed.y});
        rect.SetSizeDelta({placed.width, placed.height});
        return rect;
    }

    // The same with an image (a raycast target) on it; the sprite name doubles as a label.
    static Engine::Image& AddImage(Engine::Node& parent, const std::string& name, Engine::UiRect placed) {
        Engine::RectTransform& rect = AddRect(parent, name, placed);
        auto& image = rect.GetNode().AddComponent<Engine::Image>();
        image.SetSprite(name);
        return image;
    }
};

class UiFixture : public ::testing::Test, public UiScene {};

} // namespace UiTests
