/*
 * Measures how long it takes to turn JSON into live nodes: parsing alone, loading a scene file,
 * instantiating a template, and reusing pooled instances. World and Shelf generate the text, and
 * GeneratedData writes it to a temporary folder, points Resources there and registers the
 * component types. EnsureData does this once per process and has to run before anything is loaded
 * by name; ParseSceneFile works from a string and does without it. The two benchmarks that build
 * the whole store destroy it again while the timer is paused, so each iteration starts from an
 * empty scene.
 */
#include <benchmark/benchmark.h>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <unistd.h>

#include "AllocationCounter.h"
#include "engine/headless/HeadlessDriver.h"
#include "engine/math/Vector3.h"
#include "engine/pool/ObjectPool.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/serialization/ComponentRegistry.h"
#include "engine/serialization/DataValue.h"
#include "engine/serialization/Fields.h"
#include "engine/serialization/SceneFiles.h"
#include "engine/serialization/Template.h"
#include "game/GameComponents.h"

namespace {

// A shelf-like component with a handful of designer fields and a reference to a neighbour.
class BenchShelf final : public Engine::Component {
public:
    // Ties the JSON field names to the members. The names must match those written by Shelf();
    // _awake is left out because it is set at run time, not loaded.
    static void Describe(Engine::Fields<BenchShelf>& f) {
        f.Field("_id", &BenchShelf::_id);
        f.Field("_price", &BenchShelf::_price);
        f.Field("_product", &BenchShelf::_product);
        f.Field("_offset", &BenchShelf::_offset);
        f.Field("_neighbour", &BenchShelf::_neighbour);
    }

