#include <benchmark/benchmark.h>

#include "AllocationCounter.h"
#include "engine/headless/HeadlessDriver.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Scene.h"

namespace {

class Ticker final : public Engine::Component {
public:
    void Update() override { ++_ticks; }
    int Ticks() const { return _ticks; }

private:
    int _ticks = 0;
};

Engine::Routine WaitForever() {
    for (;;) {
        co_await Engine::WaitFrame{};
    }
}

// One frame with `range(0)` updating components, a tenth of them also running a routine
// that waits a frame at a time. A steady frame must allocate nothing.
void FrameLoop(benchmark::State& state) {
    const auto count = static_cast<int>(state.range(0));
    Engine::HeadlessDriver driver;
    Engine::Node& root = driver.Scenes().CreateScene("Bench").CreateNode("Root");
    Ticker* last = nullptr;
    for (int i = 0; i < count; ++i) {
        last = &root.CreateChild("Ticker").AddComponent<Ticker>();
        if (i % 10 == 0) {
            last->StartRoutine(WaitForever());
        }
    }
    driver.StepFrames(3); // warm up: Start runs, lists settle
    {
        Bench::AllocationReport allocations(state);
        for (auto _ : state) {
            driver.Step();
        }
    }
    benchmark::DoNotOptimize(last->Ticks());
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(FrameLoop)->Arg(1000);

} // namespace
