#include <cstdio>
#include <exception>
#include <filesystem>
#include <optional>
#include <string>

#include "CommandLine.h"
#include "core/monocache/GlobalUpdate.h"
#include "engine/core/Clock.h"
#include "engine/core/DataFolder.h"
#include "engine/headless/HeadlessDriver.h"
#include "engine/scene/Application.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "settings/GameSettings.h"
#include "state/GameInfo.h"
#include "state/RewardAccrual.h"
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

// A year of play: longer runs are a typing mistake, not a test.
constexpr double LongestRun = 365.0 * 24.0 * 3600.0;

} // namespace

int main(int argc, char** argv) {
    double seconds = 3.0;
    bool headless = false;
    std::string dataFolder;
    CLI::App app("Grocer, an idle supermarket game. Until the game's scene exists it runs the store's state "
                 "headless: it loads the saved game, runs the frame loop and saves the game when it quits.",
                 "grocer");
    // The only way the game runs until its scene exists; accepted now so that scripts asking for
    // the headless run keep working once the window becomes the default.
    app.add_flag("--headless", headless, "run without a window (the only way for now)");
    CommandLine::AddNumber(app, "--seconds", seconds, 0.0, LongestRun,
                           "the seconds of play the frame loop runs, at 60 frames a second; 3 unless given");
    app.add_option("--data-dir", dataFolder,
                   "the folder of the save files (default: $GROCER_DATA_HOME, else the user's data folder)")
        ->type_name("PATH")
        ->check(CLI::Validator(
            [](std::string& text) { return text.empty() ? std::string("needs a folder") : std::string(); }, "", ""));
    if (const std::optional<int> exitCode = CommandLine::Parse(app, argc, argv)) {
        return *exitCode;
    }
    if (!dataFolder.empty()) {
        Engine::DataFolder::SetOverride(dataFolder);
    }

    std::filesystem::path saveFile;
    long long frames = 0;
    Game::Core::SavingGame::QuitSave quitSave = Game::Core::SavingGame::QuitSave::NotQuit;
    std::string saveFailure;
    try {
        saveFile = Engine::DataFolder::Path() / std::string(Game::Core::LocalFileStorage::FileName());

        // The saves are dated by the device's clock, which outlives the scheduler that reads it.
        const Engine::SystemClock deviceClock;
        // No window exists yet: run the frame loop headless at 60 frames per second. The frames
        // move a fake clock, many times faster than the device's, started at the real time so
        // that the game's timers go on from where the saved game left them.
        Engine::HeadlessDriver driver(deviceClock.UtcNow());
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
        Game::Core::SavingGame& scheduler = saving.AddComponent<Game::Core::SavingGame>();
        // A save dated by the fast fake clock would lie in the future, and every save of the next
        // run would look older than it and be dropped.
        scheduler.SetDateClock(&deviceClock);
        saving.AddComponent<Game::Core::CloudSavingGame>();
        saving.AddComponent<Game::Core::SavingAfterChangeCurrency>();
        saving.AddComponent<Game::Core::SavingAfterChangeMoney>();
        const FrameCounter& counter = scene.CreateNode("Frame counter").AddComponent<FrameCounter>();

        driver.RunFor(seconds, 1.0 / 60.0);
        frames = counter.Frames();
        // Quitting saves the game: whatever waits, at once, since no frame follows.
        Engine::Application::Quit();
        quitSave = scheduler.QuitResult();
        saveFailure = scheduler.FailureReason();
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
    switch (quitSave) {
    case Game::Core::SavingGame::QuitSave::Saved:
        std::printf("Saved game: %s\n", saveFile.string().c_str());
        return 0;
    case Game::Core::SavingGame::QuitSave::BackupAhead:
        // The device's clock lies behind the last save: by design the progress waits for the clock.
        std::printf("Not saved: the backup file holds a later save of this game than the device's clock shows, so "
                    "it was kept; progress is stored again once the clock passes it (%s)\n",
                    saveFile.string().c_str());
        return 0;
    case Game::Core::SavingGame::QuitSave::Failed:
        std::fprintf(stderr, "grocer: the game was not saved: %s\n", saveFailure.c_str());
        return 1;
    case Game::Core::SavingGame::QuitSave::NotQuit:
    case Game::Core::SavingGame::QuitSave::NothingToSave:
        break;
    }
    std::fprintf(stderr, "grocer: the game was not saved: there was no loaded game to save\n");
    return 1;
}
