// The store world of a scene of data/Scenes/World/, to walk about in a window.
//   world-demo                          the shelves and racks, data/Scenes/World/ShelvesAndRacks.json
//   world-demo --scene PATH             another scene (inside the data folder, or any path)
//   world-demo --frames N               quits after N frames
//   world-demo --screenshot PATH        runs N frames (120 unless --frames says) headless and writes
//                                       the last one to a PNG, with no window
//   world-demo --window-screenshot PATH writes the window's last frame to a PNG
// In the window, WASD or the arrows (or a drag) walk the character: stand at a rack to pick up,
// at a shelf to lay out, at the bin to throw away, and in the opener in front of the closed shelf
// to pay it open.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <filesystem>
#include <optional>
#include <string>

#include "engine/headless/HeadlessDriver.h"
#include "engine/render/Bitmap.h"
#include "engine/render/WorldRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Screen.h"
#include "engine/scene/Time.h"
#include "engine/window/WindowDriver.h"
#include "state/BusinessState.h"
#include "state/GameCurrency.h"
#include "worlddemo/WorldDemoScene.h"
#include "worlddemo/WorldStandIn.h"

namespace {

constexpr long long ScreenshotFrames = 120;

struct Options {
    std::string Scene = WorldDemo::DefaultScene;
    long long Frames = -1;
    std::string Screenshot;
    std::string WindowScreenshot;
};

bool ParseCount(const char* text, long long& out) {
    char* end = nullptr;
    out = std::strtoll(text, &end, 10);
    return end != text && *end == '\0' && out >= 0;
}

// The whole command line; an exit code when the program should stop at once.
std::optional<int> Parse(int argc, char** argv, Options& options) {
    for (int i = 1; i < argc; ++i) {
        const bool hasValue = i + 1 < argc;
        if (std::strcmp(argv[i], "--frames") == 0 && hasValue) {
            if (!ParseCount(argv[++i], options.Frames)) {
                std::fprintf(stderr, "world-demo: --frames needs a whole number, not '%s'\n", argv[i]);
                return 2;
            }
        } else if (std::strcmp(argv[i], "--screenshot") == 0 && hasValue) {
            options.Screenshot = argv[++i];
        } else if (std::strcmp(argv[i], "--window-screenshot") == 0 && hasValue) {
            options.WindowScreenshot = argv[++i];
        } else if (std::strcmp(argv[i], "--scene") == 0 && hasValue) {
            options.Scene = argv[++i];
            // A file named from the current folder, else a path inside the data folder.
            if (std::filesystem::is_regular_file(options.Scene)) {
                options.Scene = std::filesystem::absolute(options.Scene).string();
            }
        } else {
            std::fprintf(stderr, "usage: world-demo [--scene PATH] [--frames N] [--screenshot PATH] "
                                 "[--window-screenshot PATH]\n");
            return 2;
        }
    }
    return std::nullopt;
}

void Report(long long frames, const WorldDemo::WorldStandIn& world) {
    std::printf("Ran %lld frames (%.1f s of game time): %d of %d shelves open, %.0f money.\n", frames,
                Engine::Time::TimeSinceStart(), world.Business().Shelves().OpenCounter().Value(),
                world.Business().Shelves().Count(), world.Currency().Money().Value());
}

} // namespace

int main(int argc, char** argv) {
    Options options;
    if (const std::optional<int> exit = Parse(argc, argv, options)) {
        return *exit;
    }
    try {
        if (!options.Screenshot.empty()) {
            // Headless: fixed frames on the headless driver's screen (720 x 1280).
            Engine::HeadlessDriver driver;
            Engine::Scene& scene = driver.Scenes().CreateScene("World");
            WorldDemo::WorldStandIn& world = WorldDemo::Load(scene, options.Scene);
            const long long frames = options.Frames >= 0 ? options.Frames : ScreenshotFrames;
            driver.StepFrames(static_cast<int>(std::max(1LL, frames)));
            Engine::WorldRenderer renderer;
            Engine::Bitmap image(Engine::Screen::Width(), Engine::Screen::Height());
            renderer.Render(image);
            image.SavePng(options.Screenshot);
            Report(frames, world);
            std::printf("Wrote %s (%dx%d, %zu triangles).\n", options.Screenshot.c_str(), image.Width(), image.Height(),
                        renderer.TrianglesDrawn());
            return 0;
        }
        Engine::WindowDriver window(Engine::WindowSettings{.Title = "Grocer: store world"});
        Engine::Scene& scene = window.Scenes().CreateScene("World");
        WorldDemo::WorldStandIn& world = WorldDemo::Load(scene, options.Scene);
        const long long ran = window.Run(options.Frames);
        Report(ran, world);
        if (!options.WindowScreenshot.empty()) {
            window.FrameImage().SavePng(options.WindowScreenshot);
            std::printf("Wrote %s (%dx%d).\n", options.WindowScreenshot.c_str(), window.FrameImage().Width(),
                        window.FrameImage().Height());
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "world-demo: %s\n", error.what());
        return 1;
    }
    return 0;
}
