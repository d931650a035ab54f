#pragma once

#include <gtest/gtest.h>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <vector>

#include "control/ZeltInput.h"
#include "engine/core/SystemLanguage.h"
#include "engine/headless/HeadlessDriver.h"
#include "engine/headless/ScriptedInput.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/ui/RectTransform.h"
#include "settings/GameSettings.h"
#include "settings/Languages.h"
#include "ui/windows/Window.h"
#include "ui/windows/WindowActivity.h"
#include "uidemo/UiDemoScene.h"

namespace UiDemoTests {

constexpr double Frame = 1.0 / 60.0;

// A shipped language table as key -> text; a table that cannot be read fails the test.
inline std::map<std::string, std::string> ReadTable(Zelt::Localization::Languages language) {
    const std::string path = "Localization/" + std::string(Zelt::Localization::EnglishName(language));
    const std::optional<std::string> text = Engine::Resources::LoadText(path);
    EXPECT_TRUE(text.has_value()) << "there is no table at " << path;
    std::map<std::string, std::string> table;
    if (!text) {
        return table;
    }
    const nlohmann::json document = nlohmann::json::parse(*text);
    for (const nlohmann::json& entry : document["Values"]) {
        table[entry["Key"].get<std::string>()] = entry["Value"].get<std::string>();
    }
    return table;
}

// The demo scene from its file, headless on the 720 x 1280 screen the window opens with, on a
// device whose language the test chooses (English unless it says otherwise). The player acts
// through the scripted mouse, touches and keys.
class UiDemoFixture : public ::testing::Test {
protected:
    Engine::HeadlessDriver driver;
    Engine::ScriptedInput input{driver};
    Engine::Scene& scene = driver.Scenes().CreateScene("UiDemo");

    void SetUp() override {
        ASSERT_EQ(Engine::Resources::Root(), Engine::Resources::DefaultRoot()) << "the demo reads the shipped data";
        ASSERT_FALSE(Zelt::Settings::GameSettings::IsLoaded()) << "an earlier test left settings loaded";
    }

    void TearDown() override {
        Engine::SetDeviceLanguageOverride(std::nullopt);
        Zelt::ZeltInput::SetIsEnabled(false);
    }

    void LoadDemo(Zelt::Localization::Languages deviceLanguage = Zelt::Localization::Languages::English) {
        Engine::SetDeviceLanguageOverride(static_cast<Engine::SystemLanguage>(static_cast<int>(deviceLanguage)));
        UiDemo::Load(scene);
        UiDemo::FitCanvasesToScreen();
        driver.Step(Frame);
    }

    Engine::Node& NodeAt(const std::string& path) const {
        Engine::Node* node = scene.Find(path);
        if (node == nullptr) {
            ADD_FAILURE() << "the demo has no node " << path;
            throw std::runtime_error("no node " + path);
        }
        return *node;
    }

    template <typename T>
    T& At(const std::string& path) const {
        T* component = NodeAt(path).GetComponent<T>();
        if (component == nullptr) {
            ADD_FAILURE() << path << " has no " << typeid(T).name();
            throw std::runtime_error("missing component at " + path);
        }
        return *component;
    }

    Zelt::UI::Windows::Window& SettingsWindow() const {
        return At<Zelt::UI::Windows::Window>(UiDemo::Paths::SettingsWindow);
    }
    Zelt::UI::Windows::Window& LanguageWindow() const {
        return At<Zelt::UI::Windows::Window>(UiDemo::Paths::LanguageWindow);
    }
    std::size_t OpenWindows() const {
        const auto* activity = Zelt::UI::Windows::WindowActivity::Instance();
        return activity != nullptr ? activity->Count() : 0;
    }

    // The middle of a control, in screen pixels.
    Engine::Vector2 CentreOf(const std::string& path) const {
        const Engine::UiRect r = At<Engine::RectTransform>(path).Rect();
        return {r.x + r.width / 2, r.y + r.height / 2};
    }

    // Presses and releases the mouse over a control: the press is seen in one frame, the click
    // in the next.
    void Click(const std::string& path) {
        input.Click(0, CentreOf(path));
        driver.Step(Frame);
        driver.Step(Frame);
    }

    void TapKey(Engine::Key key) {
        input.Tap(key);
        driver.Step(Frame);
        driver.Step(Frame);
    }

    // Long enough for every window move of the demo to end.
    void Settle() { driver.RunFor(0.5, Frame); }

    void OpenSettings() {
        Click(UiDemo::Paths::SettingsButton);
        Settle();
    }
    void OpenLanguages() {
        OpenSettings();
        Click(UiDemo::Paths::LanguageButton);
        Settle();
    }
};

} // namespace UiDemoTests
