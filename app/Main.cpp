#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <filesystem>
#include <string>

#include "core/monocache/GlobalUpdate.h"
#include "engine/core/Clock.h"
#include "engine/core/DataFolder.h"
#include "engine/headless/HeadlessDriver.h"
#include "engine/scene/Application.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "monetisation/RewardAccrual.h"
#include "settings/GameSettings.h"
#include "state/GameInfo.h"
#include "state/configs/DesignDataError.h"
#include "state/saving/CloudSavingGame.h"
#include "state/saving/SaveLoad.h"
#include "state/saving/SavingAfterChangeCurrency.h"
#include "state/saving/SavingAfterChangeMoney.h"
#include "state/saving/SavingGame.h"

namespace {

// Counts the frames it sees, to show that the frame loop runs.
class FrameCounter final : public Engine::Component {
public:
    void Update() override { ++_frames; }
    long long Frames() const { return _frames; }

private:
    long long _frames = 0;
};

constexpr const char* Usage = "usage: grocer [--headless] [--seconds N] [--data-dir PATH]";

} // namespace

int main(int argc, char** argv) {
    double seconds = 3.0;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--headless") == 0) {
            // The only way the game runs until its scene exists; accepted now so that scripts
            // asking for the headless run keep working once the window becomes the default.
        } else if (std::strcmp(argv[i], "--seconds") == 0 && i + 1 < argc) {
            char* end = nullptr;
            seconds = std::strtod(argv[++i], &end);
            if (end == argv[i] || *end != '\0' || !(seconds >= 0.0)) {
                std::fprintf(stderr, "grocer: --seconds needs a number of seconds, not '%s'\n", argv[i]);
                return 2;
            }
        } else if (std::strcmp(argv[i], "--data-dir") == 0 && i + 1 < argc) {
            if (argv[++i][0] == '\0') {
                std::fprintf(stderr, "grocer: --data-dir needs a folder\n");
                return 2;
            }
            Engine::DataFolder::SetOverride(argv[i]);
        } else {
            std::fprintf(stderr, "%s\n", Usage);
            return 2;
        }
    }

    std::filesystem::path saveFile;
    long long frames = 0;
    try {
        saveFile = Engine::DataFolder::Path() / std::string(Game::Core::LocalFileStorage::FileName());

        // No window exists yet: run the frame loop headless at 60 frames per second.
        // The frames move a fake clock; start it at the real time so that saves carry real dates
        // (a save older than the backup would not be stored).
        Engine::HeadlessDriver driver(Engine::SystemClock().UtcNow());
        Engine::Scene& scene = driver.Scenes().CreateScene("Headless");
        // The dispatcher comes first: the save scheduler registers with it when enabled.
        scene.CreateNode("Global update").AddComponent<Zelt::MonoCache::GlobalUpdate>();
        Engine::Node& state = scene.CreateNode("Game state");
        state.AddComponent<Zelt::Settings::GameSettings>();
        state.AddComponent<Game::Core::GameInfo>();
        Game::Core::SaveLoad& saveLoad = state.AddComponent<Game::Core::SaveLoad>();
        saveLoad.LoadData();
        state.AddComponent<Game::Monetisation::RewardAccrual>();
        Engine::Node& saving = scene.CreateNode("Saving");
        saving.AddComponent<Game::Core::SavingGame>();
        saving.AddComponent<Game::Core::CloudSavingGame>();
        saving.AddComponent<Game::Core::SavingAfterChangeCurrency>();
        saving.AddComponent<Game::Core::SavingAfterChangeMoney>();
        const FrameCounter& counter = scene.CreateNode("Frame counter").AddComponent<FrameCounter>();

        driver.RunFor(seconds, 1.0 / 60.0);
        frames = counter.Frames();
        // Quitting saves the game.
        Engine::Application::Quit();
    } catch (const Game::Core::DesignDataError& error) {
        std::fprintf(stderr, "grocer: the design data are broken: %s\n", error.what());
        return 1;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "grocer: %s\n", error.what());
        return 1;
    }
    std::printf("Grocer: the game itself is not built yet; the store's state loads and saves, and the\n"
                "engine ran %lld frames headless (%.3g s at 60 fps).\n",
                frames, seconds);
    std::printf("Saved game: %s\n", saveFile.string().c_str());
    return 0;
}