    // Records whether the fields were already filled in when Awake ran, not merely that it ran.
    // Shelf 1 passes through its neighbour and id 0 through its id; the first shelf of a later
    // aisle, such as id 99, has neither and stays false.
    void Awake() override { _awake = _neighbour != nullptr || _id == 0; }
    bool IsAwake() const { return _awake; }

private:
    int _id = 0;
    float _price = 0.0f;
    std::string _product;
    Engine::Vector3 _offset;
    // Points to a node owned elsewhere; in the data it is a relative path or null.
    Engine::Node* _neighbour = nullptr;
    bool _awake = false;
};

// World() loops over these same constants, so the generated file and NodeCount stay in step: 1 +
// 20 + 20 * 99 = 2001 nodes.
constexpr int Aisles = 20;
constexpr int ShelvesPerAisle = 99;
// World, the aisles and their shelves.
constexpr int NodeCount = 1 + Aisles + Aisles * ShelvesPerAisle;

// Built by appending: g++ 12 warns falsely (-Wrestrict) on chains of `"..." + std::string` at -O3.
std::string Shelf(int aisle, int shelf) {
    std::string json = "{\"name\": \"Shelf ";
    json.append(std::to_string(shelf)).append("\", \"transform\": {\"position\": [");
    json.append(std::to_string(aisle * 3)).append(", 0, ").append(std::to_string(shelf));
    json.append("], \"rotation\": [0, 90, 0]}, \"components\": [{\"type\": \"BenchShelf\", \"fields\": {\"_id\": ");
    // Unique across the store: shelf 5 of aisle 2 gets 2 * 99 + 5 = 203.
    json.append(std::to_string(aisle * ShelvesPerAisle + shelf));
    json.append(", \"_price\": 1.25, \"_product\": \"milk\", \"_offset\": [0, 0.5, 0], \"_neighbour\": ");
    // The first shelf has no predecessor. The others go up to their parent and down to the sibling
    // before them, so shelf 5 refers to "../Shelf 4". Shelf names repeat in every aisle, but the
    // relative path stays within its own.
    if (shelf == 0) {
        json.append("null");
    } else {
        json.append("\"../Shelf ").append(std::to_string(shelf - 1)).append("\"");
    }
    return json.append("}}]}");
}

// The world node of the generated store, as JSON.
std::string World() {
    std::string json = "{\"name\": \"World\", \"children\": [";
    for (int aisle = 0; aisle < Aisles; ++aisle) {
        // The comma goes before every element except the first, because JSON allows none after the
        // last.
        json.append(aisle == 0 ? "" : ",").append("{\"name\": \"Aisle ").append(std::to_string(aisle));
        json.append("\", \"children\": [");
        for (int shelf = 0; shelf < ShelvesPerAisle; ++shelf) {
            json.append(shelf == 0 ? "" : ",").append(Shelf(aisle, shelf));
        }
        json.append("]}");
    }
    return json.append("]}");
}

// A data folder of generated files (Scenes/Store.json, Templates/Store.json,
// Templates/Crate.json), removed when the process ends.
class GeneratedData {
public:
    GeneratedData()
        : _root(std::filesystem::temp_directory_path() / ("grocer-scene-bench-" + std::to_string(::getpid()))) {
        // The folders must exist first, as an ofstream does not create them.
        std::filesystem::create_directories(_root / "Scenes");
        std::filesystem::create_directories(_root / "Templates");
        const std::string world = World();
        // Each stream is a temporary, closed at the end of its statement, so the file is complete
        // before anything reads it. A scene file wraps its nodes in a "nodes" array, while a
        // template file is the bare node.
        std::ofstream(_root / "Scenes" / "Store.json") << "{\"nodes\": [" << world << "]}";
        std::ofstream(_root / "Templates" / "Store.json") << world;
        // Two shelves side by side, so the neighbour path of the second has a target inside the
        // crate.
        std::ofstream(_root / "Templates" / "Crate.json")
            << "{\"name\": \"Crate\", \"children\": [" << Shelf(0, 0) << "," << Shelf(0, 1) << "]}";
        Engine::Resources::SetRoot(_root.string());
        Zelt::RegisterGameComponents();
        // The files name this type as "BenchShelf", so it has to be registered before the first
        // load.
        Engine::ComponentRegistry::Shared().Register<BenchShelf>();
    }
    ~GeneratedData() {
        std::error_code ignored;
        std::filesystem::remove_all(_root, ignored);
    }

private:
    std::filesystem::path _root;
};

// The static is built on the first call and later calls do nothing; its destructor removes the
// folder at process exit.
void EnsureData() { static GeneratedData data; }

// Parsing alone: the share of a load that is JSON.
void ParseSceneFile(benchmark::State& state) {
    const std::string text = "{\"nodes\": [" + World() + "]}";
    for (auto _ : state) {
        // The parsed value is a temporary, so the time includes destroying it.
        benchmark::DoNotOptimize(Engine::DataValue::Parse(text));
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(text.size()));
}
BENCHMARK(ParseSceneFile)->Unit(benchmark::kMillisecond);

// Reading, parsing and building a 2,000-node scene file, then waking it.
void LoadSceneFile(benchmark::State& state) {
    EnsureData();
    Engine::HeadlessDriver driver;
    Engine::Scene& scene = driver.Scenes().CreateScene("Bench");
    for (auto _ : state) {
        Engine::SceneFiles::Load(scene, "Scenes/Store.json");
        state.PauseTiming();
        // The last shelf of the last aisle, which is there only if the whole world was built.
        benchmark::DoNotOptimize(scene.Root(0).Child(Aisles - 1).Child(ShelvesPerAisle - 1).GetComponent<BenchShelf>());
        // The loaded world must go before the next pass, or nodes would pile up and Root(0) would
        // still be the old one.
        Engine::DestroyImmediate(scene.Root(0));
        driver.Step(); // frees what was destroyed
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * NodeCount);
}
BENCHMARK(LoadSceneFile)->Unit(benchmark::kMillisecond);

// Instantiating a loaded 2,000-node template: the file is parsed once, outside the loop.
void InstantiateTemplate(benchmark::State& state) {
    EnsureData();
    Engine::HeadlessDriver driver;
    Engine::Scene& scene = driver.Scenes().CreateScene("Bench");
    const auto store = Engine::Template::Load("Store");
    for (auto _ : state) {
        Engine::Node& instance = store->Instantiate(scene, nullptr, {}, Engine::Quaternion::Identity());
        state.PauseTiming();
        // Shelf 1 of the first aisle, which has a neighbour to resolve; GetComponent is
        // dereferenced unchecked, so that node must carry a BenchShelf.
        benchmark::DoNotOptimize(instance.Child(0).Child(1).GetComponent<BenchShelf>()->IsAwake());
        Engine::DestroyImmediate(instance);
        driver.Step();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * NodeCount);
}
BENCHMARK(InstantiateTemplate)->Unit(benchmark::kMillisecond);

// Taking an instance from a warmed pool and returning it: the path products and coins take
// many times a second. It must allocate nothing.
void PoolTakeReturn(benchmark::State& state) {
    EnsureData();
    Engine::HeadlessDriver driver;
    Engine::Scene& scene = driver.Scenes().CreateScene("Bench");
    Engine::Node& holder = scene.CreateNode("Pool");
    Engine::Node& floor = scene.CreateNode("Floor");
    // Declared after the driver and the nodes, so the pool is destroyed while its holder still
    // exists.
    Engine::ObjectPool pool(Engine::Template::Load("Crate"), holder);
    pool.Prewarm(4);
    // Rehearses the timed path so that first-use allocations fall outside the report. Each crate
    // is returned before the next is taken, so one at most is out of the four prewarmed.
    for (int i = 0; i < 4; ++i) {
        pool.Return(pool.Take({1, 0, 0}, Engine::Quaternion::Identity(), &floor));
    }
    {
        Bench::AllocationReport allocations(state);
        for (auto _ : state) {
            Engine::Node& crate = pool.Take({1, 0, 0}, Engine::Quaternion::Identity(), &floor);
            pool.Return(crate);
        }
    }
}
// Without a unit the result is in nanoseconds, which suits so short an operation.
BENCHMARK(PoolTakeReturn);

} // namespace
