// The interface demo: the settings and language windows, localised texts, the audio switches
// and the joystick, loaded from data/Scenes/UiDemo.json.
//   ui-demo                          shows the demo in a window until it is closed
//   ui-demo --frames N               quits after N frames
//   ui-demo --screenshot PATH        renders a frame headless (no window, no display) to a PNG
//   ui-demo --window-screenshot PATH saves the window's last frame as a PNG
//   ui-demo --language NAME          pretends the device speaks NAME (English, Russian, ...)
//   ui-demo --open settings|language opens that window first (headless: by clicking its buttons)
//   ui-demo --open shop              slides the shop panel in first
//   ui-demo --scene PATH             shows another scene file (inside the data folder, or any path)
#include <algorithm>
#include <cstdio>
#include <exception>
#include <optional>
#include <stdexcept>
#include <string>

#include "CommandLine.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/SystemLanguage.h"
#include "engine/headless/HeadlessDriver.h"
#include "engine/headless/ScriptedInput.h"
#include "engine/render/Bitmap.h"
#include "engine/render/UiRenderer.h"
#include "engine/render/WorldRenderer.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Screen.h"
#include "engine/ui/RectTransform.h"
#include "engine/window/WindowDriver.h"
#include "settings/Languages.h"
#include "ui/windows/Window.h"
#include "uidemo/DemoShop.h"
#include "uidemo/UiDemoScene.h"

