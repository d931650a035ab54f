// The store world of a scene of data/Scenes/World/, to walk about in a window.
//   world-demo                          the shelves and racks, data/Scenes/World/ShelvesAndRacks.json
//   world-demo --scene PATH             another scene (inside the data folder, or any path)
//   world-demo --frames N               quits after N frames
//   world-demo --screenshot PATH        runs N frames (120 unless --frames says) headless and writes
//                                       the last one to a PNG, with no window
//   world-demo --window-screenshot PATH writes the window's last frame to a PNG
//   world-demo --data-dir PATH          saves the demo's game into PATH (so does GROCER_DATA_HOME);
//                                       without either, nothing is saved
// In the window, WASD or the arrows (or a drag) walk the character: stand at a rack to pick up,
// at a shelf to lay out, at the bin to throw away, and in the opener in front of the closed shelf
// to pay it open. In a scene with checkouts, visitors come in every few seconds, queue, are served
// while the character stands behind the counter, and pay onto the money stack.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <optional>
#include <string>

#include "CommandLine.h"
#include "engine/core/DataFolder.h"
#include "engine/headless/HeadlessDriver.h"
#include "engine/render/Bitmap.h"
#include "engine/render/WorldRenderer.h"
#include "engine/scene/Application.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Screen.h"
#include "engine/scene/Time.h"
#include "engine/window/WindowDriver.h"
#include "state/BusinessState.h"
#include "state/GameCurrency.h"
#include "state/saving/LocalFileStorage.h"
#include "state/saving/SavingGame.h"
#include "worlddemo/CheckoutFeeder.h"
#include "worlddemo/WorldDemoScene.h"
#include "worlddemo/WorldStandIn.h"

namespace {

constexpr long long ScreenshotFrames = 120;
// The most frames the frame loops count.
constexpr long long MostFrames = 2147483647;

struct Options {
    std::string Scene = WorldDemo::DefaultScene;
    long long Frames = -1;
    std::string Screenshot;
    std::string WindowScreenshot;
    std::string DataFolder;
};

// Reads the command line; returns an exit code when the program should stop at once.
std::optional<int> ParseOptions(int argc, char** argv, Options& options) {
    CLI::App app("The store world of a scene, in a window or headless to a PNG.", "world-demo");
    const CLI::Option* scene =
        app.add_option("--scene", options.Scene, "another scene (inside the data folder, or any path)")
            ->type_name("PATH");
    CommandLine::AddWholeNumber(app, "--frames", options.Frames, 0LL, MostFrames, "quits after N frames");
    app.add_option("--screenshot", options.Screenshot,
                   "runs N frames (120 unless --frames says) headless and writes the last one to a PNG")
        ->type_name("PATH");
    app.add_option("--window-screenshot", options.WindowScreenshot, "writes the window's last frame to a PNG")
        ->type_name("PATH");
    app.add_option("--data-dir", options.DataFolder,
                   "saves the demo's game into this folder (default: $GROCER_DATA_HOME; without either, "
                   "nothing is saved)")
        ->type_name("PATH")
        ->check(CLI::Validator(
            [](std::string& text) { return text.empty() ? std::string("needs a folder") : std::string(); }, "", ""));
    if (const std::optional<int> exitCode = CommandLine::Parse(app, argc, argv)) {
        return exitCode;
    }
    // A file named from the current folder, else a path inside the data folder.
    if (scene->count() > 0 && std::filesystem::is_regular_file(options.Scene)) {
        options.Scene = std::filesystem::absolute(options.Scene).string();
    }
    return std::nullopt;
}

// The demo starts a new game each time, so it writes only where it is told to: the player's own
// data folder would otherwise get the demo's game over the saved one.
bool ChooseSaveFolder(const Options& options) {
    if (!options.DataFolder.empty()) {
        Engine::DataFolder::SetOverride(options.DataFolder);
        return true;
    }
    const char* home = std::getenv("GROCER_DATA_HOME");
    return home != nullptr && *home != '\0';
}

void Report(long long frames, const Engine::Scene& scene, const WorldDemo::WorldStandIn& world) {
    std::printf("Ran %lld frames (%.1f s of game time): %d of %d shelves open, %.0f money.\n", frames,
                Engine::Time::TimeSinceStart(), world.Business().Shelves().OpenCounter().Value(),
                world.Business().Shelves().Count(), world.Currency().Money().Value());
    if (const auto* feeder = scene.FindFirst<WorldDemo::CheckoutFeeder>()) {
        std::printf("Visitors: %lld sent to the checkouts, %lld paid, %zu in the store now.\n", feeder->Sent(),
                    feeder->Paid(), feeder->Walking());
    }
}

// Quits (which saves the game when saves are on) and says what came of it; the exit code.
int QuitAndReport(const Engine::Scene& scene, bool saves) {
    if (!Engine::Application::IsQuitRequested()) {
        Engine::Application::Quit();
    }
    const auto* scheduler = scene.FindFirst<Game::Core::SavingGame>(true);
    if (!saves || scheduler == nullptr) {
        std::printf("Nothing was saved (%s).\n",
                    saves ? "the scene has no save scheduler" : "give --data-dir or GROCER_DATA_HOME to save");
        return 0;
    }
    switch (scheduler->QuitResult()) {
    case Game::Core::SavingGame::QuitSave::Saved:
        std::printf(
            "Saved game: %s\n",
            (Engine::DataFolder::Path() / std::string(Game::Core::LocalFileStorage::FileName())).string().c_str());
        return 0;
    case Game::Core::SavingGame::QuitSave::BackupAhead:
        std::printf("Not saved: the backup file in %s holds a later save than the device's clock shows, so it was "
                    "kept.\n",
                    Engine::DataFolder::Path().string().c_str());
        return 0;
    case Game::Core::SavingGame::QuitSave::Failed:
        std::fprintf(stderr, "world-demo: the game was not saved: %s\n", scheduler->FailureReason().c_str());
        return 1;
    case Game::Core::SavingGame::QuitSave::NotQuit:
    case Game::Core::SavingGame::QuitSave::NothingToSave:
        break;
    }
    std::fprintf(stderr, "world-demo: the game was not saved: there was no loaded game to save\n");
    return 1;
}

} // namespace

