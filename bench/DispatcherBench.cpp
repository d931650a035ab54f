/*
 * Measures the time and allocations of one GlobalUpdate pass over many cached behaviours whose
 * work is a single increment, so that the cost of dispatching dominates. The scene is filled and
 * updated once before allocation counting starts.
 */
#include <benchmark/benchmark.h>

#include "AllocationCounter.h"
#include "core/monocache/GlobalUpdate.h"
#include "core/monocache/MonoCache.h"
#include "engine/headless/HeadlessDriver.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

namespace {

class Ticking : public Zelt::MonoCache::MonoCache {
public:
    static inline long long Runs = 0;

protected:
    void Run() override { ++Runs; }
};

// One frame's Run pass of the dispatcher over 1,000 cached behaviours.
void DispatchRun(benchmark::State& state) {
    const auto systems = static_cast<int>(state.range(0));
    Engine::HeadlessDriver driver;
    Engine::Scene& scene = driver.Scenes().CreateScene("Bench");
    auto& dispatcher = scene.CreateNode("GlobalUpdate").AddComponent<Zelt::MonoCache::GlobalUpdate>();
    Engine::Node& holder = scene.CreateNode("Systems");
    for (int i = 0; i < systems; ++i) {
        holder.CreateChild("System").AddComponent<Ticking>();
    }
    dispatcher.Update(); // warm up
    Bench::AllocationReport allocations(state);
    for (auto _ : state) {
        // Called directly instead of stepping the driver, which keeps the rest of a frame out of
        // the timing.
        dispatcher.Update();
        benchmark::DoNotOptimize(Ticking::Runs);
    }
    // Counts behaviours, not passes: 10 iterations over 1,000 systems report 10,000 items.
    state.SetItemsProcessed(state.iterations() * systems);
}
BENCHMARK(DispatchRun)->Arg(1000);

} // namespace