namespace {

constexpr double Frame = 1.0 / 60.0;

enum class OpenWindows { None, Settings, Language, Shop };

struct Options {
    long long Frames = -1;
    std::string Screenshot;
    std::string WindowScreenshot;
    std::string ScenePath = UiDemo::ScenePath;
    std::optional<Zelt::Localization::Languages> Language;
    OpenWindows Open = OpenWindows::None;
};

// The most frames the frame loops count.
constexpr long long MostFrames = 2147483647;

// Reads the command line; returns an exit code when the program should stop at once.
std::optional<int> Parse(int argc, char** argv, Options& options) {
    CLI::App app("The interface demo: the settings and language windows, localised texts, the audio switches and "
                 "the joystick, in a window or one frame of it as a PNG.",
                 "ui-demo");
    CommandLine::AddWholeNumber(app, "--frames", options.Frames, 0LL, MostFrames, "quits after N frames");
    app.add_option("--screenshot", options.Screenshot, "renders a frame headless (no window, no display) to a PNG")
        ->type_name("PATH");
    app.add_option("--window-screenshot", options.WindowScreenshot, "saves the window's last frame as a PNG")
        ->type_name("PATH");
    app.add_option_function<std::string>(
           "--language", [&options](const std::string& name) { options.Language = UiDemo::ParseLanguage(name); },
           "pretends the device speaks NAME")
        ->type_name("NAME")
        ->check(CLI::Validator(
            [](std::string& name) -> std::string {
                if (UiDemo::ParseLanguage(name)) {
                    return {};
                }
                return "takes one of English, German, Portuguese, Russian, Spanish, Indonesian, French, Polish, "
                       "Turkish, Italian; not '" +
                       name + "'";
            },
            "", ""));
    std::string open;
    app.add_option("--open", open, "opens that window first (headless: by clicking its buttons), or slides the shop in")
        ->type_name("settings|language|shop")
        ->check(CLI::IsMember({"settings", "language", "shop"}));
    const CLI::Option* scene =
        app.add_option("--scene", options.ScenePath, "shows another scene (inside the data folder, or any path)")
            ->type_name("PATH");
    if (const std::optional<int> exitCode = CommandLine::Parse(app, argc, argv)) {
        return exitCode;
    }
    if (open == "settings") {
        options.Open = OpenWindows::Settings;
    } else if (open == "language") {
        options.Open = OpenWindows::Language;
    } else if (open == "shop") {
        options.Open = OpenWindows::Shop;
    }
    if (scene->count() > 0 && std::filesystem::is_regular_file(options.ScenePath)) {
        options.ScenePath = std::filesystem::absolute(options.ScenePath).string();
    }
    return std::nullopt;
}

void PretendDeviceLanguage(const Options& options) {
    if (options.Language) {
        Engine::SetDeviceLanguageOverride(static_cast<Engine::SystemLanguage>(static_cast<int>(*options.Language)));
    }
}

Engine::Node& Require(const Engine::Scene& scene, const char* path) {
    Engine::Node* node = scene.Find(path);
    if (node == nullptr) {
        throw std::runtime_error(std::string("the scene has no node ") + path);
    }
    return *node;
}

// Clicks a button the way a player does: pointer down in one frame, up in the next.
void Click(Engine::HeadlessDriver& driver, Engine::ScriptedInput& input, const Engine::Scene& scene, const char* path) {
    const auto* rect = Require(scene, path).GetComponent<Engine::RectTransform>();
    if (rect == nullptr) {
        throw std::runtime_error(std::string("the button ") + path + " has no rect");
    }
    const Engine::UiRect r = rect->Rect();
    input.Click(0, {r.x + r.width / 2, r.y + r.height / 2});
    driver.Step(Frame);
    driver.Step(Frame);
}

int RunHeadless(const Options& options) {
    Engine::HeadlessDriver driver;
    Engine::ScriptedInput input(driver);
    PretendDeviceLanguage(options);
    Engine::Scene& scene = driver.Scenes().CreateScene("UiDemo");
    UiDemo::Load(scene, options.ScenePath);
    UiDemo::FitCanvasesToScreen();
    driver.Step(Frame);
    if (options.Open == OpenWindows::Shop) {
        Click(driver, input, scene, UiDemo::Paths::ShopTab);
        driver.RunFor(0.5, Frame);
    }
    if (options.Open == OpenWindows::Settings || options.Open == OpenWindows::Language) {
        Click(driver, input, scene, UiDemo::Paths::SettingsButton);
        driver.RunFor(0.5, Frame);
    }
    if (options.Open == OpenWindows::Language) {
        Click(driver, input, scene, UiDemo::Paths::LanguageButton);
        driver.RunFor(0.5, Frame);
    }
    if (options.Frames > 0) {
        driver.StepFrames(static_cast<int>(options.Frames), Frame);
    }
    Engine::WorldRenderer renderer;
    Engine::Bitmap image(Engine::Screen::Width(), Engine::Screen::Height());
    renderer.Render(image);
    Engine::RenderCanvases(image);
    image.SavePng(options.Screenshot);
    std::printf("Wrote %s (%dx%d).\n", options.Screenshot.c_str(), image.Width(), image.Height());
    return 0;
}

int RunWindow(const Options& options) {
    Engine::WindowDriver window;
    PretendDeviceLanguage(options);
    Engine::Scene& scene = window.Scenes().CreateScene("UiDemo");
    Engine::AudioSystem::Current()->UseDeviceBackend();
    UiDemo::Load(scene, options.ScenePath);
    long long ran = 0;
    if (options.Open != OpenWindows::None) {
        // Opened as their buttons would, once the scene has run a frame.
        window.RunFrame();
        ++ran;
        if (options.Open == OpenWindows::Shop) {
            Require(scene, UiDemo::Paths::Shop).GetComponent<UiDemo::DemoShop>()->TogglePanel();
        } else {
            Require(scene, UiDemo::Paths::SettingsWindow).GetComponent<Zelt::UI::Windows::Window>()->Open();
        }
        if (options.Open == OpenWindows::Language) {
            Require(scene, UiDemo::Paths::LanguageWindow).GetComponent<Zelt::UI::Windows::Window>()->Open();
        }
    }
    ran += window.Run(options.Frames < 0 ? -1 : std::max(0LL, options.Frames - ran));
    std::printf("Ran %lld frames in a %dx%d window.\n", ran, Engine::Screen::Width(), Engine::Screen::Height());
    if (!options.WindowScreenshot.empty()) {
        window.FrameImage().SavePng(options.WindowScreenshot);
        std::printf("Wrote %s (%dx%d).\n", options.WindowScreenshot.c_str(), window.FrameImage().Width(),
                    window.FrameImage().Height());
    }
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    Options options;
    if (const std::optional<int> exitCode = Parse(argc, argv, options)) {
        return *exitCode;
    }
    try {
        UiDemo::RegisterComponents();
        return options.Screenshot.empty() ? RunWindow(options) : RunHeadless(options);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "ui-demo: %s\n", error.what());
        return 1;
    }
}
