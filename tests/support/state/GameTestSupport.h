#pragma once

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

#include "core/monocache/GlobalUpdate.h"
#include "engine/core/DataFolder.h"
#include "engine/core/Random.h"
#include "engine/headless/HeadlessDriver.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "settings/GameSettings.h"
#include "state/GameInfo.h"
#include "state/RewardAccrual.h"
#include "state/saving/SaveLoad.h"
#include "state/saving/SavingGame.h"
#include "support/state/saving/SaveTestSupport.h"

namespace GameTest {

// One run of the game as the start-up builds it, headless: a scene with the frame dispatcher, the
// settings, the game state, the save facade and the reward accrual. Destroying it ends the run the
// way a process ends (every scene component and the live tree go), so a second Run in the same
// test is a restart of the game.
class GameRun {
public:
    GameRun() {
        Engine::Scene& scene = _driver.Scenes().CreateScene("Game");
        _scene = &scene;
        scene.CreateNode("Global update").AddComponent<Zelt::MonoCache::GlobalUpdate>();
        _state = &scene.CreateNode("Game state");
        _state->AddComponent<Zelt::Settings::GameSettings>();
        _gameInfo = &_state->AddComponent<Game::Core::GameInfo>();
        _saveLoad = &_state->AddComponent<Game::Core::SaveLoad>();
        _saveLoad->Saved().Add([this](bool cloud) { Saves.push_back(cloud); });
    }

    Engine::HeadlessDriver& Driver() { return _driver; }
    Engine::Scene& Scene() { return *_scene; }
    Game::Core::GameInfo& Info() { return *_gameInfo; }
    Game::Core::SaveLoad& Saving() { return *_saveLoad; }

    // Loads the saved game (or a new one) and adds the components that need it.
    void Load() {
        _saveLoad->LoadData();
        _state->AddComponent<Game::Monetisation::RewardAccrual>();
    }

    // Adds the scheduler and lets it reach its first frame.
    Game::Core::SavingGame& AddScheduler() {
        Game::Core::SavingGame& scheduler = Scene().CreateNode("Saving").AddComponent<Game::Core::SavingGame>();
        _driver.Step();
        Saves.clear();
        return scheduler;
    }

    // The cloud flag of every save made in this run, in order.
    std::vector<bool> Saves;

private:
    Engine::HeadlessDriver _driver;
    Engine::Scene* _scene = nullptr;
    Engine::Node* _state = nullptr;
    Game::Core::GameInfo* _gameInfo = nullptr;
    Game::Core::SaveLoad* _saveLoad = nullptr;
};

// Every test gets its own data folder and reads the shipped design data.
class GameTestBase : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Random::Shared().Seed(12345);
        _previousRoot = Engine::Resources::Root();
        Engine::Resources::SetRoot(Engine::Resources::DefaultRoot());
        Engine::DataFolder::SetOverride(_folder.Path());
    }
    void TearDown() override {
        Engine::DataFolder::ClearOverride();
        Engine::Resources::SetRoot(_previousRoot);
    }

    std::unique_ptr<GameRun> StartLoaded() {
        auto run = std::make_unique<GameRun>();
        run->Load();
        return run;
    }

    SaveTest::TemporaryFolder _folder;
    std::string _previousRoot;
};

} // namespace GameTest
