#include <benchmark/benchmark.h>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>
#include <unistd.h>

#include "AllocationCounter.h"
#include "core/monocache/GlobalUpdate.h"
#include "engine/core/DataFolder.h"
#include "engine/headless/HeadlessDriver.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "settings/GameSettings.h"
#include "state/GameInfo.h"
#include "state/StartingSavedData.h"
#include "state/configs/DesignData.h"
#include "state/saving/LocalFileStorage.h"
#include "state/saving/SaveFileCodec.h"
#include "state/saving/SaveLoad.h"

namespace {

namespace fs = std::filesystem;
using namespace Game::Core;

// The shipped first store fully built: every shelf and checkout open and stocked, every product
// levelled, every cashier and clerk hired, and 60 visitors inside carrying 1 to 3 products.
GameInfoStateData FullFirstStore() {
    const DesignData design = DesignData::Load();
    GameInfoStateData data = StartingSavedData().GetData();
    data.IsNew = false;
    data.SystemInfo.IsNew = false;
    data.World.Currency.Gems = 120;
    BusinessStateData& business = data.World.Business;
    for (const ProductConfig& product : design.Products) {
        business.Products.Content.push_back({product.Id, 5});
    }
    for (const ShelfConfig& shelf : design.Shelves) {
        business.Shelves.Content.push_back({shelf.Id, true, shelf.OpenPrice, 6});
    }
    for (const ServicePlaceConfig& place : design.ServicePlaces) {
        business.ServicePlaces.Content.push_back({place.Id, true, place.OpenPrice, {}, {}});
    }
    for (const CashierConfig& cashier : design.Cashiers) {
        business.Cashiers.Content.push_back({cashier.Id, true});
    }
    for (const StockClerkConfig& clerk : design.StockClerks) {
        business.StockClerks.Content.push_back({clerk.Id, true});
    }
    const std::size_t products = design.Products.size();
    for (int visitor = 0; visitor < 60; ++visitor) {
        VisitorStateData v;
        for (int product = 0; product <= visitor % 3; ++product) {
            v.productIds.push_back(design.Products[static_cast<std::size_t>(visitor + product) % products].Id);
        }
        if (visitor % 4 == 0) {
            business.ServicePlaces
                .Content[static_cast<std::size_t>(visitor / 4) % business.ServicePlaces.Content.size()]
                .VisitorsInside.Content.push_back(v);
        } else {
            business.Shelves.VisitorsInside.Content.push_back(v);
        }
    }
    return data;
}

// A headless run with the full first store loaded from its save files in a folder of its own.
class LoadedGame {
public:
    LoadedGame() : _folder(fs::temp_directory_path() / ("grocer-game-save-bench-" + std::to_string(::getpid()))) {
        fs::create_directories(_folder);
        Engine::DataFolder::SetOverride(_folder);
        {
            LocalFileStorage storage(_folder);
            storage.Save(FullFirstStore());
        }
        Engine::Scene& scene = _driver.Scenes().CreateScene("Bench");
        scene.CreateNode("Global update").AddComponent<Zelt::MonoCache::GlobalUpdate>();
        Engine::Node& node = scene.CreateNode("Game state");
        node.AddComponent<Zelt::Settings::GameSettings>();
        _gameInfo = &node.AddComponent<GameInfo>();
        _saveLoad = &node.AddComponent<SaveLoad>();
        _saveLoad->LoadData();
        _saveLoad->Storage().WaitForPendingWrites();
    }
    ~LoadedGame() { Engine::DataFolder::ClearOverride(); }

    GameInfo& Info() { return *_gameInfo; }
    SaveLoad& Saving() { return *_saveLoad; }
    const fs::path& Folder() const { return _folder; }

private:
    struct FolderRemover {
        fs::path Path;
        ~FolderRemover() {
            std::error_code ignored;
            fs::remove_all(Path, ignored);
        }
    };
    fs::path _folder;
    FolderRemover _remover{_folder};
    Engine::HeadlessDriver _driver;
    GameInfo* _gameInfo = nullptr;
    SaveLoad* _saveLoad = nullptr;
};

// What the scheduler does for one save: the record of the live game, encoded and written to the
// main and the backup file.
void GameSave(benchmark::State& state) {
    LoadedGame game;
    game.Saving().Save(game.Info().GetStateData(), false);
    Bench::AllocationReport allocations(state);
    for (auto _ : state) {
        game.Saving().Save(game.Info().GetStateData(), false);
    }
}
BENCHMARK(GameSave)->Unit(benchmark::kMillisecond)->UseRealTime();

// Only the record of the live game.
void GameGetStateData(benchmark::State& state) {
    LoadedGame game;
    benchmark::DoNotOptimize(game.Info().GetStateData());
    Bench::AllocationReport allocations(state);
    for (auto _ : state) {
        benchmark::DoNotOptimize(game.Info().GetStateData());
    }
}
BENCHMARK(GameGetStateData)->Unit(benchmark::kMicrosecond);

// Reading both files of the same game and decoding them, as a start does before building the tree.
void GameLoadAndDecode(benchmark::State& state) {
    LoadedGame game;
    game.Saving().Save(game.Info().GetStateData(), false);
    LocalFileStorage storage(game.Folder());
    benchmark::DoNotOptimize(storage.LoadDetailed());
    storage.WaitForPendingWrites();
    Bench::AllocationReport allocations(state);
    for (auto _ : state) {
        benchmark::DoNotOptimize(storage.LoadDetailed());
        state.PauseTiming();
        storage.WaitForPendingWrites(); // the backup refresh the load starts is not part of it
        state.ResumeTiming();
    }
}
BENCHMARK(GameLoadAndDecode)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