int main(int argc, char** argv) {
    Options options;
    if (const std::optional<int> exitCode = ParseOptions(argc, argv, options)) {
        return *exitCode;
    }
    try {
        const bool saves = ChooseSaveFolder(options);
        if (!options.Screenshot.empty()) {
            // Headless: fixed frames on the headless driver's screen (720 x 1280).
            Engine::HeadlessDriver driver;
            Engine::Scene& scene = driver.Scenes().CreateScene("World");
            WorldDemo::WorldStandIn& world = WorldDemo::Load(scene, options.Scene, saves);
            WorldDemo::FeedCheckouts(scene, world);
            const long long frames = options.Frames >= 0 ? options.Frames : ScreenshotFrames;
            driver.StepFrames(static_cast<int>(std::max(1LL, frames)));
            Engine::WorldRenderer renderer;
            Engine::Bitmap image(Engine::Screen::Width(), Engine::Screen::Height());
            renderer.Render(image);
            image.SavePng(options.Screenshot);
            Report(frames, scene, world);
            std::printf("Wrote %s (%dx%d, %zu triangles).\n", options.Screenshot.c_str(), image.Width(), image.Height(),
                        renderer.TrianglesDrawn());
            return QuitAndReport(scene, saves);
        }
        Engine::WindowDriver window(Engine::WindowSettings{.Title = "Grocer: store world"});
        Engine::Scene& scene = window.Scenes().CreateScene("World");
        WorldDemo::WorldStandIn& world = WorldDemo::Load(scene, options.Scene, saves);
        WorldDemo::FeedCheckouts(scene, world);
        const long long ran = window.Run(options.Frames);
        Report(ran, scene, world);
        if (!options.WindowScreenshot.empty()) {
            window.FrameImage().SavePng(options.WindowScreenshot);
            std::printf("Wrote %s (%dx%d).\n", options.WindowScreenshot.c_str(), window.FrameImage().Width(),
                        window.FrameImage().Height());
        }
        return QuitAndReport(scene, saves);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "world-demo: %s\n", error.what());
        return 1;
    }
}
